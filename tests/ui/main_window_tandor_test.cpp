// The Tandor page through whole user tasks: the emulated target answering typed commands and
// the paging keys, the assembled blocks sent from the page, a real pseudo-terminal with the
// test target on its other end (identify, send, read back, a spoiled reply resent), and the
// port and terminal kept with the settings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/console_view.h"
#include "shell/tandor_page.h"
#include "shell_fixture.h"
#include "test_target_process.h"

namespace quor::test {

namespace {

const std::string LinkProgram = QUOR_TEST_DATA "/link_program.asm";
// The reply timer runs out after 3 seconds; a resent chunk comes well within this.
constexpr int LineTimeout = 15000;

// Every row of the Tandor terminal, one line each.
std::string TerminalText(ui::TMainWindow& Window) {
  const TConsole& Terminal = Window.Tandor().Page().Terminal();
  std::string Text;
  for (int Row = 0; Row < Terminal.cHeight(); ++Row) Text += Terminal.ReadScreenLine(Row) + '\n';
  return Text;
}

bool TerminalShows(ui::TMainWindow& Window, const std::string& Text) {
  return TerminalText(Window).find(Text) != std::string::npos;
}

// A command line typed into the terminal, ended with Enter.
void TypeCommand(ui::TMainWindow& Window, const std::string& Line) {
  ui::TConsoleView& View = Window.Tandor().Page().TerminalView();
  QTest::keyClicks(&View, QString::fromStdString(Line));
  QTest::keyClick(&View, Qt::Key_Return);
}

std::string FileBytes(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  return Bytes.str();
}

std::string ImageBytes(ui::TMainWindow& Window, uint32_t Start, uint32_t Length) {
  std::string Bytes;
  for (uint32_t k = 0; k < Length; ++k) Bytes += static_cast<char>(Window.Workspace().Memory.ViewByte(Start + k));
  return Bytes;
}

// The window on the Tandor page with the link program assembled.
ui::TMainWindow& OpenAssembledProgram(TShellFixture& F) {
  ui::TMainWindow& Window = F.Open(F.Write("link.asm", {FileBytes(LinkProgram)}));
  if (!F.Show()) return Window;
  F.ClickAssemble();
  Window.PageRow().setCurrentWidget(&Window.Tandor().Page());
  return Window;
}

// A click on a check box's square (its middle may lie beyond its caption, where a click does
// nothing).
void ClickBox(QCheckBox& Box) { QTest::mouseClick(&Box, Qt::LeftButton, {}, QPoint(6, Box.height() / 2)); }

void OpenPort(ui::TMainWindow& Window, const std::string& Name) {
  ui::TTandorPage& Page = Window.Tandor().Page();
  Page.PortSelector().setEditText(QString::fromStdString(Name));
  QTest::mouseClick(&Page.OpenPortButton(), Qt::LeftButton);
}

}  // namespace

class MainWindowTandorTest : public QObject {
  Q_OBJECT

 private slots:
  void TheEmulatedTargetAnswersTypedCommands();
  void SendAssembledCodeSendsTheBlocks();
  void APseudoTerminalCarriesTheProgramThereAndBack();
  void APortThatCannotBeOpenedSaysWhy();
  void ThePortAndTheTerminalAreKeptWithTheSettings();
};

void MainWindowTandorTest::TheEmulatedTargetAnswersTypedCommands() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  ui::TTandorPage& Page = Window.Tandor().Page();
  Window.PageRow().setCurrentWidget(&Page);
  QVERIFY(Page.TerminalView().hasFocus());  // the page shows ready for typing
  ClickBox(Page.EmulatedBox());
  QVERIFY(Window.Workspace().Link.Settings.bEmulated);
  QTest::mouseClick(&Page.TerminalView(), Qt::LeftButton);
  const std::string Greeting = "Quor-ish Tandor!";
  TMemoryImage& Memory = Window.Workspace().Memory;
  for (size_t k = 0; k < Greeting.size(); ++k) Memory.Value[0x1000 + k] = static_cast<uint8_t>(Greeting[k]);

