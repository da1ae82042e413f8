// Runs the main window through short scripted scenes and saves a picture of each, for the
// README: screenshot_scenes OUTPUT_FOLDER EXAMPLES_FOLDER. Run it on a real display (Xvfb);
// scripts/screenshots.sh does.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <iostream>

#include "controls/console_view.h"
#include "controls/qt_text.h"
#include "editor/files/support_files.h"
#include "settings/settings_store.h"
#include "shell/breakpoint_page.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/emulator_page.h"
#include "shell/find_dialog.h"
#include "shell/main_window.h"
#include "shell/memory_windows.h"
#include "shell/report_memo.h"
#include "shell/source_page.h"
#include "shell/tandor_page.h"
#include "shell/user_prompts.h"
#include "shell/velka_page.h"

namespace {

using quor::ui::TMainWindow;

void Settle(int Milliseconds = 300) { QTest::qWait(Milliseconds); }

bool Save(const QString& Folder, const QString& Name, const QWidget& Window) {
  Settle();
  const QRect Frame = Window.frameGeometry();
  const QPixmap Shot =
      QGuiApplication::primaryScreen()->grabWindow(0, Frame.x(), Frame.y(), Frame.width(), Frame.height());
  const QString Path = QDir(Folder).filePath(Name);
  std::cout << "screenshot_scenes: " << Path.toStdString() << '\n';
  return Shot.save(Path);
}

std::string WriteSource(const QTemporaryDir& Folder, const char* Name, std::initializer_list<const char*> Lines) {
  const std::string Path = QDir(Folder.path()).filePath(QString::fromLatin1(Name)).toStdString();
  std::ofstream File(Path, std::ios::binary);
  for (const char* Line : Lines) File << Line << "\r\n";
  return Path;
}

// Clicks the line number of the first report line that names a place.
void ClickFirstPlace(quor::ui::TReportMemo& Report) {
  for (QTextBlock Block = Report.document()->begin(); Block.isValid(); Block = Block.next()) {
    if (!Block.text().startsWith(QLatin1Char('"'))) continue;
    const QString Text = Block.text();
    qsizetype Number = Text.indexOf(QLatin1Char(':'));
    while (Number < Text.size() && !Text[Number].isDigit()) ++Number;
    QTextCursor Cursor(Block);
    Cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, static_cast<int>(Number));
    QTest::mouseClick(Report.viewport(), Qt::LeftButton, {}, Report.cursorRect(Cursor).center());
    return;
  }
}

// The emulator tour: the emulator page while it runs and echoes what is typed, its memory
// window, the code panels fading, the breakpoint tabs, the profile figures and the Velka page.
bool EmulatorScenes(TMainWindow& Window, const QString& Output, const QString& Examples) {
  bool bSaved = true;
  Window.Editors().LoadMainSource(QDir(Examples).filePath(QStringLiteral("emulator_tour.asm")).toStdString());
  Window.Action(QStringLiteral("actToggleProfile"))->trigger();
  Window.Assembly().Assemble(false);
  quor::ui::TMemoryForm* Counter = Window.Emulator().MemoryWindows().Form(0);
  if (!Counter) return false;
  // Wide enough for the consoles beside the side pages; a short persistence, so that the
  // bytes the program leaves alone fade within the scene.
  Window.resize(1280, 860);
  Window.Emulator().Page().Persistence().setValue(120);
  Counter->resize(330, 96);
  Counter->move(Window.frameGeometry().right() - 740, Window.frameGeometry().bottom() - 150);
  Window.Emulator().ShowPage();
  Window.Emulator().RunEmulation();
  Settle(500);
  quor::ui::TConsoleView& Terminal = Window.Emulator().Page().TerminalView();
  QTest::mouseClick(&Terminal, Qt::LeftButton);
  QTest::keyClicks(&Terminal, "Hello, 6809!", Qt::NoModifier, 40);
  Settle(700);
  bSaved &= Save(Output, QStringLiteral("emulator_page.png"), Window);
  bSaved &= Save(Output, QStringLiteral("memory_window.png"), *Counter);

  // The code panels on the counter and on the program, the counter's bytes new, the rest fading.
  Window.Assembly().CodePage().SetBaseAddr(0, 0x3F0);
  Window.Assembly().CodePage().SetBaseAddr(1, 0x1000);
  Window.PageRow().setCurrentWidget(&Window.Assembly().CodePage());
  Counter->hide();
  Settle(2500);
  bSaved &= Save(Output, QStringLiteral("code_panels.png"), Window);
  Window.Emulator().RunEmulation();  // stops

  // The breakpoint tabs: tab 1's program with its compiled listing.
  Window.Emulator().ShowPage();
  Window.Emulator().Page().ShowBreakpointCode();
  Window.Emulator().Page().Breakpoints().SelectTab(1);
  bSaved &= Save(Output, QStringLiteral("breakpoint_tabs.png"), Window);

  // The profiled lines' figures in the editor margin.
  Window.Assembly().ShowAssemblerPage();
  Window.Editors().Sources().Page(0)->Editor().ShowLine(24);
  bSaved &= Save(Output, QStringLiteral("profile_margin.png"), Window);

  // The Velka page: the tour's definition disassembled back into source.
  Window.Settings().Page().Box(&quor::TAppSettings::bEnableVelka)->setChecked(true);
  quor::ui::TVelkaPage& Velka = Window.Velka().Page();
  QFile Definition(QDir(Examples).filePath(QStringLiteral("emulator_tour.def")));
  if (!Definition.open(QIODevice::ReadOnly)) return false;
  Velka.Definition().setPlainText(QString::fromLatin1(Definition.readAll()));
  Window.PageRow().setCurrentWidget(&Velka);
  Window.Velka().Disassemble();
  bSaved &= Save(Output, QStringLiteral("velka_page.png"), Window);
  return bSaved;
}

