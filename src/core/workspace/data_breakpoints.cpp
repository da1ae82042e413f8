// The data breakpoints of the workspace: the tabs' texts and compilation, breakpoints on
// the source lines behind addresses, and what an assembly's QUORDATABREAKPOINT statements
// ask for.
#include <algorithm>

#include "workspace/workspace.h"

namespace quor {

void TWorkspace::CompileAllBreakpointTabs() {
  DebugOutput.OpenDebugOutputFiles(DebugOutputNames);
  BreakpointTabs.CompileAll();
}

void TWorkspace::SetDataBreakpointsEnabled(bool bEnabled) {
  if (BreakpointTabs.bEnableDataBreakpoints == bEnabled) return;
  BreakpointTabs.bEnableDataBreakpoints = bEnabled;
  CompileAllBreakpointTabs();
}

void TWorkspace::SetADataBreakpointText(int Val, std::string_view S) {
  BreakpointTabs.SetText(Val, S);
}

void TWorkspace::AddADataBreakpoint(int Val, int32_t Addr) {
  if (Val < 0 || Val > 9) return;
  const uint32_t Cell = TMemoryImage::CellIndex(Addr);
  const int cSource = Memory.SourceIndex[Cell];
  if (cSource < 0) return;
  LineBreakpoints.SetNibble(cSource, Memory.Line[Cell], Val == 0 ? 0x0F : static_cast<uint8_t>(Val));
}

void TWorkspace::SetLineBreakpoint(int cSource, int32_t Line, uint8_t Nibble) {
  LineBreakpoints.SetNibble(cSource, Line, Nibble);
  if (const TLineFields* Fields = LineFields.Find(cSource, Line)) {
    uint8_t& Marks = Memory.Marks[Fields->FirstCell];
    Marks = static_cast<uint8_t>((Marks & 0xF0) | (Nibble & 0x0F));
  }
}

void TWorkspace::ApplyBreakpointDefinitions() {
  BreakpointTabs.bStringEscapes = Last.bStringEscapes;
  const std::vector<TBreakpointDefn>& Definitions = Last.BreakpointDefinitions;
  for (const TBreakpointDefn& Definition : Definitions) {
    if (Definition.bHasText) SetADataBreakpointText(Definition.ID, Definition.Text);
  }
  if (Last.bOutputPass) {
    for (const TBreakpointDefn& Definition : Definitions) {
      if (!Definition.bHasAddr) continue;
      const int64_t Length = Definition.bHasLength ? Definition.Length : 1;
      if (Length < 1) continue;
      // Every address outside $0000-$11000 shares cell $11000, so a range is walked over
      // the cells it touches rather than address by address (a length may be 2^31 - 1).
      const int64_t First = Definition.Addr;
      const int64_t Last = First + Length - 1;
      if (First < 0 || Last > TMemoryImage::LastCell) AddADataBreakpoint(Definition.ID, TMemoryImage::LastCell);
      for (int64_t Address = std::max<int64_t>(First, 0); Address <= std::min<int64_t>(Last, TMemoryImage::LastCell);
           ++Address) {
        AddADataBreakpoint(Definition.ID, static_cast<int32_t>(Address));
      }
    }
  }
  CompileAllBreakpointTabs();
  RebuildBreakpointMarks();
}

}  // namespace quor
