// Where bytes go: PlantByte, the flow check, and ORG, ALIGN, PAGE, DISP, END, SEGMENT, DP.
#include "assembler/assembler.h"
#include "common/text.h"

namespace quor {

void TAssembler::PlantByte(uint8_t Value, bool bCode, bool bFlowOn, bool bWritable) {
  // Planting inside a structure definition is refused outright: the byte goes nowhere and PC does
  // not move.
  if (!Structures.StructStack.empty()) {
    AddError(msgPlantInStructure);
    return;
  }
  TSegmentEntry& Segment = CurrentSegment();
  // The byte lands at PC plus the displacement. The sum is taken in 64 bits so that it cannot
  // overflow before the range tests.
  const int64_t Address = int64_t{Segment.PC} + Segment.Disp;
  const bool bInSegment = Address >= Segment.Start && Address < int64_t{Segment.Start} + Segment.Length;
  // Only the output pass writes the image. Earlier passes only advance PC, which is what sizing
  // needs.
  if (bOutputPass && bInSegment && Address <= TMemoryImage::CellCount - 1) {
    const uint32_t Cell = TMemoryImage::CellIndex(Address);
    Memory.Value[Cell] = Value;
    uint8_t& Flags = Memory.Flags[Cell];
    // The code, profile and writable flags are replaced for each new byte. Readable is always set,
    // and any other flags of the cell are kept.
    Flags = static_cast<uint8_t>((Flags & ~(mfCode | mfProfile | mfWritable)) | mfReadable |
                                 (bCode ? mfCode : 0) | (bProfileState ? mfProfile : 0) |
                                 (bWritable ? mfWritable : 0));
    // A byte planted by a macro belongs to the line that invoked the outermost expansion.
    if (Lexer.Lex.pActiveMacro > 0) {
      // Entry 1 of the macro stack is the outermost expansion, so nested macros still point at the
      // line the user wrote.
      Memory.SourceIndex[Cell] = Lexer.MacroStack[1].InvocationSrc;
      Memory.Line[Cell] = Lexer.MacroStack[1].InvocationLine;
    } else {
      Memory.SourceIndex[Cell] = Lexer.Lex.cSourceListPos;
      Memory.Line[Cell] = StatStartLine;
    }
  }
  // An out-of-segment byte is reported in every pass, and PC still advances so that the addresses
  // that follow keep their layout.
  if (!bInSegment) AddError(msgAddressError);
  ++Segment.PC;
  // Remembers whether execution may run on past this byte. The next FlowCheck in this segment
  // reads it.
  Segment.bFlowOn = bFlowOn;
}

void TAssembler::PlantEachByte(const uint8_t* Values, int Count, bool bCode, bool bFlowOn, bool bWritable) {
  for (int i = 0; i < Count; ++i) PlantByte(Values[i], bCode, bFlowOn, bWritable);
}

void TAssembler::FlowCheck() {
  TSegmentEntry& Segment = CurrentSegment();
  // Warns only when the bytes planted last left flow on. Clearing the flag afterwards means one
  // warning per such place.
  if (Segment.bFlowOn && Option(ovWarnFlow) != 0) {
    AddWarning(StatStartLine, " - this creates data or space that could be executed. (Use noflow?)");
  }
  Segment.bFlowOn = false;
}

// The location counter must stay inside the current segment.
bool TAssembler::CheckPlacementRange() {
  const TSegmentEntry& Segment = CurrentSegment();
  // Only PC is tested here, not PC plus the displacement that PlantByte uses.
  if (Segment.PC >= 0 && int64_t{Segment.PC} >= Segment.Start &&
      int64_t{Segment.PC} < int64_t{Segment.Start} + Segment.Length) {
    return true;
  }
  AddError(msgAddressError);
  return false;
}

void TAssembler::OrgStatement() {
  bDotSeen = false;
  const int32_t Address = Get_IntExpr();
  TSegmentEntry& Segment = CurrentSegment();
  // A note and a flow check are given only when the output pass actually moves PC, so the earlier
  // passes stay silent.
  if (bOutputPass && Address != Segment.PC) {
    FlowCheck();
    if (Option(ovCheckORG) != 0) {
      AddNote(StatStartLine, "PC moved from " + HexText(static_cast<uint32_t>(Segment.PC), 4) + " to " +
                                 HexText(static_cast<uint32_t>(Address), 4));
    }
  }
  Segment.PC = Address;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    // Without a comma, the displacement of the segment is kept as it was.
    Segment.Disp = Get_IntExpr();
  }
  CheckPlacementRange();
}

