// What assembly records about memory besides its bytes: the MEM_ attributes, profiling and
// the timer marks.
#include <algorithm>

#include "assembler/assembler.h"

namespace quor {

// Calls Action(cell) for the cells of Start .. Start+Length-1; every address past the
// last cell (or below 0) shares that cell, which is then visited once.
template <typename TCellAction>
void TAssembler::ForEachCell(int32_t Start, int32_t Length, TCellAction Action) {
  if (Length < 1) return;
  const int64_t First = Start, Last = int64_t{Start} + Length - 1;
  const int64_t Low = std::max<int64_t>(First, 0);
  const int64_t High = std::min<int64_t>(Last, TMemoryImage::LastCell - 1);
  for (int64_t a = Low; a <= High; ++a) Action(static_cast<uint32_t>(a));
  if (First < 0 || Last >= TMemoryImage::LastCell) Action(TMemoryImage::LastCell);
}

void TAssembler::MemoryAttributeStatement(TToken Keyword) {
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  if (!bOutputPass) return;
  // The flags each directive sets and clears.
  uint8_t Set = 0, Clear = 0;
  switch (Keyword) {
    case tMEM_CODE: Set = mfCode; break;
    case tMEM_RO: Set = mfReadable; Clear = mfWritable; break;
    case tMEM_ROM: Set = mfReadable | mfROM; Clear = mfWritable; break;
    case tMEM_WO: Set = mfWritable; Clear = mfCode | mfReadable; break;
    case tMEM_VAR: Set = mfReadable | mfWritable; Clear = mfCode; break;
    case tMEM_VOID: Clear = mfCode | mfReadable | mfWritable; break;
    default: Set = mfCode | mfReadable | mfWritable; break;  // MEM_SMC
  }
  ForEachCell(Start, Length, [&](uint32_t Cell) {
    Memory.Flags[Cell] = static_cast<uint8_t>((Memory.Flags[Cell] & ~Clear) | Set);
  });
}

// PROFILE = value switches profiling of the bytes planted from now on; PROFILE start,
// length marks existing cells.
void TAssembler::ProfileStatement() {
  Lexer.LookItem();
  if (Lexer.IsChar("=")) {
    Lexer.GetItem();
    bProfileState = Get_IntExpr() != 0;
    return;
  }
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  if (!bOutputPass) return;
  ForEachCell(Start, Length, [&](uint32_t Cell) { Memory.Flags[Cell] |= mfProfile; });
}

void TAssembler::TimerMarkStatement(TToken Keyword) {
  const int32_t Timer = Get_IntExpr();
  if (!bOutputPass || (Timer != 1 && Timer != 2)) return;
  const bool bStart = Keyword == tQUORTIMERSTART;
  const uint8_t Bit = Timer == 1 ? (bStart ? 0x10 : 0x20) : (bStart ? 0x40 : 0x80);
  Memory.Marks[TMemoryImage::CellIndex(CurrentSegment().PC)] |= Bit;
}

}  // namespace quor
