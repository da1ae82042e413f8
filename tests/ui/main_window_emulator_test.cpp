// The emulator pages through whole user tasks: the example program run and typed to on the
// terminal, stepping with the register fields, breakpoints set in the margin (plain, and one
// that runs a breakpoint program), the profile figures in the editors and the user column that
// shows either them or the assembly data, a memory window that a source asks for, and Velka
// turning the assembled bytes back into the same source.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "controls/console_view.h"
#include "controls/hex_panel_view.h"
#include "controls/live_line_edit.h"
#include "common/text.h"
#include "controls/qt_text.h"
#include "shell/breakpoint_page.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/emulator_page.h"
#include "shell/memory_windows.h"
#include "shell/profile_page.h"
#include "shell/velka_page.h"
#include "shell_fixture.h"

namespace quor::test {

namespace {

const std::string ExampleSource = QUOR_EXAMPLES "/emulator_tour.asm";
const std::string ExampleDefinition = QUOR_EXAMPLES "/emulator_tour.def";

// A line of the terminal.
std::string TerminalLine(ui::TMainWindow& Window, int Row) {
  return Window.Emulator().Page().Terminal().ReadScreenLine(Row);
}

// A point in the breakpoint margin (the editor's second user field) of line L; (-1, -1) when
// the line has none.
QPoint MarginPoint(ui::TEditorView& View, int32_t L) {
  const int Y = View.CharToScreen(L, 1).y() + View.LineHeight() / 2;
  for (int X = 0; X < View.MarginWidth(); ++X) {
    const ui::TEditorHit Hit = View.HitTest(QPoint(X, Y));
    if (Hit.Field == vfUser2 && Hit.Line == L) return {X + 2, Y};
  }
  return {-1, -1};
}

void ClickMargin(ui::TEditorView& View, int32_t L, Qt::KeyboardModifiers Modifiers = {}) {
  const QPoint Point = MarginPoint(View, L);
  QVERIFY2(Point.x() >= 0, "no breakpoint margin on that line");
  QTest::mouseClick(&View, Qt::LeftButton, Modifiers, Point);
}

// A loop that PROFILE marks: LDB #10 on line 4, DECB on line 5, BNE on line 6.
const std::vector<std::string> ProfiledLoop = {"Quor_PC EQU go", " ORG $2000", " PROFILE = 1", "go LDB #10",
                                               "again DECB",     " BNE again", " PROFILE = 0", " BRA *"};

// F8 runs the machine for a moment, F8 again stops it.
void RunAMoment(ui::TMainWindow& Window) {
  QTest::keyClick(&Window, Qt::Key_F8);
  QTest::qWait(100);
  QTest::keyClick(&Window, Qt::Key_F8);
}

// A click on a check box's square (its middle may lie beyond its caption).
void ClickBox(QCheckBox& Box) { QTest::mouseClick(&Box, Qt::LeftButton, {}, QPoint(6, Box.height() / 2)); }

void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint Point, Qt::MouseButtons Buttons,
               Qt::KeyboardModifiers Modifiers) {
  QMouseEvent Event(Type, Point, Widget.mapToGlobal(Point), Qt::LeftButton, Buttons, Modifiers);
  QCoreApplication::sendEvent(&Widget, &Event);
}

}  // namespace

class MainWindowEmulatorTest : public QObject {
  Q_OBJECT

 private slots:
  void TheTerminalEchoesWhatIsTyped();
  void StepsShowTheRegistersAndFieldsEditThem();
  void RegisterFieldsFollowARunAndSettleWhenItStops();
  void AMarginBreakpointStopsTheRunOnItsLine();
  void ABreakpointProgramStopsOnlyWhenItSaysSo();
  void AShiftDragPicksTheBreakpointTab();
  void ProfileFiguresFillTheProfiledLines();
  void TheUserColumnShowsOneKindOfData();
  void SourcesOpenMemoryWindows();
  void CodePanelsScrollAndLeadToTheSource();
  void VelkaTurnsTheBytesBackIntoTheSameSource();
  void VelkaAsksBeforeANewDefinitionReplacesAChangedOne();
};

