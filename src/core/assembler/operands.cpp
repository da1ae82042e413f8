// Operands of the instructions: immediate, direct, extended, every indexed form and the
// bracketed (indirect) forms.
#include <algorithm>

#include "assembler/assembler.h"

namespace quor {

namespace {

using isa::TIndexedForm;
using isa::TIndexRegister;

// The index register an item names (X, Y, U, S), or -1.
int IndexRegisterOf(const TLexPos& Lex) {
  const isa::TRegister* Register = Lex.Item == I_TokenN ? isa::FindRegister(Lex.ITokVal) : nullptr;
  return Register ? Register->IndexRegister : -1;
}

constexpr uint8_t Indexed(TIndexedForm Form, int Index, bool bBracket) {
  return isa::IndexedPostbyte(Form, static_cast<TIndexRegister>(Index), bBracket);
}

// The accumulator offsets A,R B,R D,R and the 6309's E,R F,R W,R.
int AccumulatorFormOf(TToken Token) {
  switch (Token) {
    case tA: return isa::ifAccumulatorA;
    case tB: return isa::ifAccumulatorB;
    case tD: return isa::ifAccumulatorD;
    case tE: return isa::ifAccumulatorE;
    case tF: return isa::ifAccumulatorF;
    case tW: return isa::ifAccumulatorW;
    default: return -1;
  }
}

}  // namespace

// Sizing through the size table: the size chosen in an earlier pass is kept when sizes may
// only grow, and any change (or a table entry that now belongs to another statement) means
// another pass is needed.
int TAssembler::SizeThroughTable(int Proposed) {
  if (SizeCursor >= LastSizeEntry) {
    SizeCursor = LastSizeEntry;
    if (bReportsOn) MarkLine(Lexer.Lex.cSourceListPos, StatStartLine, "too many branches to keep track!", 'W');
  }
  TSizeEntry& Entry = SizeTable[SizeCursor];
  const int Size = TableSizeFor(Proposed);
  if (Size != Entry.Size || Entry.Stamp != StatementStamp) bSizeChanged = true;
  Entry.Size = static_cast<uint8_t>(Size);
  Entry.Stamp = StatementStamp;
  if (SizeCursor < LastSizeEntry) ++SizeCursor;
  ++StatementSizeRequests;
  LastProposedSize = static_cast<uint8_t>(Proposed);
  LastTableSize = static_cast<uint8_t>(Size);
  SizeEntriesUsed = std::max(SizeEntriesUsed, SizeCursor);
  return Size;
}

// Forms without an indirect variant: false, with the message, inside brackets.
bool TAssembler::NotInBrackets(bool bBracket) {
  if (bBracket) AddError(msgIllegalAddressingMode);
  return !bBracket;
}

// After ",R": R++ and R+ (auto-increment), or R alone.
bool TAssembler::FinishRegisterIndexed(int32_t Index, bool bBracket, TOperand& Operand) {
  Lexer.LookItem();
  if (Lexer.IsChar("++")) {
    Lexer.GetItem();
    Operand.Postbyte = Indexed(isa::ifPostIncrement2, Index, bBracket);
    return true;
  }
  if (Lexer.IsChar("+")) {
    Lexer.GetItem();
    if (!NotInBrackets(bBracket)) return false;
    Operand.Postbyte = Indexed(isa::ifPostIncrement, Index, false);
    return true;
  }
  Operand.Postbyte = Indexed(isa::ifNoOffset, Index, bBracket);
  return true;
}

bool TAssembler::ParseOperand(int ImmediateWidth, int OpcodeLength, TOperand& Operand) {
  Operand = TOperand{};
  Lexer.LookItem();
  if (!Lexer.IsChar("[")) return ParseOperandIn(ImmediateWidth, OpcodeLength, false, Operand);
  Lexer.GetItem();
  if (!ParseOperandIn(ImmediateWidth, OpcodeLength, true, Operand)) return false;
  Lexer.LookItem();
  if (!Lexer.IsChar("]")) {
    AddError(msgMissingCloseBracket);
    return false;
  }
  Lexer.GetItem();
  if (Operand.Mode == TOperandMode::Extended) {
    Operand.Mode = TOperandMode::ExtendedIndirect;
    Operand.Postbyte = isa::IndexedPostbyte(isa::ifExtendedIndirect, isa::irX, true);
    return true;
  }
  if (Operand.Mode != TOperandMode::Indexed) {
    AddError(msgIllegalAddressingMode);
    return false;
  }
  return true;
}

bool TAssembler::ParseOperandIn(int ImmediateWidth, int OpcodeLength, bool bBracket, TOperand& Operand) {
  Lexer.LookItem();
  const TLexPos& Lex = Lexer.Lex;
  if (Lexer.IsChar(">") || Lexer.IsChar("<")) {
    const bool bLong = Lexer.IsChar(">");
    Lexer.GetItem();
    Operand.Value = Get_IntExpr();
    // An extension: before an indexed or PC-relative offset, < and > force its width.
    Lexer.LookItem();
    if (Lexer.IsChar(",")) {
      Lexer.GetItem();
      return ParseOffsetIndexed(Operand.Value, OpcodeLength, bBracket, Operand, bLong ? 16 : 8);
    }
    if (bLong) {
      Operand.Mode = TOperandMode::Extended;
      Operand.SetBytes(static_cast<uint32_t>(Operand.Value), 2);
      return true;
    }
    if (!NotInBrackets(bBracket)) return false;
    if (!IsDirectPageAddress(Operand.Value)) AddError(msgAddressError);  // still encoded
    Operand.Mode = TOperandMode::Direct;
    Operand.SetBytes(static_cast<uint32_t>(Operand.Value), 1);
    return true;
  }
  if (Lexer.IsChar("#")) {
    Lexer.GetItem();
    if (!NotInBrackets(bBracket)) return false;
    Operand.Mode = TOperandMode::Immediate;
    switch (ImmediateWidth) {
      case 16:
        Operand.Value = Get_IntExpr_Word();
        Operand.SetBytes(static_cast<uint32_t>(Operand.Value), 2);
        break;
      case 32:
        Operand.Value = Get_IntExpr();
        Operand.SetBytes(static_cast<uint32_t>(Operand.Value), 4);
        break;
      default:
        Operand.Value = Get_IntExpr_Byte();
        Operand.SetBytes(static_cast<uint32_t>(Operand.Value), 1);
        break;
    }
    return true;
  }
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    return ParseIndexRegisterForms(bBracket, Operand);
  }
  // An accumulator offset.
  if (Lex.Item == I_TokenN) {
    const int Accumulator = AccumulatorFormOf(Lex.ITokVal);
    if (Accumulator >= 0) {
      Lexer.GetItem();
      if (!ExpectChar(",")) return false;
      Lexer.LookItem();
      const int Index = IndexRegisterOf(Lexer.Lex);
      if (Index < 0) {
        AddError(msgIllegalAddressingMode);
        return false;
      }
      Lexer.GetItem();
      Operand.Mode = TOperandMode::Indexed;
      Operand.Postbyte = Indexed(static_cast<TIndexedForm>(Accumulator), Index, bBracket);
      return true;
    }
  }
  const int32_t Value = Get_IntExpr();
  Operand.Value = Value;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    return ParseOffsetIndexed(Value, OpcodeLength, bBracket, Operand);
  }
  if (bBracket || !IsDirectPageAddress(Value)) {
    Operand.Mode = TOperandMode::Extended;
    Operand.SetBytes(static_cast<uint32_t>(Value), 2);
  } else {
    Operand.Mode = TOperandMode::Direct;
    Operand.SetBytes(static_cast<uint32_t>(Value), 1);
  }
  return true;
}

