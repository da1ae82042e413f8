/*
 * Maps the application's values and the extra windows' places to named entries in a
 * TLayeredSettings. VisitAppSettings is one list that reading and writing share, so both use the
 * same names. The member's type picks the bool, integer or string accessor. Also picks the
 * start-up source and reads the developer flag, which uses its own base and user.
 */
#include "settings/app_settings.h"

#include <filesystem>
#include <type_traits>

namespace quor {

namespace {

// A row number as two upper-case hexadecimal digits.
std::string HexDigits2(size_t Value) {
  // Only the low 8 bits are used; Row 10 gives "0A", and 25 rows give TandorTerm00 to
  // TandorTerm18.
  static constexpr char Digits[] = "0123456789ABCDEF";
  return {Digits[Value >> 4 & 0xF], Digits[Value & 0xF]};
}

// Calls Visit(Name, Member) for every application value; reading and writing share the list.
template <typename TValues, typename TVisit>
void VisitAppSettings(TValues& V, TVisit&& Visit) {
  Visit("FormLeft", V.FormLeft);
  Visit("FormTop", V.FormTop);
  Visit("FormWidth", V.FormWidth);
  Visit("FormHeight", V.FormHeight);
  Visit("pcQuorHeight", V.pcQuorHeight);
  Visit("InitialFile", V.InitialFile);
  Visit("InitialVelkaFile", V.InitialVelkaFile);
  Visit("bORG_Changes", V.bORG_Changes);
  Visit("bSilentLeadingZero", V.bSilentLeadingZero);
  Visit("bEnableVelka", V.bEnableVelka);
  Visit("bExecutingChecks", V.bExecutingChecks);
  Visit("bAllowFloatingLabels", V.bAllowFloatingLabels);
  Visit("EditorFontName", V.EditorFontName);
  Visit("EditorFontSize", V.EditorFontSize);
  Visit("bDetailedReports", V.bDetailedReports);
  Visit("bShowItems", V.bShowItems);
  Visit("bLogicOperatorHighPriority", V.bLogicOperatorHighPriority);
  Visit("bStrictMode", V.bStrictMode);
  Visit("bStringIndexFromZero", V.bStringIndexFromZero);
  Visit("bShowCodeFlags", V.bShowCodeFlags);
  Visit("bSupportStringEscapes", V.bSupportStringEscapes);
  Visit("bUseEditorFontInMemoryPanels", V.bUseEditorFontInMemoryPanels);
  Visit("HexPanelLHS_BPL", V.HexPanelLHS_BPL);
  Visit("HexPanelRHS_BPL", V.HexPanelRHS_BPL);
  Visit("HexPanelLHS_Text", V.HexPanelLHS_Text);
  Visit("HexPanelLHS_Address", V.HexPanelLHS_Address);
  Visit("HexPanelRHS_Text", V.HexPanelRHS_Text);
  Visit("HexPanelRHS_Address", V.HexPanelRHS_Address);
  Visit("AutoSave", V.AutoSave);
  Visit("bReportEveryPass", V.bReportEveryPass);
  Visit("ShowAssemblyData", V.ShowAssemblyData);
  Visit("ShowProfileData", V.ShowProfileData);
  Visit("bUseTStates", V.bUseTStates);
  Visit("bFollowExecution", V.bFollowExecution);
  Visit("BackupFileCount", V.BackupFileCount);
  Visit("bBackupSeparateDirs", V.bBackupSeparateDirs);
  Visit("bEmulateTrapping", V.bEmulateTrapping);
  Visit("combMachineType", V.combMachineType);
  Visit("combCPUType", V.combCPUType);
  Visit("mUserNotes", V.mUserNotes);
  Visit("bEnableTandor", V.bEnableTandor);
  Visit("TandorPort", V.TandorPort);
  Visit("TandorPortName", V.TandorPortName);
  // The names run in hexadecimal, so row 16 is "TandorTerm10".
  for (size_t Row = 0; Row < V.TandorTerm.size(); ++Row) Visit("TandorTerm" + HexDigits2(Row), V.TandorTerm[Row]);
  Visit("TandorCaretX", V.TandorCaretX);
  Visit("TandorCaretY", V.TandorCaretY);
  Visit("bShowCommsBytes", V.bShowCommsBytes);
  Visit("bShowAll", V.bShowAll);
  Visit("bEmulateTandor", V.bEmulateTandor);
  Visit("eCPM_Path", V.eCPM_Path);
  Visit("eCPM_File0", V.eCPM_File0);
  Visit("eCPM_File1", V.eCPM_File1);
  Visit("eCPM_File2", V.eCPM_File2);
  Visit("eCPM_SendFilepath", V.eCPM_SendFilepath);
  Visit("eCPM_SendFilename", V.eCPM_SendFilename);
  Visit("bReplayLocked", V.bReplayLocked);
  Visit("bReplayEnabled", V.bReplayEnabled);
  Visit("bEnableDataBreakpoints", V.bEnableDataBreakpoints);
  Visit("DisplayUpdateRate", V.DisplayUpdateRate);
  Visit("PhosphorPersistence", V.PhosphorPersistence);
  Visit("bCommentAddr", V.bCommentAddr);
  Visit("bPlantOffsets", V.bPlantOffsets);
  // The names are 1-based: index 0 is "mDBP1".
  for (size_t c = 0; c < V.mDBP.size(); ++c) Visit("mDBP" + std::to_string(c + 1), V.mDBP[c]);
  for (size_t c = 0; c < V.eBP_Output_FN.size(); ++c)
    Visit("eBP_Output_FN" + std::to_string(c + 1), V.eBP_Output_FN[c]);
}

}  // namespace

void ReadAppSettings(const TLayeredSettings& Settings, TAppSettings& Values) {
  // Each member's current value is the default, so a missing or unparsable entry leaves it
  // unchanged.
  VisitAppSettings(Values, [&](const std::string& Name, auto& Member) {
    using TMember = std::decay_t<decltype(Member)>;
    if constexpr (std::is_same_v<TMember, bool>) {
      // A bool is stored as an integer, so both reading and writing go through the integer form.
      Member = Settings.ReadRegBool(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    } else if constexpr (std::is_same_v<TMember, int64_t>) {
      Member = Settings.ReadRegInt(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    } else {
      Member = Settings.ReadRegString(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    }
  });
}

void WriteAppSettings(TLayeredSettings& Settings, const TAppSettings& Values) {
  VisitAppSettings(Values, [&](const std::string& Name, const auto& Member) {
    using TMember = std::decay_t<decltype(Member)>;
    if constexpr (std::is_same_v<TMember, bool>) {
      Settings.WriteRegBool(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    } else if constexpr (std::is_same_v<TMember, int64_t>) {
      Settings.WriteRegInt(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    } else {
      Settings.WriteRegString(AppBaseKey, SettingsVersion, Name, Member, AppUser);
    }
  });
}

namespace {

template <typename TPlace, typename TVisit>
void VisitExtraFormPlace(int Slot, TPlace& Place, TVisit&& Visit) {
  // Decimal slot numbers: slot 3 gives "ExtraFormLeft3".
  const std::string Number = std::to_string(Slot);
  Visit("ExtraFormLeft" + Number, Place.Left);
  Visit("ExtraFormTop" + Number, Place.Top);
  Visit("ExtraFormWidth" + Number, Place.Width);
  Visit("ExtraFormHeight" + Number, Place.Height);
}

}  // namespace

void ReadExtraFormPlaces(const TLayeredSettings& Settings, TExtraFormPlaces& Places) {
  for (int Slot = 0; Slot < ExtraFormSlots; ++Slot) {
    // Each place's current value is the default.
    VisitExtraFormPlace(Slot, Places[static_cast<size_t>(Slot)], [&](const std::string& Name, int64_t& Value) {
      Value = Settings.ReadRegInt(AppBaseKey, SettingsVersion, Name, Value, AppUser);
    });
  }
}

void WriteExtraFormPlace(TLayeredSettings& Settings, int Slot, const TExtraFormPlace& Place) {
  // A slot outside 0 to ExtraFormSlots - 1 is ignored without a write.
  if (Slot < 0 || Slot >= ExtraFormSlots) return;
  VisitExtraFormPlace(Slot, Place, [&](const std::string& Name, int64_t Value) {
    Settings.WriteRegInt(AppBaseKey, SettingsVersion, Name, Value, AppUser);
  });
}

bool ReadHeavenOrHell(const TLayeredSettings& Settings) {
  // Defaults to false when no candidate key holds the value.
  return Settings.ReadRegBool(GlobalsBaseKey, SettingsVersion, "bHeavenOrHell", false, GlobalsUser);
}

std::string StartupSourceFile(const std::string& InitialFile, const std::string& Argument) {
  std::error_code Error;
  // The argument wins only when it names an existing regular file; an error from is_regular_file
  // counts as no file.
  if (!Argument.empty() && std::filesystem::is_regular_file(Argument, Error)) return Argument;
  // For example, with a missing argument and InitialFile "NEWFILE.ASM", the result is empty: open
  // nothing.
  if (InitialFile.empty() || InitialFile == "NEWFILE.ASM") return {};
  return InitialFile;
}

}  // namespace quor