void TAssembler::AlignStatement() {
  const int32_t Boundary = Get_IntExpr();
  FlowCheck();
  TSegmentEntry& Segment = CurrentSegment();
  if (Boundary > 0) {
    // With PC 0x1003 and Boundary 16, this gives (0x1003 + 15) / 16 * 16 = 0x1010; an aligned PC
    // stays where it is. A boundary of 0 or less leaves PC unchanged, which avoids a division by
    // zero.
    const int64_t Rounded = (int64_t{Segment.PC} + Boundary - 1) / Boundary * Boundary;
    Segment.PC = static_cast<int32_t>(Rounded);
  }
  CheckPlacementRange();
}

void TAssembler::PageStatement() {
  FlowCheck();
  TSegmentEntry& Segment = CurrentSegment();
  // PC always moves on to the next page, even from a page start: both 0x1234 and 0x1200 become
  // 0x1300.
  Segment.PC = (Segment.PC | 0xFF) + 1;
  CheckPlacementRange();
}

// END [address]: the address is where the emulator starts; the current source ends here.
void TAssembler::EndStatement() {
  Lexer.LookItem();
  // The address is optional. The pass ends either way.
  if (Lexer.Lex.Item != I_EOL && Lexer.Lex.Item != I_Null) {
    EmulatorStart.EndAddress = Get_IntExpr();
    EmulatorStart.bEndAddressSet = true;
  }
  bEndPass = true;
}

// SEGMENT name = start, length defines a segment; SEGMENT name selects one.
void TAssembler::SegmentStatement() {
  Lexer.LookItem();
  if (Lexer.Lex.Item != I_Ident) {
    AddFatalError(msgSegmentFatal);
    return;
  }
  Lexer.GetItem();
  const std::string Name(Lexer.ItemText());
  TRec* Symbol = SymbolTable->FindSymbol(Name, true);
  Lexer.LookItem();
  const bool bDefinition = Lexer.IsChar("=") || Lexer.IsChar(":=");
  if (!bDefinition) {
    if (!Symbol || Symbol->Mode != VarType::Segment) {
      AddFatalError(msgSegmentFatal);
      return;
    }
    // Selecting a segment keeps its current PC; only its number is stored.
    Lexer.Lex.pCurrSegment = Symbol->IntValue;
    return;
  }
  Lexer.GetItem();
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  int32_t Number = 0;
  if (Symbol && Symbol->Mode == VarType::Segment) {
    // In a later pass the same symbol is met again: it keeps its number, and its entry is reset
    // below. Any other defined symbol of that name is an error.
    Number = Symbol->IntValue;  // met again in a later pass: start over
  } else if (Symbol && Symbol->Mode != VarType::Undef) {
    AddError(msgSyntaxError);
    return;
  } else if (SegCount + 1 >= SegmentCount) {
    AddError(msgOutOfResources);
    return;
  } else {
    Number = ++SegCount;
    Symbol = Declare({}, Name);
    Symbol->Mode = VarType::Segment;
    Symbol->IntValue = Number;
    Symbol->LastPass = nPass;
  }
  TSegmentEntry& Segment = Segments[Number];
  // The whole entry is rebuilt from Start and Length. Defining a segment does not select it.
  Segment = TSegmentEntry{static_cast<uint32_t>(Start), static_cast<uint32_t>(Length), Start, Start, Start, 0, false};
}

void TAssembler::DirectPageStatement() {
  bDotSeen = false;
  // Takes the page number and shifts it into the high byte: 0x12 gives 0x1200. The shift is done
  // unsigned.
  DPPage = static_cast<int32_t>(static_cast<uint32_t>(Get_IntExpr()) << 8);
}

}  // namespace quor
