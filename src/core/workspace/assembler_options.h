/*
 * Copies ten option flags, one field at a time under the same names, from the application settings
 * into the assembler's settings. Any other field of the assembler settings is left as it was.
 */
#pragma once
// The assembler's settings from the application's: the option check boxes and reports.
#include "assembler/assembler_settings.h"
#include "settings/app_settings.h"

namespace quor {

// Only these ten fields are written and nothing is read from Settings, so a second call with the
// same App gives the same result.
inline void ApplyAssemblerOptions(const TAppSettings& App, TAssemblerSettings& Settings) {
  Settings.bStrictMode = App.bStrictMode;
  Settings.bORG_Changes = App.bORG_Changes;
  Settings.bAllowFloatingLabels = App.bAllowFloatingLabels;
  Settings.bSilentLeadingZero = App.bSilentLeadingZero;
  Settings.bExecutingChecks = App.bExecutingChecks;
  Settings.bStringIndexFromZero = App.bStringIndexFromZero;
  Settings.bLogicOperatorHighPriority = App.bLogicOperatorHighPriority;
  Settings.bSupportStringEscapes = App.bSupportStringEscapes;
  Settings.bReportEveryPass = App.bReportEveryPass;
  Settings.bDetailedReports = App.bDetailedReports;
}

}  // namespace quor
