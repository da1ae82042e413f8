#pragma once
// What the main window is given from outside: where settings and support files live, and who
// answers its questions. The program passes the real ones; the tests their own.
#include "editor/files/support_files.h"
#include "settings/settings_store.h"
#include "shell/user_prompts.h"

namespace quor::ui {

struct TMainWindowServices {
  TSettingsStore& Settings;
  TSupportFiles& SupportFiles;
  TUserPrompts& Prompts;
};

}  // namespace quor::ui
