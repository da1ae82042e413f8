#pragma once
// What the editors' user field shows: the assembly data (each line's address and bytes) or the
// profile data (each line's cycles), never both. "Show Assembly Data" and "Show Profile Data"
// exclude each other: ticking one, on the Configuration page or with a View toggle, clears the
// other.
#include "settings/app_settings.h"
#include "workspace/line_fields.h"

namespace quor::ui {

// The column the settings ask for. Settings that have both flags set (stored before the flags
// excluded each other) show the assembly data, the first of the two on the page and in the
// View menu.
TUserColumn UserColumnOf(const TAppSettings& Settings);

// Flag has just changed: set, it clears the other of the two. Other flags change nothing.
void ExcludeOtherUserColumn(TAppSettings& Settings, bool TAppSettings::*Flag);

}  // namespace quor::ui