void MainWindowEmulatorTest::TheTerminalEchoesWhatIsTyped() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(ExampleSource);
  QVERIFY(F.Show());
  F.ClickAssemble();
  QVERIFY(Window.Workspace().LastAssembly().Counts.nErrors == 0);
  Window.Emulator().ShowPage();
  QTest::keyClick(&Window, Qt::Key_F8);
  QCOMPARE(Window.Emulator().Panel().RunButton()->text(), QStringLiteral("WAIT"));
  QTRY_COMPARE_WITH_TIMEOUT(TerminalLine(Window, 0), std::string("Type here: every key comes back."), 5000);

  // Keys reach the program only once the terminal has the focus. (The offscreen platform
  // activates the memory window the source opened; a user's click would bring the main
  // window back first.)
  ui::TConsoleView& Terminal = Window.Emulator().Page().TerminalView();
  Window.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Window));
  QTest::mouseClick(&Terminal, Qt::LeftButton);
  QVERIFY(Terminal.hasFocus());
  QTest::keyClicks(&Terminal, "hello");
  QTRY_COMPARE_WITH_TIMEOUT(TerminalLine(Window, 1), std::string("hello"), 5000);

  QTest::keyClick(&Terminal, Qt::Key_F8);  // the function keys come before the terminal
  QCOMPARE(Window.Emulator().Panel().RunButton()->text(), QStringLiteral("RUN"));
  QVERIFY(!Window.Workspace().Machine.Running());
  // The counter's memory window shows the busy loop's count.
  ui::TMemoryForm* Counter = Window.Emulator().MemoryWindows().Form(0);
  QVERIFY(Counter);
  const TMemoryImage& Memory = Window.Workspace().Memory;
  QCOMPARE(Counter->Panel().Model().Byte(1).Raw, Memory.ViewByte(0x401));
}

