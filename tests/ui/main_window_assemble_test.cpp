// The main window at its main task: open a source with an error, assemble it, follow the
// report to the line, fix it with the keyboard and assemble again; stop an assembly that runs
// for ever; the option controls a source makes; a run after "Assemble then Emulate".
#include <QAbstractSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

#include "controls/qt_text.h"
#include "shell/emulator_page.h"
#include "shell/source_tabs.h"
#include "shell_fixture.h"

namespace quor::test {

// Each slot makes its own TShellFixture, writes its sources into it and opens the main window
// through it.
class MainWindowAssembleTest : public QObject {
  Q_OBJECT

 private slots:
  void AnErrorIsFoundFollowedAndFixed();
  void AbortStopsAnAssemblyThatRunsForEver();
  void AnEmptySourceIsNotAssembled();
  void TheQuestionOpensTheHiddenPage();
  void OptionControlsFeedTheNextAssembly();
  void IncludedSourcesGetTabsOfTheirOwn();
  void AssembleThenEmulateRunsTheMachine();
  void EnvironmentDirectivesReachTheWindow();
};

void MainWindowAssembleTest::AnErrorIsFoundFollowedAndFixed() {
  TShellFixture F;
  const std::string Source = F.Write("err.asm", {" ORG $1000", "start LDA #1", " LDA #", " BRA start"});
  ui::TMainWindow& Window = F.Open(Source);
  QVERIFY(F.Show());
  QCOMPARE(Window.windowTitle(), QStringLiteral("Quor-ish [") + ui::FromFileName(Source) + QLatin1Char(']'));
  QCOMPARE(F.Editor(0).Document.GetLineText(3), std::string(" LDA #"));

  F.ClickAssemble();
  // ReportRow returns the report row that contains the text, or -1 when no row does.
  const int Row = F.ReportRow("\"err.asm\":");
  QVERIFY2(Row >= 0, "the report names the source");
  const std::string Message = ui::ToLatin1(Window.Assembly().Report().LineText(Row));
  QVERIFY2(Message.find(":    3") != std::string::npos, Message.c_str());
  QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("Errors"))->text(), QStringLiteral("1"));

  // A click before the line number opens nothing; on the number it opens the line.
  F.Editor(0).View.SetCaret(1, 1);
  // Column 2 lies before the number in the message. The column of '3' lies on it.
  F.ClickReport(Row, 2);
  QCOMPARE(F.Editor(0).CurrentLine(), 1);
  F.ClickReport(Row, static_cast<int>(Message.find('3')));
  QCOMPARE(F.Editor(0).CurrentLine(), 3);
  // Following the report also focuses the view, which the key clicks below rely on.
  QVERIFY(F.View(0).hasFocus());
  // The error string kept for the line starts with 'E', the error's kind.
  QCOMPARE(F.Editor(0).Document.GetErrorStr(3).substr(0, 1), std::string("E"));
  // The error mark shows: the error's kind in the margin and its text at the line's end, red.
  QCoreApplication::processEvents();
  const QImage Image = F.View(0).grab().toImage();
  const QRect Row3(0, F.View(0).CharToScreen(3, 1).y(), F.View(0).width() - 20, F.View(0).LineHeight());
  bool bRed = false;
  for (int Y = Row3.top(); Y <= Row3.bottom() && !bRed; ++Y) {
    for (int X = Row3.left(); X <= Row3.right() && !bRed; ++X) bRed = Image.pixelColor(X, Y) == QColor(Qt::red);
  }
  QVERIFY2(bRed, "the error line shows its message in red");

  // Fixed by keys: the operand completed.
  QTest::keyClick(&F.View(0), Qt::Key_End);
  QTest::keyClicks(&F.View(0), "2");
  QCOMPARE(F.Editor(0).Document.GetLineText(3), std::string(" LDA #2"));
  F.ClickAssemble();
  QCOMPARE(F.ReportRow("\"err.asm\":"), -1);
  QVERIFY(F.ReportRow("nErrors = 0 nRedef = 0 nUndef = 0") >= 0);
  QVERIFY(F.Editor(0).Document.GetErrorStr(3).empty());
  // LDA #1 takes the two bytes at $1000, so the fixed LDA #2 starts at $1002: byte 0x86, then 2.
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x1002), uint8_t(0x86));
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x1003), uint8_t(2));
  QCOMPARE(Window.Assembly().AssembleButton().text(), QStringLiteral("Assemble"));
}

