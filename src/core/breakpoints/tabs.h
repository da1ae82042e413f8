#pragma once
// The fourteen breakpoint tabs: "1" to "9", whose programs run when an instruction starts
// at an address marked with that tab, and "Reads", "Writes", "Pages", "I/O In" and
// "I/O Out". Each tab keeps its text, its compiled program and the report shown under it;
// the text is compiled whenever it changes.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/keyword_table.h"
#include "assembler/symbols.h"
#include "breakpoints/compiler.h"
#include "emulator/breakpoint_programs.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"

namespace quor {

inline constexpr int BreakpointTabCount = 14;

// The caption of tab 1-14 ("1" ... "9", "Reads", "Writes", "Pages", "I/O In", "I/O Out").
std::string_view BreakpointTabCaption(int Tab);

struct TBreakpointTab {
  std::string Text;
  TBreakpointCompilation Compiled;  // the program and the report
};

class TBreakpointTabs final : public TBreakpointPrograms {
 public:
  // Keywords come from the assembler's table.
  TBreakpointTabs(const TKeywordTable& Keywords, TMachine& Machine, TDebugOutputFiles& DebugOutput);

  // The symbols the names of the texts are looked up in from now on: the last assembly's,
  // which the owner hands over after each assembly (none: no names are known). Nothing is
  // compiled again.
  void SetSymbols(std::shared_ptr<const TSymbolTable> LastSymbols) { Symbols = std::move(LastSymbols); }

  // Compiles tab 1-14 from its text; nothing happens before start-up is complete or for
  // another number. With data breakpoints disabled the tab is only disabled.
  void CompileBreakpointTab(int Tab);
  // Tabs 1 to 14 in order (the debug output files are the caller's to reopen first).
  void CompileAll();
  // A new text for tab 1-14 (any other number does nothing), compiled at once.
  void SetText(int Tab, std::string_view Text);
  // "Erase All": every tab's text emptied, each compiled.
  void EraseAll();

  bool RunBreakpointProgram(int Tab) override;

  const TBreakpointTab& Tab(int n) const { return Tabs[static_cast<size_t>(n - 1)]; }
  static bool ValidTab(int n) { return n >= 1 && n <= BreakpointTabCount; }

  // "Enable Data Breakpoints": with it clear every compiled tab is disabled.
  bool bEnableDataBreakpoints = true;
  // Nothing is compiled before the program around the workspace has finished starting up;
  // the command line and the tests have nothing to wait for.
  bool bStartUpComplete = true;
  // Strings in the texts take escape sequences: the last assembly's option, which the
  // owner passes on after each assembly.
  bool bStringEscapes = false;

 private:
  std::shared_ptr<const TSymbolTable> Symbols;
  TMachine& Machine;
  TDebugOutputFiles& DebugOutput;
  std::array<TBreakpointTab, BreakpointTabCount> Tabs;
  TBreakpointTextReader Reader;
};

}  // namespace quor
