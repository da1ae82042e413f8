// Instructions whose operands are registers: TFR, EXG and the 6309 register arithmetic,
// the stack instructions, the 6309 bit instructions and TFM.
#include "assembler/assembler.h"
#include "isa/instruction_table.h"

namespace quor {

using isa::TOpcode;
using isa::TRegister;

// A register of a register pair, or an expression of value 0 (the zero register).
const TRegister* TAssembler::ParsePairRegister() {
  // Looks ahead first, so the item is consumed only when it names a register; anything else is
  // parsed as an expression.
  Lexer.LookItem();
  if (Lexer.Lex.Item == I_TokenN) {
    if (const TRegister* Register = isa::FindRegister(Lexer.Lex.ITokVal)) {
      Lexer.GetItem();
      return Register;
    }
  }
  // Any expression of value 0 stands for the zero register; any other value gives null, which the
  // caller reports as a syntax error.
  return Get_IntExpr() == 0 ? &isa::ZeroRegister : nullptr;
}

void TAssembler::EncodeRegPair(TOpcode Opcode) {
  const TRegister* First = ParsePairRegister();
  // The comma and the second register are read only when the first was found.
  const TRegister* Second = First && ExpectChar(",") ? ParsePairRegister() : nullptr;
  // A negative PairNibble marks a register that has no code in a pair postbyte.
  if (!First || !Second || First->PairNibble < 0 || Second->PairNibble < 0) {
    AddError(msgSyntaxError);
    return;
  }
  // On the 6809, registers marked 6309-only are refused and both registers must have the same
  // width; otherwise neither check is made.
  if (Processor.CPU() == ct6809) {
    if (First->bOnly6309 || Second->bOnly6309) {
      AddError(msgSyntaxError);
      return;
    }
    if (First->Width != Second->Width) {
      AddError(msgMixedWidths);
      return;
    }
  }
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.Add(isa::RegisterPairPostbyte(static_cast<isa::TRegisterCode>(First->PairNibble),
                                     static_cast<isa::TRegisterCode>(Second->PairNibble)));
  PlantInstruction(Code);
}

// PSHS, PULS, PSHU, PULU: "#" mask, or a list of registers.
void TAssembler::EncodeStack(TOpcode Opcode) {
  // Each stack instruction refuses its own stack pointer in the list: S for PSHS/PULS, U for
  // PSHU/PULU.
  const bool bSystemStack = Opcode == isa::OpcodeOf(tPSHS) || Opcode == isa::OpcodeOf(tPULS);
  const TToken OwnStack = bSystemStack ? tS : tU;
  Lexer.LookItem();
  // A "#" mask is planted as given, without the register checks below.
  if (Lexer.IsChar("#")) {
    Lexer.GetItem();
    PlantStack(Opcode, static_cast<uint8_t>(Get_IntExpr_UByte()));
    return;
  }
  uint8_t Mask = 0;
  for (;;) {
    Lexer.LookItem();
    const TRegister* Register =
        Lexer.Lex.Item == I_TokenN ? isa::FindRegister(Lexer.Lex.ITokVal) : nullptr;
    // Registers with a StackMask of 0 cannot appear in a register list.
    if (!Register || Register->StackMask == 0) {
      AddError(msgSyntaxError);
      return;
    }
    Lexer.GetItem();
    if (Register->Token == OwnStack) {
      AddError(msgRegisterNotAllowed);
      return;
    }
    // A repeated register only warns; OR-ing it again leaves the mask unchanged, so "PSHS A,A"
    // encodes like "PSHS A".
    if (Mask & Register->StackMask) AddWarning(StatStartLine, "Duplicated Register");
    Mask |= Register->StackMask;
    Lexer.LookItem();
    // The list ends at the first item after a register that is not a comma.
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
  }
  PlantStack(Opcode, Mask);
}

void TAssembler::PlantStack(TOpcode Opcode, uint8_t Mask) {
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.Add(Mask);
  PlantInstruction(Code);
}

// BAND and its relatives, LDBT, STBT: register, bit, bit, direct-page address.
void TAssembler::EncodeBitOp(TOpcode Opcode) {
  Lexer.LookItem();
  int RegisterCode = -1;
  if (Lexer.Lex.Item == I_TokenN) {
    switch (Lexer.Lex.ITokVal) {
      case tCCR: RegisterCode = isa::brCC; break;
      case tA: RegisterCode = isa::brA; break;
      case tB: RegisterCode = isa::brB; break;
      default: break;
    }
  }
  // With no CC, A or B register, nothing is planted and no error is added here.
  if (RegisterCode < 0) return;  // the line driver reports what follows
  Lexer.GetItem();
  if (!ExpectChar(",")) return;
  const int32_t SourceBit = Get_IntExpr_Bit();
  if (!ExpectChar(",")) return;
  const int32_t TargetBit = Get_IntExpr_Bit();
  if (!ExpectChar(",")) return;
  Lexer.LookItem();
  // A leading "<" is read and skipped.
  if (Lexer.IsChar("<")) Lexer.GetItem();
  const int32_t Address = Get_IntExpr();
  // The address must pass IsDirectPageAddress; only its low byte is planted below.
  if (!IsDirectPageAddress(Address)) {
    AddError(msgAddressError);
    return;
  }
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.Add(isa::BitTransferPostbyte(static_cast<isa::TBitRegister>(RegisterCode), SourceBit, TargetBit));
  Code.Add(static_cast<uint8_t>(Address));
  PlantInstruction(Code);
}

// TFM r+,r+ / r-,r- / r+,r / r,r+ with r one of D, X, Y, U, S: four opcodes from Base up.
void TAssembler::EncodeTFM(TOpcode Base) {
  struct TSide {
    const TRegister* Register = nullptr;
    char Step = 0;
  };
  // Yields a side with a null register when the item is not D, X, Y, U or S; Step holds '+' or '-'
  // when one follows, else 0.
  auto ReadSide = [this]() {
    TSide Side;
    Lexer.LookItem();
    if (Lexer.Lex.Item != I_TokenN) return Side;
    const TToken Token = Lexer.Lex.ITokVal;
    if (Token != tD && Token != tX && Token != tY && Token != tU && Token != tS) return Side;
    Side.Register = isa::FindRegister(Token);
    Lexer.GetItem();
    Lexer.LookItem();
    if (Lexer.IsChar("+") || Lexer.IsChar("-")) {
      Side.Step = Lexer.ItemText()[0];
      Lexer.GetItem();
    }
    return Side;
  };
  const TSide Source = ReadSide();
  // The target side is read only when a source register was found and a comma follows.
  const TSide Target = Source.Register && ExpectChar(",") ? ReadSide() : TSide{};
  TOpcode Opcode = isa::NoOpcode;
  // The four accepted forms map to Base to Base+3, e.g. "TFM X+,Y" gives Base+2; any other pairing
  // of steps, such as "X-,Y+" or "X,Y", keeps NoOpcode and is a syntax error.
  if (Source.Step == '+' && Target.Step == '+') Opcode = Base;
  if (Source.Step == '-' && Target.Step == '-') Opcode = Base + 1;
  if (Source.Step == '+' && Target.Step == 0) Opcode = Base + 2;
  if (Source.Step == 0 && Target.Step == '+') Opcode = Base + 3;
  if (!Source.Register || !Target.Register || Opcode == isa::NoOpcode) {
    AddError(msgSyntaxError);
    return;
  }
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.Add(isa::RegisterPairPostbyte(static_cast<isa::TRegisterCode>(Source.Register->PairNibble),
                                     static_cast<isa::TRegisterCode>(Target.Register->PairNibble)));
  PlantInstruction(Code);
}

}  // namespace quor