void MainWindowAssembleTest::AbortStopsAnAssemblyThatRunsForEver() {
  TShellFixture F;
  // UNTIL 0 never holds, so the assembly loops until it is aborted.
  ui::TMainWindow& Window = F.Open(F.Write("forever.asm", {"        REPEAT", "        UNTIL 0"}));
  QVERIFY(F.Show());
  QString CaptionWhileRunning;
  bool bNewEnabled = true;
  // The click comes from the event processing inside the running assembly.
  QTimer::singleShot(400, &Window, [&] {
    CaptionWhileRunning = Window.Assembly().AssembleButton().text();
    bNewEnabled = Window.Action(QStringLiteral("actNew"))->isEnabled();
    F.ClickAssemble();
  });
  // This click returns only once the abort has ended the assembly.
  F.ClickAssemble();
  QCOMPARE(CaptionWhileRunning, QStringLiteral("ABORT!"));
  QVERIFY2(!bNewEnabled, "nothing may replace the sources while they are assembled");
  QVERIFY(!Window.Assembly().Assembling());
  QCOMPARE(F.ReportLines().back(), std::string("ABORTED!"));
  // After an abort the error count is unknown, so the label shows "?".
  QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("Errors"))->text(), QStringLiteral("?"));
  QCOMPARE(Window.Assembly().AssembleButton().text(), QStringLiteral("Assemble"));
  QVERIFY(Window.Action(QStringLiteral("actNew"))->isEnabled());
}

void MainWindowAssembleTest::AnEmptySourceIsNotAssembled() {
  TShellFixture F;
  // With no file, the window opens an empty source.
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  F.ClickAssemble();
  QVERIFY(F.ReportLines().empty());
  QCOMPARE(Window.Assembly().AssembleButton().text(), QStringLiteral("Assemble"));
}

void MainWindowAssembleTest::TheQuestionOpensTheHiddenPage() {
  TShellFixture F;
  const std::string Source = F.Write("life.asm", {"What is the meaning of life?"});
  ui::TMainWindow& Window = F.Open(Source);
  QVERIFY(F.Show());
  // The page count is taken first so the single added page can be seen.
  const int nPages = Window.PageRow().count();
  F.ClickAssemble();
  QCOMPARE(Window.PageRow().count(), nPages + 1);
  // The new page becomes current and shows non-empty, read-only text.
  QCOMPARE(Window.PageRow().tabText(Window.PageRow().currentIndex()), QStringLiteral("Pascal source for Quor-ish"));
  auto* Memo = qobject_cast<QPlainTextEdit*>(Window.PageRow().currentWidget());
  QVERIFY(Memo && Memo->isReadOnly() && !Memo->toPlainText().isEmpty());
  // Asking again shows the same page, not a second one.
  F.ClickAssemble();
  QCOMPARE(Window.PageRow().count(), nPages + 1);
}

void MainWindowAssembleTest::OptionControlsFeedTheNextAssembly() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(
      F.Write("opts.asm", {"speed OPTIONINT 10, 10, \"Speed\", 5",
                           "mode OPTIONLIST 10, 40, \"Mode\", \"Slow\", \"Fast\"", " ORG $2000", " DB speed, mode"}));
  QVERIFY(F.Show());
  QTabWidget& Pages = Window.PageRow();
  const int OptionsTab = Pages.indexOf(Window.findChild<QWidget*>(QStringLiteral("tsOptions")));
  // The Options tab stays hidden until an assembly creates controls.
  QVERIFY(!Pages.isTabVisible(OptionsTab));
  F.ClickAssemble();
  QVERIFY(Pages.isTabVisible(OptionsTab));
  // The first assembly uses the default, 5.
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x2000), uint8_t(5));
  const std::vector<ui::TOptionControl*>& Controls = Window.Assembly().OptionControls().Controls();
  QCOMPARE(Controls.size(), size_t(2));
  // Laid out in the source's order, top to bottom.
  Pages.setCurrentIndex(OptionsTab);
  QCoreApplication::processEvents();
  // Controls[0] is the list with Top 40 and Controls[1] the number with Top 10. The smaller Top is
  // placed higher on screen.
  QVERIFY(Controls[0]->Top() == 40 && Controls[1]->Top() == 10);
  QVERIFY(Controls[1]->y() < Controls[0]->y());

  // The user types 7 into the number box and picks "Fast".
  auto* Number = Controls[1]->findChild<QAbstractSpinBox*>();
  Number->setFocus();
  Number->selectAll();
  QTest::keyClicks(Number, "7");
  // Enter commits the typed 7 before the next assembly reads the control.
  QTest::keyClick(Number, Qt::Key_Enter);
  // Value 1 is the second item, Fast, since items count from 0.
  Controls[0]->SetValue(1);
  F.ClickAssemble();
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x2000), uint8_t(7));
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x2001), uint8_t(1));
}

