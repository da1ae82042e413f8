#pragma once
// The main window's page row: the tab widget that holds every controller's pages in the order
// the window adds them. A page may come with File and Edit commands of its own.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace quor::ui {

// What the File and Edit commands do on a page that has its own. The answers of this base
// (false, nothing, null) leave a command to the sources or to its general answer.
class TPageCommands {
 public:
  // New and Open on Page; false when they stay with the sources.
  virtual bool NewOnPage(QWidget& Page);
  virtual bool OpenOnPage(QWidget& Page);
  // Save (Save As with bSaveAs) on Page: whether something was saved, or nothing for the
  // general answer.
  virtual std::optional<bool> SaveOnPage(QWidget& Page, bool bSaveAs);
  // The memo that Find searches on Page; null: the sources are searched.
  virtual QPlainTextEdit* FindMemoOnPage(QWidget& Page);

 protected:
  ~TPageCommands() = default;
};

class TPageRow {
 public:
  // Makes the tab widget ("pcMainApp"); the window lays it out.
  TPageRow();
  TPageRow(const TPageRow&) = delete;
  TPageRow& operator=(const TPageRow&) = delete;

  QTabWidget& Tabs() { return *Row; }
  // Page at the end of the row; Commands (may be null) answers the File and Edit commands on it.
  void Add(QWidget* Page, const QString& Title, TPageCommands* Commands = nullptr);
  void Show(QWidget* Page);
  bool Shows(const QWidget* Page) const;
  QWidget* Current() const;
  void SetVisible(QWidget* Page, bool bVisible);
  // The page Part lies on; null when it lies on none.
  QWidget* PageOf(const QWidget& Part) const;
  TPageCommands* CommandsOf(const QWidget* Page) const;
  // Deletes the row with every page (at shut-down, while what the pages refer to still exists).
  void DeletePages();

 private:
  QTabWidget* Row;
  std::vector<std::pair<const QWidget*, TPageCommands*>> PageCommands;
};

}  // namespace quor::ui
