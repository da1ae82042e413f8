// Statements replayed from an earlier pass (see statement_cache.h). A statement is recorded
// when nothing but its own items decided what it planted: every expression was a lone number
// or string read under no setting, and it read no symbol, no location counter, no direct page
// and made no report. Replaying it does what the pass did: a data list's flow check, the
// size-table entry, the location counter and the flow, then reading goes on where the operand
// ended.
#include "assembler/assembler.h"

namespace quor {

void TAssembler::InstructionStatement(const isa::TInstruction& Instruction) {
  RecordedStatement(Instruction.Token, false, [&] { EncodeInstruction(Instruction); });
}

void TAssembler::DataStatement(TToken Keyword) {
  RecordedStatement(Keyword, true, [&] { DataListStatement(Keyword); });
}

template <typename TBody>
void TAssembler::RecordedStatement(TToken Keyword, bool bDataList, TBody Body) {
  if (!MayRecordStatement()) {
    Body();
    return;
  }
  const TLexPos& Lex = Lexer.Lex;
  const TStatementRecord* Record = Statements.Find(Lex.cSourceListPos, Lex.Line, Lex.LPos, Keyword,
                                                   Processor.KeywordTable().Generation());
  if (Record && ReplayStatement(*Record)) return;
  RunAndRecord(Keyword, bDataList, Body);
}

// A pass that plants nothing, outside macro expansions (whose items are substituted), with
// the keyword just taken and no expression open.
bool TAssembler::MayRecordStatement() const {
  const TLexPos& Lex = Lexer.Lex;
  return !bOutputPass && Lexer.ReplayingItems() && !Lexer.InMacroExpansion() && !Lex.SValid &&
         Lexer.MultiLineDepth == 0 && Lex.LPos <= TStatementCache::MaxPosition;
}

// False, having changed nothing, when the statement would not plant as the record says: the
// location counter runs out of its segment, a structure is open, or the size table holds
// another size now.
bool TAssembler::ReplayStatement(const TStatementRecord& Record) {
  TSegmentEntry& Segment = CurrentSegment();
  const int64_t First = int64_t{Segment.PC} + Segment.Disp;
  if (!Structures.StructStack.empty() || First < Segment.Start ||
      First + Record.Length > int64_t{Segment.Start} + Segment.Length) {
    return false;
  }
  if (Record.Has(sfSizeEntry)) {
    if (SizeCursor >= LastSizeEntry || TableSizeFor(Record.ProposedSize) != Record.TableSize) return false;
    SizeThroughTable(Record.ProposedSize);
  }
  if (Record.Has(sfDataList)) {
    bDotSeen = false;
    FlowCheck();
    Lexer.bQuoteIsNumber = true;
  }
  Segment.ItemPC = Segment.PC + Record.ItemOffset;
  Segment.PC += Record.Length;
  Segment.bFlowOn = Record.Has(sfFlowOn);
  if (Record.Has(sfTerminator)) {
    Lexer.TermLine = Lexer.Lex.Line;
    Lexer.TermPos = Record.TermPos;
    Lexer.TermSrc = Lexer.Lex.cSourceListPos;
  }
  Lexer.ResumeAt(Record.Resume);
  if (Record.Has(sfLookAhead)) Lexer.LookItem();
  return true;
}

template <typename TBody>
void TAssembler::RunAndRecord(TToken Keyword, bool bDataList, TBody Body) {
  const TLexPos& Lex = Lexer.Lex;
  const int32_t Slot = Lex.cSourceListPos;
  const int32_t Line = Lex.Line;
  const int32_t OperandStart = Lex.LPos;
  const int32_t SegmentNumber = Lex.pCurrSegment;
  const int32_t StartPC = CurrentSegment().PC;
  const uint32_t DependentReads = Lexer.SettingDependentReads();
  // Whether the operand reads a "," shows in the note of the last one, cleared for the while.
  const int32_t TermLine = Lexer.TermLine, TermPos = Lexer.TermPos, TermSrc = Lexer.TermSrc;
  Lexer.TermLine = -1;
  bStatementReads = false;
  StatementSizeRequests = 0;

  Body();

  const bool bTerminator = Lexer.TermLine != -1;
  if (!bTerminator) {
    Lexer.TermLine = TermLine;
    Lexer.TermPos = TermPos;
    Lexer.TermSrc = TermSrc;
  }
  if (bStatementReads || StatementSizeRequests > 1 || Lexer.SettingDependentReads() != DependentReads) return;
  if (bAbort || bEndPass || Lex.pCurrSegment != SegmentNumber || Lex.cSourceListPos != Slot ||
      Lexer.InMacroExpansion() || Lexer.MultiLineDepth != 0) {
    return;
  }
  const TSegmentEntry& Segment = CurrentSegment();
  const int32_t Length = Segment.PC - StartPC;
  const int32_t ItemOffset = Segment.ItemPC - StartPC;
  // A statement that plants nothing leaves the flow as it was: not recorded.
  if (Length <= 0 || Length > 0xFF || ItemOffset < 0 || ItemOffset > Length) return;

  TStatementRecord Record;
  Record.OperandStart = static_cast<uint16_t>(OperandStart);
  Record.Token = Keyword;
  Record.Length = static_cast<uint8_t>(Length);
  Record.ItemOffset = static_cast<uint8_t>(ItemOffset);
  if (bDataList) Record.Flags |= sfDataList;
  // Where reading goes on: at the item looked at but not taken, which is read again, or after
  // the last item taken. Either lies in the statement's line.
  int32_t Resume = 0;
  if (Lex.SValid) {
    if (Lex.LastLine != Line || Lex.LastSource != Slot) return;
    Resume = Lex.LastLPos;
    Record.Flags |= sfLookAhead;
  } else {
    if (Lex.Line != Line || Lex.Item == I_EOL || Lex.Item == I_Null) return;
    Resume = Lex.LPos;
  }
  if (Resume > TStatementCache::MaxPosition) return;
  Record.Resume = static_cast<uint16_t>(Resume);
  if (Segment.bFlowOn) Record.Flags |= sfFlowOn;
  if (StatementSizeRequests == 1) {
    Record.Flags |= sfSizeEntry;
    Record.ProposedSize = LastProposedSize;
    Record.TableSize = LastTableSize;
  }
  if (bTerminator) {
    if (Lexer.TermLine != Line || Lexer.TermSrc != Slot || Lexer.TermPos > TStatementCache::MaxPosition) return;
    Record.Flags |= sfTerminator;
    Record.TermPos = static_cast<uint16_t>(Lexer.TermPos);
  }
  const TSourceLines* Lines = Lexer.Source(Slot);
  if (!Lines) return;
  Statements.Store(Slot, Line, Lines->size(), Record);
}

}  // namespace quor