void MainWindowAssembleTest::IncludedSourcesGetTabsOfTheirOwn() {
  TShellFixture F;
  // part.asm is only written to disk; it is never opened itself.
  F.Write("part.asm", {"value EQU 3", " NOP"});
  ui::TMainWindow& Window = F.Open(F.Write("main.asm", {" ORG $100", " INCLUDE \"part.asm\"", " DB value"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  // Assembling opens the included file in tab 1, unmodified.
  QCOMPARE(Window.Editors().Sources().count(), 2);
  QCOMPARE(Window.Editors().Sources().tabText(1), QStringLiteral("part.asm"));
  QCOMPARE(F.Editor(1).Document.GetLineText(1), std::string("value EQU 3"));
  QVERIFY(!F.Editor(1).Document.FDocChanged);
  // The tab's text is what the next assembly reads.
  F.Editor(1).Document.SetLineText(1, "value EQU 4");
  F.ClickAssemble();
  // Assembling again reuses the include's tab instead of adding a third.
  QCOMPARE(Window.Editors().Sources().count(), 2);
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x101), uint8_t(4));
}

void MainWindowAssembleTest::AssembleThenEmulateRunsTheMachine() {
  TShellFixture F;
  // Quor_PC EQU go sets the start address. The byte after the LDA ends the run with an "Unknown
  // instruction" message.
  ui::TMainWindow& Window = F.Open(F.Write("run.asm", {"Quor_PC EQU go", " ORG $3000", "go LDA #$41", " FCB $15"}));
  QVERIFY(F.Show());
  // Passing true assembles and then starts the emulator.
  Window.Assembly().Assemble(true);
  // Emulate brings the emulator page to the front: the stop's message goes to its list.
  QListWidget& Messages = Window.Emulator().Page().Messages();
  // The run goes on after Assemble returns, so the message list is polled for up to 5 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(Messages.count() > 0, 5000);
  QVERIFY(Messages.item(Messages.count() - 1)->text().startsWith(QStringLiteral("Unknown instruction")));
  QCOMPARE(Window.PageRow().currentWidget(), &Window.Emulator().Page());
  // A holds $41 from the LDA that ran before the stop.
  QCOMPARE(Window.Workspace().Machine.Registers.A, uint8_t(0x41));
  QVERIFY(Window.StatusText().text().startsWith(QStringLiteral("Unknown instruction")));
}

void MainWindowAssembleTest::EnvironmentDirectivesReachTheWindow() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("env.asm", {" QUORSETCPU \"6309\"", " QUORSYNTAXHIGHLIGHT 2, 0, 128, 0",
                                                       " MULTIPASS 3", " ORG $10", " DB MULTIPASS"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  QCOMPARE(Window.Workspace().LastAssembly().Counts.MultipassCnt, 3);
  // The pass count is 3 while DB stored 2, so passes are numbered from 0.
  QCOMPARE(Window.Workspace().Memory.ViewByte(0x10), uint8_t(2));  // the last run's number
  QCOMPARE(Window.Workspace().CPU(), ct6309);
  // The CPU chosen by the source is also stored in the settings' CPU type.
  QCOMPARE(Window.Settings().Values().combCPUType, int64_t(1));
  const TColorOverride& Comment = Window.Editors().Sources().Look().FTextFont.Overrides[OvComment];
  // The values 0, 128, 0 give 0x008000, with 128 (0x80) in the middle byte. The comment style is
  // not bold.
  QCOMPARE(Comment.OColor, uint32_t(0x008000));
  QVERIFY(!Comment.OBold);
  // The open view takes the same comment colour.
  QCOMPARE(F.View(0).Appearance().FTextFont.Overrides[OvComment].OColor, uint32_t(0x008000));
}

}  // namespace quor::test

// QTEST_MAIN supplies main(), and the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(quor::test::MainWindowAssembleTest)
#include "main_window_assemble_test.moc"