void MainWindowEmulatorTest::StepsShowTheRegistersAndFieldsEditThem() {
  TShellFixture F;
  ui::TMainWindow& Window =
      F.Open(F.Write("step.asm", {"Quor_PC EQU go", " ORG $2000", "go LDA #$3C", " LDX #$1234", " BRA go"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  ui::TEmulatorPanel& Panel = Window.Emulator().Panel();
  QLineEdit& PC = *Panel.RegisterEdit(TRegisterField::rfPC);
  QLineEdit& A = *Panel.RegisterEdit(TRegisterField::rfA);
  // The first step after an assembly shows the reset state.
  QTest::keyClick(&Window, Qt::Key_F7);
  QCOMPARE(PC.text(), QStringLiteral("2000"));
  QTest::keyClick(&Window, Qt::Key_F7);
  QCOMPARE(PC.text(), QStringLiteral("2002"));
  QCOMPARE(A.text(), QStringLiteral("3C"));
  QCOMPARE(F.Editor(0).View.FRunLine, 4);  // the run line follows PC
  QTest::mouseClick(Panel.StepButton(), Qt::LeftButton);
  QCOMPARE(Panel.RegisterEdit(TRegisterField::rfX)->text(), QStringLiteral("1234"));
  QCOMPARE(F.Editor(0).View.FRunLine, 5);

  // Enter stores what the field reads up to its first non-digit, in the register's width.
  const std::pair<const char*, uint8_t> Typed[] = {{"12G4", 0x12}, {"1234", 0x34}, {"G1", 0x00}};
  for (const auto& [Text, Value] : Typed) {
    A.selectAll();
    QTest::keyClicks(&A, Text);
    QTest::keyClick(&A, Qt::Key_Return);
    QCOMPARE(Window.Workspace().Machine.Registers.A, Value);
    QCOMPARE(A.text(), ui::ToQString(HexText(Value, 2)));
  }
  // The 6309's fields are off with the 6809 and keep their text.
  QLineEdit& MD = *Panel.RegisterEdit(TRegisterField::rfMD);
  QVERIFY(!MD.isEnabled());
  Window.Workspace().Machine.Registers.MD = 0x42;
  QTest::keyClick(&Window, Qt::Key_F7);
  QCOMPARE(MD.text(), QString());
}

void MainWindowEmulatorTest::RegisterFieldsFollowARunAndSettleWhenItStops() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("count.asm", {"Quor_PC EQU go", " ORG $2000", "go LEAX 1,X", " BRA go"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  Window.Emulator().ShowPage();
  ui::TEmulatorPanel& Panel = Window.Emulator().Panel();
  ui::TLiveLineEdit& X = *Panel.RegisterEdit(TRegisterField::rfX);
  ui::TLiveLineEdit& Instruction = Window.Emulator().Page().EmuLine();
  QTest::keyClick(&Window, Qt::Key_F8);
  // The field counts along with the run.
  QTRY_VERIFY_WITH_TIMEOUT(X.ShownText() != QStringLiteral("0000"), 5000);
  const QString Seen = X.ShownText();
  QTRY_VERIFY_WITH_TIMEOUT(X.ShownText() != Seen, 5000);
  QVERIFY(Instruction.ShownText().contains(QStringLiteral("LEAX")) ||
          Instruction.ShownText().contains(QStringLiteral("BRA")));

  // Stopped: every field holds the machine's registers as its text.
  QTest::keyClick(&Window, Qt::Key_F8);
  const TRegisters& R = Window.Workspace().Machine.Registers;
  QCOMPARE(X.text(), ui::ToQString(HexText(R.X, 4)));
  QCOMPARE(X.ShownText(), X.text());
  QCOMPARE(Panel.RegisterEdit(TRegisterField::rfPC)->text(), ui::ToQString(HexText(R.PC, 4)));
  QCOMPARE(Instruction.ShownText(), Instruction.text());

  // A field clicked during a run is edited from the value it showed.
  QTest::keyClick(&Window, Qt::Key_F8);
  QTRY_VERIFY_WITH_TIMEOUT(X.ShownText() != X.text(), 5000);
  const QString Shown = X.ShownText();
  QTest::mouseClick(&X, Qt::LeftButton);
  QVERIFY(X.hasFocus());
  QCOMPARE(X.text(), Shown);
  QTest::keyClick(&Window, Qt::Key_F8);
}

void MainWindowEmulatorTest::AMarginBreakpointStopsTheRunOnItsLine() {
  TShellFixture F;
  ui::TMainWindow& Window =
      F.Open(F.Write("bp.asm", {"Quor_PC EQU go", " ORG $2000", "go LDA #1", "again INCA", " NOP", " BRA again"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  ClickMargin(F.View(0), 5);
  QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 5), uint8_t(0x0F));
  QCOMPARE(Window.Workspace().Memory.Marks[0x2003] & 0x0F, 0x0F);  // at once, before any rebuild

  QTest::mouseClick(Window.Emulator().Panel().RunButton(), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Machine.Running(), 5000);
  QCOMPARE(Window.Workspace().Machine.Registers.PC, uint16_t(0x2003));
  QCOMPARE(F.Editor(0).View.FRunLine, 5);
  QCOMPARE(Window.StatusText().text(), QStringLiteral("\"bp.asm\":    5 : breakpoint!"));
  // The message is also in the report, since the run was started from the assembler page.
  QVERIFY(F.ReportRow("\"bp.asm\":    5 : breakpoint!") >= 0);

  // A second click takes it away: the run goes on past the line.
  ClickMargin(F.View(0), 5);
  QCOMPARE(Window.Workspace().Memory.Marks[0x2003] & 0x0F, 0);
  QTest::keyClick(&Window, Qt::Key_F8);
  QTest::qWait(100);
  QVERIFY(Window.Workspace().Machine.Running());
  QTest::keyClick(&Window, Qt::Key_F9);
  QVERIFY(!Window.Workspace().Machine.Running());
}

void MainWindowEmulatorTest::ABreakpointProgramStopsOnlyWhenItSaysSo() {
  TShellFixture F;
  ui::TMainWindow& Window =
      F.Open(F.Write("tab.asm", {"Quor_PC EQU go", " ORG $2000", "go LDA #0", "again INCA", " NOP", " BRA again"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  // Tab 1's program, typed in: compiled as it changes, its listing under it.
  Window.Emulator().ShowPage();
  ui::TBreakpointPage& Code = Window.Emulator().Page().Breakpoints();
  Window.Emulator().Page().ShowBreakpointCode();
  Code.SelectTab(1);
  Code.Memo(1)->clear();
  QTest::keyClicks(Code.Memo(1), "a = 5");
  QCOMPARE(Window.Workspace().BreakpointTabs.Tab(1).Text, std::string("a = 5"));
  QVERIFY2(Code.ReportBox()->toPlainText().startsWith(QStringLiteral("push a [00000000]")),
           qPrintable(Code.ReportBox()->toPlainText()));
  QTest::keyClicks(Code.Memo(2), "1 +");
  Code.SelectTab(2);
  QVERIFY(Code.ReportBox()->toPlainText().startsWith(QStringLiteral("Syntax_Error")));

  // Shift-click: the line runs tab 1's program, which stops the run only when A is 5.
  Window.Assembly().ShowAssemblerPage();
  ClickMargin(F.View(0), 5, Qt::ShiftModifier);
  QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 5), uint8_t(1));
  QTest::keyClick(&Window, Qt::Key_F8);
  QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Machine.Running(), 5000);
  QCOMPARE(Window.Workspace().Machine.Registers.A, uint8_t(5));
  QCOMPARE(Window.Workspace().Machine.Registers.PC, uint16_t(0x2003));
}

void MainWindowEmulatorTest::AShiftDragPicksTheBreakpointTab() {
  TShellFixture F;
  ui::TMainWindow& Window =
      F.Open(F.Write("drag.asm", {"Quor_PC EQU go", " ORG $2000", "go LDA #0", "again INCA", " BRA again"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  ui::TEditorView& View = F.View(0);
  const QPoint Press = MarginPoint(View, 4);
  QVERIFY(Press.x() >= 0);
  SendMouse(View, QEvent::MouseButtonPress, Press, Qt::LeftButton, Qt::ShiftModifier);
  QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 4), uint8_t(1));
  // Every 16 pixels from the press picks the next tab, rounded to nearest (halves to even),
  // from 1 to 9 and round again; the cell of the line follows at once.
  const std::pair<int, uint8_t> Drags[] = {{8, 1}, {24, 3}, {32, 3}, {40, 3}, {56, 5}, {144, 1}, {160, 2}, {0, 1}};
  for (const auto& [Distance, Tab] : Drags) {
    SendMouse(View, QEvent::MouseMove, Press + QPoint(0, Distance), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 4), Tab);
    QCOMPARE(Window.Workspace().Memory.Marks[0x2002] & 0x0F, int(Tab));
  }
  SendMouse(View, QEvent::MouseMove, Press + QPoint(0, 48), Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(View, QEvent::MouseButtonRelease, Press + QPoint(0, 48), Qt::NoButton, Qt::ShiftModifier);
  // Moves after the release pick nothing.
  SendMouse(View, QEvent::MouseMove, Press + QPoint(0, 16), Qt::NoButton, {});
  QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 4), uint8_t(4));
  // The margin shows the tab's number in its box, not the plain breakpoint's red circle.
  const QImage Margin = View.grab(QRect(Press - QPoint(4, 4), QSize(8, 8))).toImage();
  bool bRed = false, bBox = false;
  for (int Y = 0; Y < Margin.height(); ++Y) {
    for (int X = 0; X < Margin.width(); ++X) {
      bRed |= Margin.pixelColor(X, Y) == QColor(Qt::red);
      bBox |= Margin.pixelColor(X, Y) == QColor(255, 192, 255);
    }
  }
  QVERIFY(bBox);
  QVERIFY(!bRed);
  // A plain click on a code breakpoint takes it away.
  ClickMargin(View, 4);
  QCOMPARE(Window.Workspace().LineBreakpoints.Nibble(0, 4), uint8_t(0));
}

void MainWindowEmulatorTest::ProfileFiguresFillTheProfiledLines() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("prof.asm", ProfiledLoop));
  QVERIFY(F.Show());
  Window.Action(QStringLiteral("actToggleProfile"))->trigger();
  QVERIFY(Window.Settings().Values().ShowProfileData);
  F.ClickAssemble();
  RunAMoment(Window);
  QVERIFY(!Window.Workspace().Machine.Running());
  // DECB ran ten times at 2 cycles, BNE ten at 3; LDB once at 2.
  QCOMPARE(F.Editor(0).Document.Line(5)->UserMsg.substr(6), std::string(" : 20"));
  QCOMPARE(F.Editor(0).Document.Line(6)->UserMsg.substr(6), std::string(" : 30"));
  QCOMPARE(F.Editor(0).Document.Line(4)->UserMsg.substr(6), std::string(" : 2"));
  QCOMPARE(F.Editor(0).Document.Line(8)->UserMsg, std::string());  // not profiled
  // The profile page lists the profiled addresses.
  Window.PageRow().setCurrentWidget(&Window.Emulator().ProfilePage());
  const QString Report = Window.Emulator().ProfilePage().Memo().toPlainText();
  QVERIFY2(Report.startsWith(QStringLiteral("8192    ,1      ,2       ,")), qPrintable(Report));
}

void MainWindowEmulatorTest::TheUserColumnShowsOneKindOfData() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("cols.asm", ProfiledLoop));
  QVERIFY(F.Show());
  F.ClickAssemble();
  RunAMoment(Window);
  QVERIFY(!Window.Workspace().Machine.Running());

  // The two boxes of the Configuration page, ticked in turn: each clears the other, and the
  // editors' column takes the width and the texts of the data ticked.
  ui::TConfigPage& Page = Window.Settings().Page();
  Window.PageRow().setCurrentWidget(&Page);
  QCheckBox& Assembly = *Page.Box(&TAppSettings::ShowAssemblyData);
  QCheckBox& Profile = *Page.Box(&TAppSettings::ShowProfileData);
  struct TStep {
    QCheckBox* Ticked;
    bool bAssembly, bProfile;
    int Width;  // 0: no column
    // The texts of lines 4 (LDB #10) and 5 (DECB): in full, or the end after the run's stamp.
    std::string Line4, Line5;
  };
  const TStep Steps[] = {{&Assembly, true, false, 32, "2000 C6 0A", "2002 5A"},
                         {&Profile, false, true, 25, " : 2", " : 20"},
                         {&Assembly, true, false, 32, "2000 C6 0A", "2002 5A"},
                         {&Assembly, false, false, 0, "", ""}};
  for (const TStep& Step : Steps) {
    QVERIFY(Step.Ticked->isVisible());
    ClickBox(*Step.Ticked);
    QCOMPARE(Assembly.isChecked(), Step.bAssembly);
    QCOMPARE(Profile.isChecked(), Step.bProfile);
    QCOMPARE(Window.Settings().Values().ShowAssemblyData, Step.bAssembly);
    QCOMPARE(Window.Settings().Values().ShowProfileData, Step.bProfile);
    const TEditorAppearance& Look = F.View(0).Appearance();
    QCOMPARE(Look.FVisibleFields.Has(vfUser), Step.Width != 0);
    if (Step.Width != 0) QCOMPARE(Look.FUserWidthChars, Step.Width);
    const std::string& Line4 = F.Editor(0).Document.Line(4)->UserMsg;
    const std::string& Line5 = F.Editor(0).Document.Line(5)->UserMsg;
    if (Step.bProfile) {
      QVERIFY2(Line4.ends_with(Step.Line4) && Line5.ends_with(Step.Line5), (Line4 + " / " + Line5).c_str());
    } else {
      QCOMPARE(Line4, Step.Line4);
      QCOMPARE(Line5, Step.Line5);
    }
  }
}

