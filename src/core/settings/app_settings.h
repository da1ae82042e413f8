#pragma once
// The application's values (base "software\Brindlewick\Quorish 6809", user "App"): read once
// when the main window is created and written back when it closes. Values that no page of
// the desktop program shows yet are still carried, so that a round trip keeps them.
#include <array>
#include <cstdint>
#include <string>

#include "settings/layered_settings.h"

namespace quor {

// The rows of the target link's terminal kept with the settings.
inline constexpr int TandorTermRows = 25;

struct TAppSettings {
  // Main window geometry; a negative width means "the window's own size".
  int64_t FormLeft = -1, FormTop = -1, FormWidth = -1, FormHeight = -1;
  int64_t pcQuorHeight = -1;  // the source-tab area; negative: the window's own split
  std::string InitialFile = "NEWFILE.ASM";
  std::string InitialVelkaFile = "NEWFILE.DEF";
  // Assembler options.
  bool bORG_Changes = false;
  bool bSilentLeadingZero = true;
  bool bEnableVelka = false;
  bool bExecutingChecks = false;
  bool bAllowFloatingLabels = false;
  std::string EditorFontName = "CourierNew";
  int64_t EditorFontSize = 10;
  bool bDetailedReports = false;
  bool bShowItems = false;
  bool bLogicOperatorHighPriority = true;
  bool bStrictMode = false;
  bool bStringIndexFromZero = false;
  bool bShowCodeFlags = false;
  bool bSupportStringEscapes = false;
  bool bUseEditorFontInMemoryPanels = false;
  int64_t HexPanelLHS_BPL = 16, HexPanelRHS_BPL = 16;
  bool HexPanelLHS_Text = true, HexPanelLHS_Address = true, HexPanelRHS_Text = true, HexPanelRHS_Address = true;
  bool AutoSave = false;
  bool bReportEveryPass = false;
  bool ShowAssemblyData = false, ShowProfileData = false;
  bool bUseTStates = true, bFollowExecution = true;
  int64_t BackupFileCount = 9;
  bool bBackupSeparateDirs = false;
  bool bEmulateTrapping = false;
  int64_t combMachineType = 0, combCPUType = 0;
  std::string mUserNotes = "You can make your own notes here...";
  bool bEnableTandor = false;
  int64_t TandorPort = 1;  // 0: the port stays closed
  // The device the port number stands for (a serial device or a pseudo-terminal's path): a
  // port is named, not numbered, outside the registry's platform.
  std::string TandorPortName;
  std::array<std::string, TandorTermRows> TandorTerm{};  // TandorTerm00 ..: the terminal's rows
  int64_t TandorCaretX = 0, TandorCaretY = 0;
  bool bShowCommsBytes = false, bShowAll = false;
  bool bEmulateTandor = false;
  std::string eCPM_Path = "cpm_drive.bin", eCPM_File0 = "download2.hex", eCPM_File1 = "cpm211filespkg.txt", eCPM_File2,
              eCPM_SendFilepath, eCPM_SendFilename;
  bool bReplayLocked = false;
  bool bReplayEnabled = true, bEnableDataBreakpoints = true;
  int64_t DisplayUpdateRate = 6, PhosphorPersistence = 2048;
  bool bCommentAddr = false, bPlantOffsets = false;
  std::array<std::string, 14> mDBP{"(a = 128) and (hl > 42) and (hl < 60)"};  // mDBP1 .. mDBP14
  std::array<std::string, 5> eBP_Output_FN{};                                 // eBP_Output_FN1 .. 5

  friend bool operator==(const TAppSettings&, const TAppSettings&) = default;
};

// The place of an extra memory window on the screen, slots 0 to 31 ("ExtraFormLeft0" ...).
inline constexpr int ExtraFormSlots = 32;
struct TExtraFormPlace {
  int64_t Left = 0, Top = 0, Width = 200, Height = 100;
  friend bool operator==(const TExtraFormPlace&, const TExtraFormPlace&) = default;
};
using TExtraFormPlaces = std::array<TExtraFormPlace, ExtraFormSlots>;
// Read when the memory windows' bookkeeping starts; each written for a window that exists
// when it ends.
void ReadExtraFormPlaces(const TLayeredSettings& Settings, TExtraFormPlaces& Places);
void WriteExtraFormPlace(TLayeredSettings& Settings, int Slot, const TExtraFormPlace& Place);

// Every application value; a missing or unparsable one keeps the default given in Values.
void ReadAppSettings(const TLayeredSettings& Settings, TAppSettings& Values);
void WriteAppSettings(TLayeredSettings& Settings, const TAppSettings& Values);

// The developer setting, from "software\Brindlewick\PNX Globals", user "Low Security". It is
// only ever read: another tool sets it.
bool ReadHeavenOrHell(const TLayeredSettings& Settings);

// The main source to open at start-up: a first command-line argument naming an existing file
// takes the place of InitialFile; "NEWFILE.ASM" and an empty name open nothing.
std::string StartupSourceFile(const std::string& InitialFile, const std::string& Argument);

}  // namespace quor
