#pragma once
// What the main window gives each feature controller: the window's services, the window itself
// (the parent of dialogs, the owner of the title), the page row, the status line and the
// application's settings. All of it outlives the controllers' pages.
#include "settings/app_settings.h"
#include "shell/page_row.h"
#include "shell/status_line.h"
#include "shell/window_services.h"

class QMainWindow;

namespace quor::ui {

// The main window's smallest width and height.
inline constexpr int MinimumWindowSide = 400;

struct TShellContext {
  const TMainWindowServices& Services;
  QMainWindow& Window;
  TPageRow& Pages;
  TStatusLine& Status;
  TAppSettings& Settings;
};

}  // namespace quor::ui
