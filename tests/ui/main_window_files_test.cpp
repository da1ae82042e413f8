// The main window's sources and settings: the save questions on New and when closing, saving
// with backups, and the settings written at close read back at the next start.
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "common/file_io.h"
#include "settings/layered_settings.h"
#include "shell/config_page.h"
#include "shell/qt_settings_store.h"
#include "shell/source_tabs.h"
#include "shell_fixture.h"
#include "workspace/backups.h"

namespace quor::test {

namespace {

// The error text from ReadWholeFile is never checked, so a failed read shows up only as a mismatch
// in the comparison that uses the returned text.
std::string FileText(const std::string& Path) {
  std::string Text, Error;
  ReadWholeFile(Path, Text, Error);
  return Text;
}

}  // namespace

class MainWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void NewAsksToSaveAModifiedSource();
  void ANewSourceIsSavedUnderAChosenName();
  void SaveAllKeepsBackups();
  void NewGenericStartsFromTheTemplate();
  void SettingsWrittenAtCloseAreReadAtStart();
  void AWindowOffEveryScreenIsCentred();
};

// Each New is answered differently: Cancel keeps the edit, Yes writes it and then clears the
// editor, and No clears it without writing.
void MainWindowFilesTest::NewAsksToSaveAModifiedSource() {
  TShellFixture F;
  const std::string Source = F.Write("keep.asm", {" NOP"});
  ui::TMainWindow& Window = F.Open(Source);
  QVERIFY(F.Show());
  // End puts the caret after " NOP", so the typed text extends that line to " NOP ; changed".
  QTest::keyClick(&F.View(0), Qt::Key_End);
  QTest::keyClicks(&F.View(0), " ; changed");
  QVERIFY(F.Editor(0).Document.FDocChanged);

  // Each answer list holds exactly one answer, one for each question that New asks.
  F.Prompts.Answers = {ui::TSaveAnswer::saCancel};
  Window.Action(QStringLiteral("actNew"))->trigger();
  QCOMPARE(F.Prompts.Questions.back(), QStringLiteral("(Quor) Save changes to ") + ui::FromFileName(Source) + " ?");
  QCOMPARE(F.Editor(0).Document.GetLineText(1), std::string(" NOP ; changed"));

  F.Prompts.Answers = {ui::TSaveAnswer::saYes};
  Window.Action(QStringLiteral("actNew"))->trigger();
  // The saved file ends its line with CR LF.
  QCOMPARE(FileText(Source), std::string(" NOP ; changed\r\n"));
  QCOMPARE(F.Editor(0).Document.GetLineText(1), std::string());
  QCOMPARE(Window.Editors().Sources().tabText(0), QStringLiteral("NEWFILE.ASM"));
  QCOMPARE(Window.windowTitle(), QStringLiteral("Quor-ish [NEWFILE.ASM]"));

  // No: the changes go without a file being written.
  QTest::keyClicks(&F.View(0), "x");
  F.Prompts.Answers = {ui::TSaveAnswer::saNo};
  Window.Action(QStringLiteral("actNew"))->trigger();
  // An unnamed source gets a different question, one that names no file.
  QCOMPARE(F.Prompts.Questions.back(), QStringLiteral("(Quor) Save the new source ?"));
  QCOMPARE(F.Editor(0).Document.GetLineText(1), std::string());
  // One question was asked for each of the three New actions, so Yes and No each ended the
  // exchange without a second question.
  QCOMPARE(F.Prompts.Questions.size(), size_t(3));
}

void MainWindowFilesTest::ANewSourceIsSavedUnderAChosenName() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  QTest::keyClicks(&F.View(0), " NOP");
  const std::string Chosen = (std::filesystem::path(F.Folder.path().toStdString()) / "chosen.asm").string();
  // SaveName is the name the prompts give back when saving an unnamed source asks for a file name.
  F.Prompts.SaveName = ui::FromFileName(Chosen);
  F.Prompts.Answers = {ui::TSaveAnswer::saYes};
  // close returns true only because the Yes answer saved the source; the tab then takes the chosen
  // file's name.
  QVERIFY(Window.close());  // the question came, the answer saved, and then the window closed
  QCOMPARE(F.Prompts.Questions.back(), QStringLiteral("(Quor) Save the new source ?"));
  QCOMPARE(FileText(Chosen), std::string(" NOP\r\n"));
  QCOMPARE(Window.Editors().Sources().tabText(0), QStringLiteral("chosen.asm"));
}

