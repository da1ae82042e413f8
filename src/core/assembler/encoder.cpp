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
        for (int i = 0; i < Instruction.SubstituteLength; ++i) PlantCode(Instruction.Substitute[i]);
      } else {
        PlantOpcode(Instruction.Opcode());
      }
      return;
    case TFamily::Return:
      PlantCodeEndingFlow(static_cast<uint8_t>(Instruction.Opcode()));
      return;
    case TFamily::Sequence:
      for (int i = 0; i < Instruction.SubstituteLength; ++i) PlantCode(Instruction.Substitute[i]);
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

void TAssembler::PlantOpcode(TOpcode Opcode) {
  if (Opcode > 0xFF) PlantCode(static_cast<uint8_t>(Opcode >> 8));
  PlantCode(static_cast<uint8_t>(Opcode));
}

void TAssembler::PlantOperand(const TOperand& Operand) {
  if (Operand.Mode == TOperandMode::Indexed || Operand.Mode == TOperandMode::ExtendedIndirect) {
    PlantCode(Operand.Postbyte);
  }
  for (int i = 0; i < Operand.Count; ++i) PlantCode(Operand.Bytes[i]);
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
  PlantOpcode(Opcode);
  PlantOperand(Operand);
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
  PlantOpcode(Opcode);
  PlantCode(Immediate);
  PlantOperand(Operand);
}

// The target of a branch; in the first pass forward targets are unknown, so the distance is
// taken as that of the next instruction.
int32_t TAssembler::BranchTarget() { return Get_IntExpr(); }

void TAssembler::EncodeShortBranch(TOpcode Opcode) {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  const bool bShort = SizeThroughTable((Distance >= -128 && Distance <= 127) ? 1 : 2) == 1;
  if (bShort) {
    PlantCode(static_cast<uint8_t>(Opcode));
    PlantCode(static_cast<uint8_t>(Distance));
  } else {
    // The long form is one byte longer, or two with its prefix.
    const TOpcode Long = LongBranchOf(Opcode);
    const int32_t Offset = Distance - (Long > 0xFF ? 2 : 1);
    PlantOpcode(Long);
    PlantCode(static_cast<uint8_t>(Offset >> 8));
    PlantCode(static_cast<uint8_t>(Offset));
  }
  if (Opcode == BRA && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeLongBranch(TOpcode Opcode) {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  const int32_t Offset = Opcode > 0xFF ? Distance - 2 : Distance - 1;
  PlantOpcode(Opcode);
  PlantCode(static_cast<uint8_t>(Offset >> 8));
  PlantCode(static_cast<uint8_t>(Offset));
  if (Opcode == LBRA && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  if (Distance >= -128 && Distance <= 127) {
    PlantOpcode(BSR);
    PlantCode(static_cast<uint8_t>(Distance));
    return;
  }
  PlantOpcode(LBSR);
  PlantCode(static_cast<uint8_t>((Distance - 1) >> 8));
  PlantCode(static_cast<uint8_t>(Distance - 1));
}

void TAssembler::EncodeLBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Offset = nPass == 1 ? 1 : Target - (CurrentSegment().LinePC + 3);
  PlantOpcode(LBSR);
  PlantCode(static_cast<uint8_t>(Offset >> 8));
  PlantCode(static_cast<uint8_t>(Offset));
}

}  // namespace quor