// The forms with nothing before the comma: ,R ,R+ ,R++ ,-R ,--R and the 6309's ,W ,W++ ,--W.
bool TAssembler::ParseIndexRegisterForms(bool bBracket, TOperand& Operand) {
  Operand.Mode = TOperandMode::Indexed;
  Lexer.LookItem();
  const bool bDoubleDecrement = Lexer.IsChar("--");
  const bool bDecrement = Lexer.IsChar("-");
  if (bDoubleDecrement || bDecrement) Lexer.GetItem();
  Lexer.LookItem();
  const TToken Register = Lexer.Lex.Item == I_TokenN ? Lexer.Lex.ITokVal : tNil;
  const int Index = IndexRegisterOf(Lexer.Lex);
  if (Register == tW) {
    Lexer.GetItem();
    if (bDecrement) {
      AddError(msgSyntaxError);
      return false;
    }
    if (bDoubleDecrement) {
      Operand.Postbyte = bBracket ? isa::wpPreDecrement2Indirect : isa::wpPreDecrement2;
      return true;
    }
    Lexer.LookItem();
    if (Lexer.IsChar("++")) {
      Lexer.GetItem();
      Operand.Postbyte = bBracket ? isa::wpPostIncrement2Indirect : isa::wpPostIncrement2;
      return true;
    }
    Operand.Postbyte = bBracket ? isa::wpNoOffsetIndirect : isa::wpNoOffset;
    return true;
  }
  if (Index < 0) {
    AddError(bDoubleDecrement ? msgSyntaxError : msgIllegalAddressingMode);
    return false;
  }
  Lexer.GetItem();
  if (bDoubleDecrement) {
    Operand.Postbyte = Indexed(isa::ifPreDecrement2, Index, bBracket);
    return true;
  }
  if (bDecrement) {
    if (!NotInBrackets(bBracket)) return false;
    Operand.Postbyte = Indexed(isa::ifPreDecrement, Index, false);
    return true;
  }
  return FinishRegisterIndexed(Index, bBracket, Operand);
}

