// The function calls of breakpoint programs. The condition sits nArguments entries below
// the top with the arguments above it, first argument deepest; entries that were never
// pushed read 0.
#include <algorithm>

#include "breakpoints/breakpoint_run.h"
#include "common/text.h"

namespace quor {

namespace {

// A count the compiler cannot produce is held to what the stack can hold.
int ClampCount(int32_t nArguments) { return std::clamp<int32_t>(nArguments, 0, TEvaluationStack::SlotCount); }

}  // namespace

bool TBreakpointRun::DiscardCall(int32_t nArguments) {
  Stack.Drop(ClampCount(nArguments) + 1);
  return Push(0);
}

// quorprint and quorprinthex: the values in decimal, or as at least four hexadecimal
// digits, one space apart, added to the print line.
bool TBreakpointRun::Print(int32_t nArguments, bool bHex) {
  const int n = ClampCount(nArguments);
  if (Stack.Below(n) != 0) {
    for (int Depth = n - 1; Depth >= 0; --Depth) {
      const int32_t Value = Stack.Below(Depth);
      if (!PrintLine.empty()) PrintLine += ' ';
      PrintLine += bHex ? HexText(static_cast<uint32_t>(Value), 4) : std::to_string(Value);
    }
    bPrintPending = true;
  }
  return DiscardCall(n);
}

// output_hex(condition, file, values...): replaces the pending output line, so the last
// call of a run decides what is written.
bool TBreakpointRun::OutputHex(int32_t nArguments) {
  const int n = ClampCount(nArguments);
  OutputLine.clear();
  bOutputPending = false;
  const int32_t File = n >= 1 ? Stack.Below(n - 1) : 0;
  if (Stack.Below(n) != 0 && File >= 1 && File <= TDebugOutputFiles::Count) {
    for (int Depth = n - 2; Depth >= 0; --Depth) {
      if (!OutputLine.empty()) OutputLine += ',';
      OutputLine += '$' + HexText(static_cast<uint32_t>(Stack.Below(Depth)), 4);
    }
    bOutputPending = true;
    OutputFile = File;
  }
  return DiscardCall(n);
}

// quordisplayaddr(condition, panel, address): the first address of code panel 0 or 1.
bool TBreakpointRun::DisplayAddress(int32_t nArguments) {
  const int n = ClampCount(nArguments);
  const int32_t Panel = n >= 1 ? Stack.Below(n - 1) : 0;
  const int32_t Address = n >= 2 ? Stack.Below(n - 2) : 0;
  if (Stack.Below(n) != 0 && (Panel == 0 || Panel == 1)) {
    Machine.CodePanelAddress(Panel, static_cast<uint16_t>(Address));
  }
  return DiscardCall(n);
}

}  // namespace quor
