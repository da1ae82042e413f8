#pragma once
// The main window's menus, made by the window in their order. Each controller adds its own
// commands to them, with their names, texts and shortcuts; within a menu the entries stand in
// the order they were added.
#include <QAction>
#include <QKeySequence>
#include <QString>
#include <array>

class QMenu;
class QMenuBar;

namespace quor::ui {

enum class TMenu : uint8_t { mnFile, mnEdit, mnAssemble, mnEmulator, mnDataBreakpoints, mnVelka, mnView };

class TCommandRegistry {
 public:
  explicit TCommandRegistry(QMenuBar& Bar);

  QMenu& Menu(TMenu Which) { return *Menus[static_cast<size_t>(Which)]; }
  // An entry of Menu (a submenu too) with the object name Name.
  QAction* Add(QMenu& Menu, const char* Name, const QString& Text, const QKeySequence& Shortcut = {});
  QAction* Add(TMenu Which, const char* Name, const QString& Text, const QKeySequence& Shortcut = {}) {
    return Add(Menu(Which), Name, Text, Shortcut);
  }
  // An entry whose trigger calls Slot (no arguments) of Receiver.
  template <typename TReceiver, typename TSlot>
  QAction* Add(TMenu Which, const char* Name, const QString& Text, TReceiver* Receiver, TSlot Slot,
               const QKeySequence& Shortcut = {}) {
    QAction* Added = Add(Which, Name, Text, Shortcut);
    QObject::connect(Added, &QAction::triggered, Receiver, Slot);
    return Added;
  }
  void AddSeparator(TMenu Which);

 private:
  std::array<QMenu*, 7> Menus{};
};

}  // namespace quor::ui
