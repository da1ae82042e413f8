/*
 * Maps the two show flags to the user column, preferring the assembly data, and keeps the flags
 * exclusive after one changes.
 */
#include "shell/settings/user_column.h"

namespace quor::ui {

TUserColumn UserColumnOf(const TAppSettings& Settings) {
  if (Settings.ShowAssemblyData) return TUserColumn::ucAssemblyData;
  return Settings.ShowProfileData ? TUserColumn::ucProfileData : TUserColumn::ucHidden;
}

void ExcludeOtherUserColumn(TAppSettings& Settings, bool TAppSettings::*Flag) {
  // Clearing a flag leaves the other untouched.
  if (Flag == &TAppSettings::ShowAssemblyData && Settings.ShowAssemblyData) Settings.ShowProfileData = false;
  if (Flag == &TAppSettings::ShowProfileData && Settings.ShowProfileData) Settings.ShowAssemblyData = false;
}

}  // namespace quor::ui