  TypeCommand(Window, "?");
  QTRY_VERIFY2(TerminalShows(Window, "?\nEMULATED Tandor\n"), TerminalText(Window).c_str());
  TypeCommand(Window, "t 1000");
  const std::string Dump = "001000 51 75 6F 72 2D 69 73 68 20 54 61 6E 64 6F 72 21  ; Quor-ish Tandor!\n";
  QTRY_VERIFY2(TerminalShows(Window, "t 1000\n" + Dump), TerminalText(Window).c_str());
  // Page Down is Ctrl-F: nine lines further, one per reply.
  QTest::keyClick(&Page.TerminalView(), Qt::Key_PageDown);
  QTRY_VERIFY2(TerminalShows(Window, "\n001090 00"), TerminalText(Window).c_str());
  for (const char* Line : {"001010 00", "001050 00", "001080 00"}) QVERIFY(TerminalShows(Window, Line));
  QTest::keyClick(&Page.TerminalView(), Qt::Key_Escape);
  QVERIFY(!Window.Workspace().Link.bPaging());

  // Each command's answer; the m command writes one byte per request.
  struct TCase {
    std::string Line;
    std::string Shown;
  };
  const TCase Cases[] = {
      {"m 1000 1 2 3 .", "m 1000 1 2 3 .\n"},
      {"m 1000", "m 001000 01"},
      {"u 1000 1001 4", "u 1000 1001 4\n"},
      {"t 1000", "001000 01 01 01 01 01 69 73 68"},
      {"c", "Invalid address"},
      {"z", "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w"},
      {"/ hello", "/ hello\nEMULATED Tandor\n"},
  };
  for (const TCase& Case : Cases) {
    TypeCommand(Window, Case.Line);
    QTRY_VERIFY2(TerminalShows(Window, Case.Shown), (Case.Line + " showed:\n" + TerminalText(Window)).c_str());
    QTRY_VERIFY(!Window.Workspace().Link.Busy());
    QTest::keyClick(&Page.TerminalView(), Qt::Key_Escape);
  }
  QCOMPARE(ImageBytes(Window, 0x1000, 6), std::string("\x01\x01\x01\x01\x01i", 6));

  // e: the source page, its editor ready for typing.
  TypeCommand(Window, "e");
  QCOMPARE(Window.PageRow().currentIndex(), 0);
}

void MainWindowTandorTest::SendAssembledCodeSendsTheBlocks() {
  TShellFixture F;
  ui::TMainWindow& Window = OpenAssembledProgram(F);
  QCOMPARE(Window.Workspace().LastAssembly().Counts.nErrors, 0);
  ui::TTandorPage& Page = Window.Tandor().Page();
  ClickBox(Page.EmulatedBox());
  const std::vector<TLinkBlock> Blocks{{8, 0x2000}, {300, 0x2100}};
  QCOMPARE(Window.Workspace().Link.BlockList(), Blocks);

  QTest::mouseClick(&Page.SendAssembledButton(), Qt::LeftButton);
  QTRY_VERIFY(!Window.Workspace().Link.Busy());
  QCOMPARE(Page.Progress().maximum(), 300);
  QCOMPARE(Page.Progress().value(), 300);
  QCOMPARE(Window.Workspace().Link.FailedRequests(), 0);
  TypeCommand(Window, "t 2100");
  QTRY_VERIFY2(TerminalShows(Window, "002100 A6 CB F0 15 3A 5F 84 A9 CE F3 18 3D 62 87 AC D1  ; ....:_.....=b...\n"),
               TerminalText(Window).c_str());
}

void MainWindowTandorTest::APseudoTerminalCarriesTheProgramThereAndBack() {
  TShellFixture F;
  ui::TMainWindow& Window = OpenAssembledProgram(F);
  ui::TTandorPage& Page = Window.Tandor().Page();
  const std::string Code = (std::filesystem::path(F.Folder.path().toStdString()) / "c.bin").string();
  const std::string Table = (std::filesystem::path(F.Folder.path().toStdString()) / "t.bin").string();
  const std::string Resent = (std::filesystem::path(F.Folder.path().toStdString()) / "r.bin").string();
  {
    const TTestTargetProcess Target(QUOR_TEST_TARGET);
    QVERIFY(!Target.Device.empty());
    OpenPort(Window, Target.Device);
    QCOMPARE(Page.PortState().text(), QStringLiteral("Port open"));
    ClickBox(Page.ShowCommsBytesBox());

    TypeCommand(Window, "?");
    QTRY_VERIFY2_WITH_TIMEOUT(TerminalShows(Window, "?\nTandor test target 64K\n"), TerminalText(Window).c_str(),
                              LineTimeout);
    QCOMPARE(Page.Trace().ReadScreenLine(0), std::string("txb: A7 01 05 FA"));
    ClickBox(Page.ShowCommsBytesBox());

    QTest::mouseClick(&Page.SendCodeButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Link.Busy(), LineTimeout);
    QCOMPARE(Page.Progress().value(), 300);
    TypeCommand(Window, "r 2000 8 " + Code);
    QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Link.Busy(), LineTimeout);
    TypeCommand(Window, "r 2100 12C " + Table);
    QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Link.Busy(), LineTimeout);
    QCOMPARE(FileBytes(Code), ImageBytes(Window, 0x2000, 8));
    QCOMPARE(FileBytes(Table), ImageBytes(Window, 0x2100, 300));
    QCOMPARE(Window.Workspace().Link.FailedRequests(), 0);
  }
  {
    // The second reply (the table's first chunk) arrives spoiled: after the reply time the
    // chunk goes again, and the whole table arrives.
    const TTestTargetProcess Target(QUOR_TEST_TARGET, {"--corrupt", "2"});
    QVERIFY(!Target.Device.empty());
    OpenPort(Window, Target.Device);
    QCOMPARE(Page.PortState().text(), QStringLiteral("Port open"));
    QTest::mouseClick(&Page.SendAssembledButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Link.Busy(), LineTimeout);
    TypeCommand(Window, "r 2100 12C " + Resent);
    QTRY_VERIFY_WITH_TIMEOUT(!Window.Workspace().Link.Busy(), LineTimeout);
    QCOMPARE(FileBytes(Resent), ImageBytes(Window, 0x2100, 300));
    QCOMPARE(Window.Workspace().Link.FailedRequests(), 0);
  }
}

