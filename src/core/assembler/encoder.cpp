// Instruction encoding: each family of the instruction set turns its operand into bytes.
#include "assembler/assembler.h"

namespace quor {

using isa::TFamily;
using isa::TInstruction;
using isa::TOpcode;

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
  } else if (Opcode == 0x20) {  // BRA becomes LBRA
    PlantCode(0x16);
    PlantCode(static_cast<uint8_t>((Distance - 1) >> 8));
    PlantCode(static_cast<uint8_t>(Distance - 1));
  } else {
    PlantCode(0x10);
    PlantCode(static_cast<uint8_t>(Opcode));
    PlantCode(static_cast<uint8_t>((Distance - 2) >> 8));
    PlantCode(static_cast<uint8_t>(Distance - 2));
  }
  if (Opcode == 0x20 && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeLongBranch(TOpcode Opcode) {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  const int32_t Offset = Opcode == 0x16 ? Distance - 1 : Distance - 2;
  PlantOpcode(Opcode);
  PlantCode(static_cast<uint8_t>(Offset >> 8));
  PlantCode(static_cast<uint8_t>(Offset));
  if (Opcode == 0x16 && Target != CurrentSegment().PC) EndFlow();
}

void TAssembler::EncodeBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Distance = nPass == 1 ? 2 : Target - (CurrentSegment().LinePC + 2);
  if (Distance >= -128 && Distance <= 127) {
    PlantCode(0x8D);
    PlantCode(static_cast<uint8_t>(Distance));
    return;
  }
  PlantCode(0x17);
  PlantCode(static_cast<uint8_t>((Distance - 1) >> 8));
  PlantCode(static_cast<uint8_t>(Distance - 1));
}

void TAssembler::EncodeLBSR() {
  const int32_t Target = BranchTarget();
  const int32_t Offset = nPass == 1 ? 1 : Target - (CurrentSegment().LinePC + 3);
  PlantCode(0x17);
  PlantCode(static_cast<uint8_t>(Offset >> 8));
  PlantCode(static_cast<uint8_t>(Offset));
}

}  // namespace quor