// The Tandor page with the emulated target: its identification, then a line of memory.
bool TandorScene(TMainWindow& Window, const QString& Output) {
  quor::ui::TTandorPage& Page = Window.Tandor().Page();
  Window.Emulator().TogglePanel();  // the link needs no emulator: the page gets the room
  Window.PageRow().setCurrentWidget(&Page);
  Page.EmulatedBox().setChecked(true);
  quor::ui::TConsoleView& Terminal = Page.TerminalView();
  QTest::mouseClick(&Terminal, Qt::LeftButton);
  for (const char* Line : {"?", "t 1000"}) {
    QTest::keyClicks(&Terminal, QString::fromLatin1(Line), Qt::NoModifier, 40);
    QTest::keyClick(&Terminal, Qt::Key_Return);
    Settle(200);
  }
  const bool bSaved = Save(Output, QStringLiteral("tandor_page.png"), Window);
  Window.Emulator().TogglePanel();
  return bSaved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: screenshot_scenes OUTPUT_FOLDER EXAMPLES_FOLDER\n";
    return 2;
  }
  const QString Output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  // Opening a source makes its folder the current one: the examples are named absolutely.
  const QString Examples = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  QDir().mkpath(Output);
  QTemporaryDir Scratch;
  quor::TMemorySettingsStore Settings;
  quor::TMemorySupportFiles SupportFiles;
  quor::ui::TQtUserPrompts Prompts;
  TMainWindow Window({Settings, SupportFiles, Prompts},
                     QDir(Examples).filePath(QStringLiteral("hello.asm")).toStdString());
  Window.move(0, 0);
  Window.resize(1180, 800);
  Window.show();
  if (!QTest::qWaitForWindowExposed(&Window)) return 1;
  bool bSaved = true;

  // The first program, assembled: its report under the source.
  Window.Assembly().Assemble(false);
  bSaved &= Save(Output, QStringLiteral("main_window.png"), Window);

  // A source with a mistake: the report line followed to the line, which carries the mark.
  Window.Editors().LoadMainSource(
      WriteSource(Scratch, "mistake.asm",
                  {"; mistake.asm - one operand is missing", "", "            ORG     $1000",
                   "start:      LDA     #1                  ; fine", "            LDB     #",
                   "            STD     $2000", "            BRA     start"}));
  Window.Assembly().Assemble(false);
  ClickFirstPlace(Window.Assembly().Report());
  bSaved &= Save(Output, QStringLiteral("error_line.png"), Window);

  // The find dialog over the sources.
  Window.Editors().LoadMainSource(QDir(Examples).filePath(QStringLiteral("hello.asm")).toStdString());
  quor::ui::TFindDialog& Find = Window.Editors().FindDialog();
  Find.TextBox()->setCurrentText(QStringLiteral("next_char"));
  Find.show();
  Find.move(Window.frameGeometry().center() - QPoint(Find.width() / 2, Find.height() / 2));
  bSaved &= Save(Output, QStringLiteral("find_dialog.png"), Window);
  Find.hide();

  // The Options page with the controls a source made.
  Window.Editors().LoadMainSource(WriteSource(
      Scratch, "options.asm",
      {"; options.asm - controls on the Options page; their values reach the next assembly",
       "fast        OPTIONBOOL  10, 10, \"Fast serial line\", 1",
       "speed       OPTIONINT   10, 40, \"Baud rate divider\", 12", "gain        OPTIONFLOAT 10, 70, \"Gain\", 1.25",
       "model       OPTIONLIST  10, 100, \"Board\", \"Generic\", \"Single board\", \"Rack\"",
       "            ORG     $1000", "            FCB     fast, speed, model"}));
  Window.Assembly().Assemble(false);
  Window.PageRow().setCurrentWidget(Window.findChild<QWidget*>(QStringLiteral("tsOptions")));
  bSaved &= Save(Output, QStringLiteral("options_page.png"), Window);

  Window.PageRow().setCurrentIndex(Window.PageRow().indexOf(Window.findChild<QWidget*>(QStringLiteral("tsOptions"))) +
                                   1);
  bSaved &= Save(Output, QStringLiteral("configuration_page.png"), Window);

  bSaved &= EmulatorScenes(Window, Output, Examples);
  bSaved &= TandorScene(Window, Output);
  return bSaved ? 0 : 1;
}