void MainWindowTandorTest::APortThatCannotBeOpenedSaysWhy() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  ui::TTandorPage& Page = Window.Tandor().Page();
  const std::string Missing = (std::filesystem::path(F.Folder.path().toStdString()) / "no-such-tty").string();
  OpenPort(Window, Missing);
  QVERIFY2(Page.PortState().text().startsWith(QStringLiteral("Port not open: ")), qPrintable(Page.PortState().text()));
  QVERIFY(!Window.Workspace().Link.PortOK());
  // A request still starts its timer; its bytes go nowhere.
  TypeCommand(Window, "?");
  QVERIFY(Window.Workspace().Link.Busy());
  OpenPort(Window, "0");
  QCOMPARE(Page.PortState().text(), QStringLiteral("Port closed"));
  QCOMPARE(Window.Workspace().Link.PortNumber(), 0);
}

void MainWindowTandorTest::ThePortAndTheTerminalAreKeptWithTheSettings() {
  TShellFixture F;
  const TTestTargetProcess Target(QUOR_TEST_TARGET);
  QVERIFY(!Target.Device.empty());
  {
    ui::TMainWindow& Window = F.Open();
    ui::TTandorPage& Page = Window.Tandor().Page();
    OpenPort(Window, Target.Device);
    ClickBox(Page.EmulatedBox());
    ClickBox(Page.ShowAllBox());
    TypeCommand(Window, "?");
    QTRY_VERIFY(TerminalShows(Window, "EMULATED Tandor"));
    F.Window->close();
  }
  const std::string Key = CandidateKeys(AppBaseKey, SettingsVersion, AppUser)[0];
  QCOMPARE(F.Settings.Values.at({Key, "TandorPortName"}), Target.Device);
  F.Window.reset();
  {
    // The stored port is opened at start-up; the options and the terminal come back.
    ui::TMainWindow& Window = F.Open();
    ui::TTandorPage& Page = Window.Tandor().Page();
    QCOMPARE(Page.PortSelector().currentText().toStdString(), Target.Device);
    QCOMPARE(Page.PortState().text(), QStringLiteral("Port open"));
    QVERIFY(Window.Workspace().Link.PortOK());
    QCOMPARE(Window.Workspace().Link.PortName(), Target.Device);
    QVERIFY(Page.EmulatedBox().isChecked());
    QVERIFY(Window.Workspace().Link.Settings.bEmulated);
    QVERIFY(Page.ShowAllBox().isChecked());
    QVERIFY(!Page.ShowCommsBytesBox().isChecked());
    QVERIFY2(TerminalShows(Window, "?\nEMULATED Tandor\n"), TerminalText(Window).c_str());
    // Closing the port is kept too: the number 0.
    OpenPort(Window, "");
    F.Window->close();
  }
  QCOMPARE(F.Settings.Values.at({Key, "TandorPort"}), std::string("$0000000000000000"));
  F.Window.reset();
  ui::TMainWindow& Window = F.Open();
  QVERIFY(!Window.Workspace().Link.PortOK());
  QCOMPARE(Window.Tandor().Page().PortState().text(), QStringLiteral("Port closed"));
}

}  // namespace quor::test

QTEST_MAIN(quor::test::MainWindowTandorTest)
#include "main_window_tandor_test.moc"