// A forced 8-bit offset that does not fit: "Range Error" once the values are final (earlier
// passes may still hold forward references).
bool TAssembler::ForcedOffsetFits(int ForcedSize, int32_t Offset) {
  if (ForcedSize != 8 || (Offset >= -128 && Offset <= 127)) return true;
  if (bOutputPass) AddError(msgRangeError);
  return !bOutputPass;
}

// An offset then ",R": constant offsets of 0, 5, 8 or 16 bits, PC offsets, PC-relative
// addresses, and the 6309's 16-bit offset from W. ForcedSize (8 or 16, from < or >) replaces
// the chosen size.
bool TAssembler::ParseOffsetIndexed(int32_t Offset, int OpcodeLength, bool bBracket, TOperand& Operand,
                                    int ForcedSize) {
  Operand.Mode = TOperandMode::Indexed;
  Lexer.LookItem();
  if (Offset == 0 && ForcedSize == 0 && (Lexer.IsChar("--") || Lexer.IsChar("-"))) {
    return ParseIndexRegisterForms(bBracket, Operand);
  }
  const TToken Register = Lexer.Lex.Item == I_TokenN ? Lexer.Lex.ITokVal : tNil;
  const int Index = IndexRegisterOf(Lexer.Lex);
  if (Register == tW) {
    Lexer.GetItem();
    if (ForcedSize == 8) {  // W offsets are always 16 bits
      AddError(msgIllegalAddressingMode);
      return false;
    }
    Operand.Postbyte = bBracket ? isa::wpOffset16Indirect : isa::wpOffset16;
    Operand.SetBytes(static_cast<uint32_t>(Offset), 2);
    return true;
  }
  if (Index >= 0) {
    Lexer.GetItem();
    Lexer.LookItem();
    if (Offset == 0 && ForcedSize == 0 && (Lexer.IsChar("++") || Lexer.IsChar("+"))) {
      return FinishRegisterIndexed(Index, bBracket, Operand);
    }
    // Offsets from 32768 to 65535 are addresses used as offsets: 16 bits, taken modulo 65536.
    if (Offset < -32768 || Offset > 65535) {
      AddError(msgSyntaxError);
      return false;
    }
    const int32_t Signed = Offset;
    int Size = Signed == 0 ? 0 : (Signed >= -16 && Signed <= 15) ? 5 : (Signed >= -128 && Signed <= 127) ? 8 : 16;
    if (bBracket && Size == 5) Size = 8;
    if (ForcedSize != 0) {
      if (!ForcedOffsetFits(ForcedSize, Signed)) return false;
      Size = ForcedSize;
    } else {
      Size = SizeThroughTable(Size);
    }
    switch (Size) {
      case 0: Operand.Postbyte = Indexed(isa::ifNoOffset, Index, bBracket); break;
      case 5: Operand.Postbyte = isa::Offset5Postbyte(static_cast<TIndexRegister>(Index), Signed); break;
      case 8:
        Operand.Postbyte = Indexed(isa::ifOffset8, Index, bBracket);
        Operand.SetBytes(static_cast<uint32_t>(Signed), 1);
        break;
      default:
        Operand.Postbyte = Indexed(isa::ifOffset16, Index, bBracket);
        Operand.SetBytes(static_cast<uint32_t>(Signed), 2);
        break;
    }
    return true;
  }
  if (Register == tPC || Register == tPCR) {
    bStatementReads = true;  // the distance depends on where the statement is
    Lexer.GetItem();
    const int32_t Distance = Register == tPC ? Offset : Offset - (CurrentSegment().LinePC + OpcodeLength + 2);
    if (!ForcedOffsetFits(ForcedSize, Distance)) return false;
    const int Size = ForcedSize != 0 ? ForcedSize : SizeThroughTable((Distance >= -128 && Distance <= 127) ? 8 : 16);
    if (Size == 8) {
      Operand.Postbyte = Indexed(isa::ifPCRelative8, isa::irX, bBracket);
      Operand.SetBytes(static_cast<uint32_t>(Distance), 1);
    } else {
      // The long form is one byte longer, so a PC-relative distance shrinks by one.
      Operand.Postbyte = Indexed(isa::ifPCRelative16, isa::irX, bBracket);
      Operand.SetBytes(static_cast<uint32_t>(Register == tPCR ? Distance - 1 : Distance), 2);
    }
    return true;
  }
  AddError(msgSyntaxError);
  return false;
}

}  // namespace quor
