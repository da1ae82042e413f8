#pragma once
// The "Breakpoint Code" page of the emulator page: the fourteen breakpoint tabs ("1" to "9",
// "Reads", "Writes", "Pages", "I/O In", "I/O Out"), each text compiled as it changes, the
// report box under them with the listing or the compiler's complaint, and the "Output Files"
// page with the five debug output file names.
#include <QWidget>
#include <array>

#include "breakpoints/tabs.h"
#include "emulator/debug_output_files.h"

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace quor::ui {

class TBreakpointPage : public QWidget {
  Q_OBJECT

 public:
  // Tabs outlives the page: the page shows its texts and reports.
  explicit TBreakpointPage(const TBreakpointTabs& Tabs, QWidget* Parent = nullptr);

  // Every tab's text and the shown tab's report, without recompiling (after the texts were
  // set elsewhere: the settings, an assembly).
  void ShowTexts();
  // The shown tab's report.
  void ShowReport();
  QPlainTextEdit* Memo(int Tab) const { return Memos[static_cast<size_t>(Tab - 1)]; }
  QPlainTextEdit* ReportBox() const { return Report; }
  QTabWidget* Tabs() const { return TabRow; }
  // Shows tab 1-14.
  void SelectTab(int Tab);

  TDebugOutputFiles::TNames OutputNames() const;
  void SetOutputNames(const TDebugOutputFiles::TNames& Names);

 signals:
  // The user changed tab Tab's text: the owner compiles it (and then calls ShowReport).
  void TextEdited(int Tab, const QString& Text);
  void OutputNamesEdited();

 private:
  const TBreakpointTabs& Programs;
  QTabWidget* TabRow;
  std::array<QPlainTextEdit*, BreakpointTabCount> Memos{};
  QPlainTextEdit* Report;
  std::array<QLineEdit*, TDebugOutputFiles::Count> OutputFields{};
};

}  // namespace quor::ui