void MainWindowEmulatorTest::SourcesOpenMemoryWindows() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("mem.asm", {" QUORMEM $3000, \"Table\", 8", " QUORMEM $3010",
                                                       " ORG $3000", " DB 7, \"AB\""}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  ui::TMemoryWindows& Windows = Window.Emulator().MemoryWindows();
  QCOMPARE(Windows.Count(), 2);
  ui::TMemoryForm& Table = *Windows.Form(0);
  QCOMPARE(Table.windowTitle(), QStringLiteral("Table"));
  QCOMPARE(Windows.Form(1)->windowTitle(), QStringLiteral("Anon:2"));  // the entry's number
  QVERIFY(QTest::qWaitForWindowExposed(&Table));
  const THexPanelModel& Panel = Table.Panel().Model();
  QCOMPARE(Panel.DataBytesPerLine(), 8);
  QCOMPARE(Panel.DataStartAddr(), 0x3000u);
  QCOMPARE(Panel.Byte(0).Raw, uint8_t(7));
  QCOMPARE(Panel.Byte(2).Raw, uint8_t('B'));
  QVERIFY(!Table.Panel().grab().toImage().isNull());

  // A window moved keeps its place for the next run of the program; one no longer asked
  // for goes.
  Table.move(40, 50);
  F.Write("mem.asm", {" QUORMEM $3000, \"Table\", 8", " ORG $3000", " DB 7"});
  Window.Editors().LoadMainSource(QDir(F.Folder.path()).filePath(QStringLiteral("mem.asm")).toStdString());
  F.ClickAssemble();
  QCOMPARE(Windows.Count(), 1);
  Window.close();
  QCOMPARE(F.Settings.ReadValue("software\\Brindlewick\\Quorish 6809_v1.00_users\\App", "ExtraFormLeft0"),
           std::optional<std::string>("$0000000000000028"));
}

