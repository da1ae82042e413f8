#pragma once
// The Code page: two hex panels side by side, each with its scroll bar (position x bytes per
// line is the first address) and its "Code Hex display" settings, over the listing of the
// memory flags. Double-clicking a byte asks for the source line behind it.
#include <QWidget>
#include <array>

#include "emulator/hex_panel.h"

class QCheckBox;
class QPlainTextEdit;
class QScrollBar;
class QSpinBox;

namespace quor::ui {

class THexPanelView;

// What a code panel shows, as the settings keep it.
struct TCodePanelLayout {
  int BytesPerLine = 16;
  bool bShowAddr = true;
  bool bShowText = true;
};

class TCodePage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ScrollMaximum = 33024;
  static constexpr int ScrollPage = 16;

  explicit TCodePage(QWidget* Parent = nullptr);

  THexPanelView& Panel(int PaneID) { return *Panels[PaneID == 1 ? 1 : 0]; }
  QScrollBar& ScrollBar(int PaneID) { return *Bars[PaneID == 1 ? 1 : 0]; }
  QPlainTextEdit& Memo() { return *CodeMemo; }
  QCheckBox& ShowFlagsBox() { return *ShowFlags; }

  void SetDataProvider(THexDataProvider& Provider);
  void ApplyLayout(int PaneID, const TCodePanelLayout& Layout);
  // Panel 0 (left) or 1 (right) starts at Address; other ids do nothing.
  void SetBaseAddr(int PaneID, uint32_t Address);
  void Refresh();

 signals:
  void LayoutChanged(int PaneID, const quor::ui::TCodePanelLayout& Layout);
  void ByteDoubleClicked(uint32_t Address, Qt::KeyboardModifiers Modifiers);
  void UpdateClicked();

 private:
  QWidget* BuildPane(int PaneID);
  TCodePanelLayout LayoutOf(int PaneID) const;

  std::array<THexPanelView*, 2> Panels{};
  std::array<QScrollBar*, 2> Bars{};
  std::array<QSpinBox*, 2> BytesPerLine{};
  std::array<QCheckBox*, 2> ShowAddress{};
  std::array<QCheckBox*, 2> ShowText{};
  QPlainTextEdit* CodeMemo;
  QCheckBox* ShowFlags;
};

}  // namespace quor::ui