void MainWindowFilesTest::SaveAllKeepsBackups() {
  TShellFixture F;
  const std::string Source = F.Write("backed.asm", {" NOP"});
  ui::TMainWindow& Window = F.Open(Source);
  QVERIFY(F.Show());
  // The caret is still at the start of the line, so the text goes in before " NOP", giving "; new
  // NOP".
  QTest::keyClicks(&F.View(0), "; new");
  Window.Action(QStringLiteral("actSaveAll"))->trigger();
  // Backup 1 in the flat layout holds the text from before the save.
  QCOMPARE(FileText(BackupPath(Source, 1, 9, TBackupLayout::Flat).string()), std::string(" NOP\r\n"));
  QCOMPARE(FileText(Source), std::string("; new NOP\r\n"));
  // Saving clears the changed flag.
  QVERIFY(!F.Editor(0).Document.FDocChanged);
}

void MainWindowFilesTest::NewGenericStartsFromTheTemplate() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open();
  QVERIFY(F.Show());
  Window.Action(QStringLiteral("actNewGeneric"))->trigger();
  // The template is loaded as 17 lines and is not marked as changed.
  QCOMPARE(F.Editor(0).Document.FnLines(), 17);
  QVERIFY(!F.Editor(0).Document.FDocChanged);
  QVERIFY(F.Editor(0).Document.GetLineText(7).starts_with("AppEntry    bra AppEntry"));
}

void MainWindowFilesTest::SettingsWrittenAtCloseAreReadAtStart() {
  TShellFixture F;
  const std::string Source = F.Write("last.asm", {" NOP"});
  {
    // The window reads from and writes to this store, which the second block then checks.
    ui::TQtSettingsStore Store;
    ui::TMainWindow& Window = F.Open(Source, &Store);
    QVERIFY(F.Show());
    Window.move(40, 30);
    Window.resize(900, 640);
    Window.Settings().Page().Box(&TAppSettings::bStrictMode)->click();
    Window.Settings().Page().Box(&TAppSettings::bSilentLeadingZero)->click();
    Window.findChild<QPlainTextEdit*>(QStringLiteral("mUserNotes"))->setPlainText(QStringLiteral("remember this"));
    QVERIFY(Window.close());
    // The window is destroyed before Sync, so everything it wrote while closing is flushed.
    F.Window.reset();
    Store.Sync();
  }
  // The values are in the per-user files, in the text forms of the settings.
  {
    QSettings Written(QSettings::IniFormat, QSettings::UserScope,
                      QStringLiteral("software/Brindlewick/Quorish 6809_v1.00_users"), QStringLiteral("App"));
    // Settings are written as $ and 16 hex digits; true is written as all ones.
    QCOMPARE(Written.value(QStringLiteral("bStrictMode")).toString(), QStringLiteral("$FFFFFFFFFFFFFFFF"));
    // BackupFileCount is written even though the test never changed it.
    QCOMPARE(Written.value(QStringLiteral("BackupFileCount")).toString(), QStringLiteral("$0000000000000009"));
  }
  ui::TQtSettingsStore Store;
  // No source is given, yet the tab shows last.asm, so the last source comes back from the
  // settings.
  ui::TMainWindow& Window = F.Open({}, &Store);
  QVERIFY(Window.Settings().Values().bStrictMode);
  // The click turned bSilentLeadingZero off, and it is read back off.
  QVERIFY(!Window.Settings().Values().bSilentLeadingZero);
  QVERIFY(Window.Settings().Page().Box(&TAppSettings::bStrictMode)->isChecked());
  QCOMPARE(Window.findChild<QPlainTextEdit*>(QStringLiteral("mUserNotes"))->toPlainText(),
           QStringLiteral("remember this"));
  QCOMPARE(Window.size(), QSize(900, 640));
  QCOMPARE(Window.Editors().Sources().tabText(0), QStringLiteral("last.asm"));
  // The next assembly uses them.
  Window.Assembly().Assemble(false);
  QVERIFY(Window.Workspace().Assembler.Settings().bStrictMode);
}

void MainWindowFilesTest::AWindowOffEveryScreenIsCentred() {
  TShellFixture F;
  // These values are written before the window opens, so it reads them at start.
  TLayeredSettings Layered(F.Settings);
  for (const auto& [Name, Value] :
       {std::pair("FormLeft", -5000), {"FormTop", -4000}, {"FormWidth", 300}, {"FormHeight", 500}}) {
    Layered.WriteRegInt(AppBaseKey, SettingsVersion, Name, Value, AppUser);
  }
  ui::TMainWindow& Window = F.Open();
  const QRect Screen = QGuiApplication::primaryScreen()->geometry();
  // Raised to the smallest size, then centred.
  QCOMPARE(Window.size(), QSize(400, 500));
  // On a 1920×1080 screen at the origin, this gives x = (1920−400)/2 = 760 and y = (1080−500)/2 =
  // 290.
  QCOMPARE(Window.pos(), QPoint(Screen.x() + (Screen.width() - 400) / 2, Screen.y() + (Screen.height() - 500) / 2));
}

}  // namespace quor::test

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(quor::test::MainWindowFilesTest)
#include "main_window_files_test.moc"
