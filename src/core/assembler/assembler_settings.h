#pragma once
// The assembler's settings that come from the program around it: the "Assembler options"
// check boxes and the facts a source can read through predefined symbols.
#include <cstdint>
#include <string>
#include <vector>

#include "assembler/expression_result.h"

namespace quor {

// A label defined from outside the source (quor asm -D), as if the source began with
// "Name EQU Value".
struct TLabelDefinition {
  std::string Name;
  TExpRes Value;
};

struct TAssemblerSettings {
  bool bStrictMode = false;                 // sets qoStrict
  bool bORG_Changes = false;                // sets qoCheckORG
  bool bAllowFloatingLabels = false;        // sets qoAllowFloatingLabels
  bool bSilentLeadingZero = true;           // clears qoWarnLeadingZero
  bool bExecutingChecks = false;            // clears qoWarnFlow
  bool bStringIndexFromZero = false;        // sets qoStringIndexFromZero
  bool bLogicOperatorHighPriority = true;   // sets qoLogicOperatorsHighPri to the marker
  bool bSupportStringEscapes = false;       // sets qoSupportStringEscapes
  bool bWarnStatementAfterOperand = false;  // sets qoWarnStatementAfterOperand
  bool bReportEveryPass = false;            // "Show reports on every pass"
  bool bDetailedReports = false;            // "Detailed Reports"
  bool bHeavenOrHell = false;               // the developer setting
  bool bReplayItems = true;                 // later passes replay the items lexed in the first
  std::string ProgramDirectory;             // the folder holding the program file
  // The interface processes its events (and sees an abort) every this many statements;
  // fewer bound a run-away source sooner (the fuzz targets).
  int32_t StatementsPerEventCheck = 100000;
  // Defined at the start of every pass, after the predefined symbols; one per name.
  std::vector<TLabelDefinition> Definitions;
};

// The value the logical-operator check box stores, so a final report can tell it from a
// value the source assigned.
inline constexpr int32_t LogicHighPriorityMarker = 0xAAAAAAF;

}  // namespace quor
