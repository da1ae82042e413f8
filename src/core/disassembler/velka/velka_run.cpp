// The run: the two passes over the definition, its loops, and the equates that open and
// close the output.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/text.h"
#include "disassembler/velka/number_readers.h"
#include "disassembler/velka/velka.h"
#include "disassembler/velka/velka_text.h"
#include "image/memory_image.h"

namespace quor {

using velka_text::ColumnLine;
using velka_text::IsLabelName;

TVelka::TVelka(TMemoryImage& Memory, const TCPU_Type& CPU)
    : Memory(Memory), CPU(CPU), GeneratedLabels(TMemoryImage::CellCount) {}

TVelkaOutcome TVelka::VelkaRun(TVelkaHost& RunHost) {
  Host = &RunHost;
  ByteLimit = std::max<int64_t>(RunHost.ByteLimit(), 0);
  CoveredBytes = 0;
  bOverByteLimit = false;
  // The marks of every cell, the overflow cells too: a mark left there by an earlier run
  // would put a label on a line of this one.
  std::fill(Memory.LabelFlags.begin(), Memory.LabelFlags.end(), uint8_t{0});
  for (const uint32_t Address : GeneratedAddresses) GeneratedLabels[Address] = false;
  GeneratedAddresses.clear();
  bLastOutputBlank = true;
  Comments.Clear();
  Symbols.Clear();
  Displacements.ClearAll();
  Output.clear();
  TVelkaOutcome Outcome = TVelkaOutcome::voCompleted;
  for (Pass = 1; Pass <= 2; ++Pass) {
    // An empty header at address 0: the output opens with an empty line.
    if (Pass == 1) Comments.Add(0, true, "");
    StartPass();
    if (Pass == 2 && bPlantOffsets) WriteDisplacementEquates();
    if (!RunPass(RunHost)) {
      Outcome = TVelkaOutcome::voAborted;
      break;
    }
    if (bError) {
      Outcome = TVelkaOutcome::voStopped;
      break;
    }
  }
  if (Outcome == TVelkaOutcome::voCompleted) WriteClosingEquates();
  Comments.Clear();
  Host = nullptr;
  return Outcome;
}

void TVelka::StartPass() {
  Current = 0;
  bError = false;
  RangeStart = 0;
  RangeEnd = 0xFFFF;
  DirectPage = 0;
  GraphicsWidth = 1;
  cTable = 0;
  Loops.clear();
}

bool TVelka::RunPass(TVelkaHost& RunHost) {
  for (size_t cLine = 0; cLine < Definition.size() && !bError; ++cLine) {
    const std::string_view Line = Definition[cLine];
    if (Line.size() >= 2 && Line[0] == '[') {
      OpenLoop(Line, cLine);
    } else if (Line == "]") {
      CloseLoop(cLine);
    } else {
      VelkaCommand(Line);
    }
    // Events are processed after every line, the one that met the byte limit too.
    if (RunHost.ProcessEvents() || bOverByteLimit) {
      Message("ABORTED!");
      return false;
    }
  }
  return true;
}

void TVelka::OpenLoop(std::string_view Line, size_t cLine) {
  if (Loops.size() >= MaxLoopDepth) {
    bError = true;
    return;
  }
  TDefinitionReader Reader(Line);
  int32_t Count = 1;
  if (!Reader.Hex(Count)) Count = 1;
  Loops.push_back({Count, cLine});
}

void TVelka::CloseLoop(size_t& cLine) {
  if (Loops.empty()) return;  // a "]" without an open loop does nothing
  TOpenLoop& Loop = Loops.back();
  if (Loop.Count <= 1) {
    Loops.pop_back();
  } else {
    --Loop.Count;
    cLine = Loop.cLine;  // on with the line after the opening one
  }
}

void TVelka::WriteDisplacementEquates() {
  Displacements.ForEach(
      [&](const std::string& Name, int Offset) { Emit(ColumnLine(Name, "equ " + std::to_string(Offset), ";  ")); });
}

void TVelka::WriteClosingEquates() {
  for (const TDissSymbol& Symbol : Symbols.All()) {
    if (Symbol.Sort == ltData) {
      if (IsLabelName(Symbol.Name)) WriteEquate(Symbol.Name, Symbol.Val);
    } else if (Symbol.Sort == ltCode && !IsPlaced(Symbol.Val)) {
      MarkPlaced(Symbol.Val);
      std::string Label;
      AppendLabelText(Symbol.Val, Label);
      if (IsLabelName(Label)) WriteEquate(Label, Symbol.Val);
    }
  }
  // The "L" labels no line carries. An address outside the label range was written as a
  // number and needs none; one named by a data label has that label's equate above.
  std::sort(GeneratedAddresses.begin(), GeneratedAddresses.end());
  for (const uint32_t Address : GeneratedAddresses) {
    if (Address > 0xFFFF || IsPlaced(Address) || Symbols.FindValue(Address, ltData) != nullptr) continue;
    WriteEquate("L" + HexText(Address, 4), Address);
  }
}

void TVelka::WriteEquate(std::string_view Name, int64_t Value) {
  Emit(ColumnLine(Name, "equ $" + HexText(static_cast<uint32_t>(Value), 4), ";"));
}

}  // namespace quor
