/*
 * Stores each tab's text and compilation in an array indexed by tab number minus one, compiles
 * texts with one shared reader and the current symbols and escape option, and runs a tab's
 * compiled program against the machine and debug output. SetText and EraseAll store the text, then
 * compile it. CompileBreakpointTab does nothing until start-up is complete, so a text set earlier
 * stays uncompiled until a later compile such as CompileAll.
 */
#include "breakpoints/tabs.h"

#include "breakpoints/stack_machine.h"

namespace quor {

std::string_view BreakpointTabCaption(int Tab) {
  static constexpr std::array<std::string_view, BreakpointTabCount> Captions = {
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "Reads", "Writes", "Pages", "I/O In", "I/O Out"};
  // Tab numbers are 1-based, so tab 10 ("Reads") is element 9; an invalid number gets an empty
  // caption.
  return TBreakpointTabs::ValidTab(Tab) ? Captions[static_cast<size_t>(Tab - 1)] : std::string_view{};
}

TBreakpointTabs::TBreakpointTabs(const TKeywordTable& Keywords, TMachine& Machine, TDebugOutputFiles& DebugOutput)
    : Machine(Machine), DebugOutput(DebugOutput), Reader(Keywords) {}

void TBreakpointTabs::CompileBreakpointTab(int Tab) {
  if (!bStartUpComplete || !ValidTab(Tab)) return;
  TBreakpointTab& Target = Tabs[static_cast<size_t>(Tab - 1)];
  // Only the enabled flag is cleared: the previous program and report stay in place, and a run of
  // the tab yields false at once.
  if (!bEnableDataBreakpoints) {
    Target.Compiled.Program.bEnabled = false;
    return;
  }
  const TBreakpointCompileSetup Setup{Symbols.get(), bStringEscapes};
  // The program and report are replaced together; Symbols may be null, in which case no names are
  // known.
  Target.Compiled = CompileBreakpointText(Target.Text, Reader, Setup);
}

void TBreakpointTabs::CompileAll() {
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) CompileBreakpointTab(Tab);
}

void TBreakpointTabs::SetText(int Tab, std::string_view Text) {
  if (!ValidTab(Tab)) return;
  Tabs[static_cast<size_t>(Tab - 1)].Text = Text;
  CompileBreakpointTab(Tab);
}

void TBreakpointTabs::EraseAll() {
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) SetText(Tab, {});
}

bool TBreakpointTabs::RunBreakpointProgram(int Tab) {
  if (!ValidTab(Tab)) return false;
  return ExecuteBreakpointProgram(Tabs[static_cast<size_t>(Tab - 1)].Compiled.Program, Machine, DebugOutput);
}

}  // namespace quor