void MainWindowEmulatorTest::CodePanelsScrollAndLeadToTheSource() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("code.asm", {"Quor_PC EQU go", " ORG $2000", "go LDA #1", " STA $2011",
                                                        " LDB $2011", "here BRA here", " ORG $2010", " DB 0, 0"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  Window.PageRow().setCurrentWidget(&Window.Assembly().CodePage());
  ui::TCodePage& Code = Window.Assembly().CodePage();
  ui::THexPanelView& Left = Code.Panel(0);
  // The scroll bar's position times the bytes per line is the first address.
  Code.ScrollBar(0).setValue(0x200);
  QCOMPARE(Left.Model().DataStartAddr(), 0x2000u);
  QCOMPARE(Left.Model().Byte(0).Raw, uint8_t(0x86));  // LDA #
  // Page Down moves eight rows, and the bar follows.
  QTest::mouseClick(&Left, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::keyClick(&Left, Qt::Key_PageDown);
  QCOMPARE(Left.Model().DataStartAddr(), 0x2080u);
  QCOMPARE(Code.ScrollBar(0).value(), 0x208);
  Code.ScrollBar(0).setValue(0x200);

  // A byte's cell: the hex column of its place in the row.
  const auto CellOf = [&Left](int cByte, int Row) {
    const int Column = Left.Model().HexColumn() + 3 * cByte;
    return QPoint(Column * Left.Cells().CellWidth() + 2, Row * Left.Cells().CellHeight() + 2);
  };
  // Double-clicking a byte opens the line that planted it.
  QTest::mouseDClick(&Left, Qt::LeftButton, {}, CellOf(3, 0));
  QCOMPARE(F.Editor(0).CurrentLine(), 4);
  // With Shift, the instruction that last read it; with Ctrl, the one that last wrote it; a
  // byte the program never touched leads nowhere.
  QTest::keyClick(&Window, Qt::Key_F7);
  for (int c = 0; c < 3; ++c) QTest::keyClick(&Window, Qt::Key_F7);
  QCOMPARE(Window.Workspace().Machine.Registers.PC, uint16_t(0x2008));
  F.Editor(0).ShowLine(1);
  QTest::mousePress(&Left, Qt::LeftButton, Qt::ShiftModifier, CellOf(1, 1));
  QTest::mouseDClick(&Left, Qt::LeftButton, Qt::ShiftModifier, CellOf(1, 1));
  QCOMPARE(F.Editor(0).CurrentLine(), 5);
  QTest::mousePress(&Left, Qt::LeftButton, Qt::ControlModifier, CellOf(1, 1));
  QTest::mouseDClick(&Left, Qt::LeftButton, Qt::ControlModifier, CellOf(1, 1));
  QCOMPARE(F.Editor(0).CurrentLine(), 4);
  F.Editor(0).ShowLine(1);
  QTest::mousePress(&Left, Qt::LeftButton, Qt::ControlModifier, CellOf(0, 1));
  QTest::mouseDClick(&Left, Qt::LeftButton, Qt::ControlModifier, CellOf(0, 1));
  QCOMPARE(F.Editor(0).CurrentLine(), 1);
}

void MainWindowEmulatorTest::VelkaTurnsTheBytesBackIntoTheSameSource() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(ExampleSource);
  QVERIFY(F.Show());
  F.ClickAssemble();
  const std::vector<uint8_t> Assembled(Window.Workspace().Memory.Value.begin() + 0x1000,
                                       Window.Workspace().Memory.Value.begin() + 0x1046);
  Window.Settings().Page().Box(&TAppSettings::bEnableVelka)->setChecked(true);
  ui::TVelkaPage& Velka = Window.Velka().Page();
  QVERIFY(Window.PageRow().isTabVisible(Window.PageRow().indexOf(&Velka)));
  Window.PageRow().setCurrentWidget(&Velka);
  F.Prompts.OpenName = ui::FromFileName(ExampleDefinition);
  Window.Editors().OpenSource();  // Open on the Velka page opens a definition
  QVERIFY(Velka.Definition().toPlainText().contains(QStringLiteral("i @1024")));
  QTest::mouseClick(&Velka.DisassembleButton(), Qt::LeftButton);
  const QString Output = Velka.OutputMemo().toPlainText();
  QVERIFY2(Output.contains(QStringLiteral("quorcharin")), qPrintable(Output));

  QTest::mouseClick(&Velka.CopyButton(), Qt::LeftButton);
  QCOMPARE(Window.Editors().Sources().tabText(0), QStringLiteral("NEWFILE.ASM"));
  Window.Workspace().Memory.Reset();
  F.ClickAssemble();
  QCOMPARE(Window.Workspace().LastAssembly().Counts.nErrors, 0);
  const std::vector<uint8_t> Again(Window.Workspace().Memory.Value.begin() + 0x1000,
                                   Window.Workspace().Memory.Value.begin() + 0x1046);
  QVERIFY(Again == Assembled);
}

void MainWindowEmulatorTest::VelkaAsksBeforeANewDefinitionReplacesAChangedOne() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  Window.Settings().Page().Box(&TAppSettings::bEnableVelka)->setChecked(true);
  ui::TVelkaPage& Velka = Window.Velka().Page();
  Window.PageRow().setCurrentWidget(&Velka);
  QTest::keyClicks(&Velka.Definition(), "o 1000");
  F.Prompts.Answers = {ui::TSaveAnswer::saCancel};
  Window.Editors().NewSource();
  QCOMPARE(F.Prompts.Questions.back(), QStringLiteral("(Velka) Save the new definition?"));
  QCOMPARE(Velka.Definition().toPlainText(), QStringLiteral("o 1000"));  // Cancel keeps it

  // Yes saves it under the name chosen, then the new definition is empty.
  const QString Saved = QDir(F.Folder.path()).filePath(QStringLiteral("mine.def"));
  F.Prompts.SaveName = Saved;
  F.Prompts.Answers = {ui::TSaveAnswer::saYes};
  Window.Editors().NewSource();
  QVERIFY(Velka.Definition().toPlainText().isEmpty());
  QFile File(Saved);
  QVERIFY(File.open(QIODevice::ReadOnly));
  QCOMPARE(File.readAll(), QByteArray("o 1000\r\n"));
}

}  // namespace quor::test

QTEST_MAIN(quor::test::MainWindowEmulatorTest)
#include "main_window_emulator_test.moc"
