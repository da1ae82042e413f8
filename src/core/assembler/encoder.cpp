// Instruction encoding: each family of the instruction set turns its operand into bytes.
#include "assembler/assembler.h"
#include "isa/instruction_table.h"

namespace quor {

using isa::TFamily;
using isa::TInstruction;
using isa::TOpcode;

namespace {

constexpr TOpcode BRA = isa::OpcodeOf(tBRA);
constexpr TOpcode LBRA = isa::OpcodeOf(tLBRA);
constexpr TOpcode BSR = isa::OpcodeOf(tBSR);
constexpr TOpcode LBSR = isa::OpcodeOf(tLBSR);

// The long form of a short branch: LBRA for BRA; the conditional ones carry the prefix of the
// long conditional branches before the same second byte.
constexpr TOpcode LongBranchOf(TOpcode Short) {
  return Short == BRA ? LBRA : static_cast<TOpcode>((isa::OpcodeOf(tLBNE) & 0xFF00) | Short);
}
static_assert(LongBranchOf(isa::OpcodeOf(tBNE)) == isa::OpcodeOf(tLBNE));
static_assert(LongBranchOf(isa::OpcodeOf(tBVS)) == isa::OpcodeOf(tLBVS));

}  // namespace

void TAssembler::EncodeInstruction(const TInstruction& Instruction) {
  switch (Instruction.Family) {
    case TFamily::General: EncodeGeneral(Instruction); return;
    case TFamily::MemoryImmediate: EncodeMemImm(Instruction); return;
    case TFamily::Inherent:
      if (Instruction.SubstituteLength > 0 && Processor.CPU() == ct6809) {
        PlantBytes(Instruction.Substitute.data(), Instruction.SubstituteLength, true, true, false);
      } else {
        TCodeBytes Code;
        Code.AddOpcode(Instruction.Opcode());
        PlantInstruction(Code);
      }
      return;
    case TFamily::Return:
      PlantCodeEndingFlow(static_cast<uint8_t>(Instruction.Opcode()));
      return;
    case TFamily::Sequence:
      PlantBytes(Instruction.Substitute.data(), Instruction.SubstituteLength, true, true, false);
      return;
    case TFamily::ShortBranch: EncodeShortBranch(Instruction.Opcode()); return;
    case TFamily::LongBranch: EncodeLongBranch(Instruction.Opcode()); return;
    case TFamily::BranchSubroutine: EncodeBSR(); return;
    case TFamily::LongBranchSubroutine: EncodeLBSR(); return;
    case TFamily::RegisterPair: EncodeRegPair(Instruction.Opcode()); return;
    case TFamily::Stack: EncodeStack(Instruction.Opcode()); return;
    case TFamily::BitTransfer: EncodeBitOp(Instruction.Opcode()); return;
    case TFamily::BlockTransfer: EncodeTFM(Instruction.Opcode()); return;
  }
}

namespace {

isa::TMode OpcodeModeOf(TOperandMode Mode) {
  switch (Mode) {
    case TOperandMode::Immediate: return isa::mImmediate;
    case TOperandMode::Direct: return isa::mDirect;
    case TOperandMode::Extended: return isa::mExtended;
    default: return isa::mIndexed;
  }
}

int OpcodeLengthOf(TOpcode Opcode) { return (Opcode != isa::NoOpcode && Opcode > 0xFF) ? 2 : 1; }

}  // namespace

void TAssembler::EncodeGeneral(const TInstruction& Instruction) {
  TOperand Operand;
  if (!ParseOperand(Instruction.ImmediateWidth, OpcodeLengthOf(Instruction.Opcodes[isa::mIndexed]), Operand)) {
    AddError(msgSyntaxError);  // dropped when the operand already reported its problem
    return;
  }
  const TOpcode Opcode = Instruction.Opcodes[OpcodeModeOf(Operand.Mode)];
  if (Opcode == isa::NoOpcode) {
    AddError(msgIllegalAddressingMode);
    return;
  }
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.AddOperand(Operand);
  PlantInstruction(Code);
  if (Instruction.Token == tJMP) EndFlow();
}

// AIM, OIM, EIM, TIM: "#" byte "," memory operand. The immediate byte lies between opcode
// and postbyte, so a PC-relative operand counts one byte further.
void TAssembler::EncodeMemImm(const TInstruction& Instruction) {
  Lexer.LookItem();
  if (!Lexer.IsChar("#")) {
    AddError(msgIllegalAddressingMode);
    return;
  }
  Lexer.GetItem();
  const auto Immediate = static_cast<uint8_t>(Get_IntExpr_UByte());
  if (!ExpectChar(",")) return;
  TOperand Operand;
  if (!ParseOperand(0, OpcodeLengthOf(Instruction.Opcodes[isa::mIndexed]) + 1, Operand)) {
    AddError(msgSyntaxError);
    return;
  }
  const TOpcode Opcode =
      Operand.Mode == TOperandMode::Immediate ? isa::NoOpcode : Instruction.Opcodes[OpcodeModeOf(Operand.Mode)];
  if (Opcode == isa::NoOpcode) {
    AddError(msgIllegalAddressingMode);
    return;
  }
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.Add(Immediate);
  Code.AddOperand(Operand);
  PlantInstruction(Code);
}

// The target of a branch; in the first pass forward targets are unknown, so the distance is
// taken as that of the next instruction.
int32_t TAssembler::BranchTarget() {
  bStatementReads = true;  // the distance depends on where the statement is
  return Get_IntExpr();
}

void TAssembler::EncodeShortBranch(TOpcode Opcode) {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  const bool bShort = SizeThroughTable((Distance >= -128 && Distance <= 127) ? 1 : 2) == 1;
  TCodeBytes Code;
  if (bShort) {
    Code.Add(static_cast<uint8_t>(Opcode));
    Code.Add(static_cast<uint8_t>(Distance));
  } else {
    // The long form is one byte longer, or two with its prefix.
    const TOpcode Long = LongBranchOf(Opcode);
    Code.AddOpcode(Long);
    Code.AddWord(static_cast<uint32_t>(Distance - (Long > 0xFF ? 2 : 1)));
  }
  PlantInstruction(Code);
  if (Opcode == BRA && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeLongBranch(TOpcode Opcode) {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  TCodeBytes Code;
  Code.AddOpcode(Opcode);
  Code.AddWord(static_cast<uint32_t>(Opcode > 0xFF ? Distance - 2 : Distance - 1));
  PlantInstruction(Code);
  if (Opcode == LBRA && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  TCodeBytes Code;
  if (Distance >= -128 && Distance <= 127) {
    Code.AddOpcode(BSR);
    Code.Add(static_cast<uint8_t>(Distance));
  } else {
    Code.AddOpcode(LBSR);
    Code.AddWord(static_cast<uint32_t>(Distance - 1));
  }
  PlantInstruction(Code);
}

void TAssembler::EncodeLBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Offset = nPass == 1 ? 1 : Target - (CurrentSegment().LinePC + 3);
  TCodeBytes Code;
  Code.AddOpcode(LBSR);
  Code.AddWord(static_cast<uint32_t>(Offset));
  PlantInstruction(Code);
}

}  // namespace quor
