// Runs the main window through short scripted scenes and saves a picture of each, for the
// README: screenshot_scenes OUTPUT_FOLDER EXAMPLES_FOLDER. Run it on a real display (Xvfb);
// scripts/screenshots.sh does.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <iostream>

#include "controls/qt_text.h"
#include "editor/support_files.h"
#include "settings/settings_store.h"
#include "shell/find_dialog.h"
#include "shell/main_window.h"
#include "shell/report_memo.h"
#include "shell/user_prompts.h"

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
  Window.Assemble(false);
  bSaved &= Save(Output, QStringLiteral("main_window.png"), Window);

  // A source with a mistake: the report line followed to the line, which carries the mark.
  Window.LoadMainSource(WriteSource(Scratch, "mistake.asm",
                                    {"; mistake.asm - one operand is missing", "", "            ORG     $1000",
                                     "start:      LDA     #1                  ; fine", "            LDB     #",
                                     "            STD     $2000", "            BRA     start"}));
  Window.Assemble(false);
  ClickFirstPlace(Window.Report());
  bSaved &= Save(Output, QStringLiteral("error_line.png"), Window);

  // The find dialog over the sources.
  Window.LoadMainSource(QDir(Examples).filePath(QStringLiteral("hello.asm")).toStdString());
  quor::ui::TFindDialog& Find = Window.FindDialog();
  Find.TextBox()->setCurrentText(QStringLiteral("next_char"));
  Find.show();
  Find.move(Window.frameGeometry().center() - QPoint(Find.width() / 2, Find.height() / 2));
  bSaved &= Save(Output, QStringLiteral("find_dialog.png"), Window);
  Find.hide();

  // The Options page with the controls a source made.
  Window.LoadMainSource(WriteSource(
      Scratch, "options.asm",
      {"; options.asm - controls on the Options page; their values reach the next assembly",
       "fast        OPTIONBOOL  10, 10, \"Fast serial line\", 1",
       "speed       OPTIONINT   10, 40, \"Baud rate divider\", 12", "gain        OPTIONFLOAT 10, 70, \"Gain\", 1.25",
       "model       OPTIONLIST  10, 100, \"Board\", \"Generic\", \"Single board\", \"Rack\"",
       "            ORG     $1000", "            FCB     fast, speed, model"}));
  Window.Assemble(false);
  Window.PageRow().setCurrentWidget(Window.findChild<QWidget*>(QStringLiteral("tsOptions")));
  bSaved &= Save(Output, QStringLiteral("options_page.png"), Window);

  Window.PageRow().setCurrentIndex(Window.PageRow().indexOf(Window.findChild<QWidget*>(QStringLiteral("tsOptions"))) +
                                   1);
  bSaved &= Save(Output, QStringLiteral("configuration_page.png"), Window);
  return bSaved ? 0 : 1;
}
