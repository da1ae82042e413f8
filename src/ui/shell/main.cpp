// quorish: the desktop program. The first argument, when it names an existing file, is opened
// as the main source.
#include <QApplication>
#include <QIcon>

#include "controls/qt_text.h"
#include "editor/files/support_files.h"
#include "shell/main_window.h"
#include "shell/qt_settings_store.h"
#include "shell/support_folder.h"
#include "shell/user_prompts.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorish"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quor-ish"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorish.png")));

  quor::ui::TQtSettingsStore Settings;
  quor::TFolderSupportFiles SupportFiles(quor::ui::SupportFolder());
  quor::ui::TQtUserPrompts Prompts;
  const QStringList Arguments = QApplication::arguments();
  // Empty when no argument is given; whether the name is an existing file is decided by the
  // window.
  const std::string FileArgument = Arguments.size() > 1 ? quor::ui::ToFileName(Arguments[1]) : std::string();
  int Status = 0;
  {
    quor::ui::TMainWindow Window({Settings, SupportFiles, Prompts}, FileArgument);
    Window.show();
    Status = QApplication::exec();
  }
  Settings.Sync();
  return Status;
}
