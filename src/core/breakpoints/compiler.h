#pragma once
// The compiler of the breakpoint language: a tab's text becomes a program for the stack
// machine, with the report the tab shows under it (the listing, or the errors followed by
// every item of the text).
#include <string>
#include <string_view>
#include <vector>

#include "assembler/symbols.h"
#include "breakpoints/program.h"
#include "breakpoints/text_reader.h"

namespace quor {

struct TBreakpointCompileSetup {
  const TSymbolTable* Symbols = nullptr;  // the last assembly's symbols; none: no names are known
  bool bStringEscapes = false;
};

struct TBreakpointCompilation {
  TBreakpointProgram Program;
  std::vector<std::string> Report;
  int nErrors = 0;        // errors reported, including those that leave the program enabled
  bool bTooLong = false;  // the program did not fit in MaxBreakpointInstructions
};

// The error texts of the report.
inline constexpr std::string_view SyntaxErrorText = "Syntax_Error";
inline constexpr std::string_view NotEnoughParametersText = "Not enough parameters";
inline constexpr std::string_view AssignmentText = "Assignment";

// Reads Text with Reader (which brings the keyword table).
TBreakpointCompilation CompileBreakpointText(std::string_view Text, TBreakpointTextReader& Reader,
                                             const TBreakpointCompileSetup& Setup);

}  // namespace quor
