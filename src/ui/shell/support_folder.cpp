/*
 * Picks the support-file folder. This is the program's own folder when it is writable; otherwise
 * it is the per-user application configuration folder, which is created if missing.
 */
#include "shell/support_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quor::ui {

std::filesystem::path SupportFolder() {
  const QString ProgramFolder = QCoreApplication::applicationDirPath();
  if (QFileInfo(ProgramFolder).isWritable()) return ProgramFolder.toStdString();
  const QString Config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // mkpath also creates any missing parent folders. Its result is not checked, so the path is
  // returned even if creation failed.
  QDir().mkpath(Config);
  return Config.toStdString();
}

}  // namespace quor::ui
