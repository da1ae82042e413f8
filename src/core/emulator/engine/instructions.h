/*
 * Runs one instruction per call of ExecutePage0, which receives the opcode byte. A Page2Prefix or
 * Page3Prefix byte hands over to ExecutePage2 or ExecutePage3, which fetch their own second byte
 * through FetchPrefixed. Each case adds its internal cycles with Idle on top of the cycles its bus
 * accesses already count. The 6309-only instructions sit behind if constexpr, so the 6809 engine
 * reports them through Unknown or runs its own decoding of the byte. A stop leaves its reason and
 * details in Stop, StopAddress, StopPrefix and StopOpcode for the caller.
 */
#pragma once
// Instruction dispatch: one switch per opcode page, with the case labels taken from the
// instruction-set table by mnemonic and mode, so that no opcode number is written twice.
// An Execute function returns false when the instruction stopped the run (an undefined
// opcode, or a prefixed opcode whose second byte is not code).
#include "emulator/engine/addressing.h"
#include "emulator/engine/transfers.h"
#include "isa/instruction_table.h"

// The case labels of an instruction in the given modes; Mode names the mode in the body.
#define QUOR_MODE_CASE(PAGE, TOKEN, MODE, ...)                   \
  case isa::PAGE(isa::OpcodeOf(TOKEN, isa::MODE)): {            \
    [[maybe_unused]] constexpr isa::TMode Mode = isa::MODE;     \
    __VA_ARGS__;                                                \
    return true;                                                \
  }
// The three modes that name memory, used alone by stores, jumps, read-modify-write and tests of
// memory.
#define QUOR_MEMORY_MODES(PAGE, TOKEN, ...)               \
  QUOR_MODE_CASE(PAGE, TOKEN, mDirect, __VA_ARGS__)       \
  QUOR_MODE_CASE(PAGE, TOKEN, mIndexed, __VA_ARGS__)      \
  QUOR_MODE_CASE(PAGE, TOKEN, mExtended, __VA_ARGS__)
// Adds the immediate form, for instructions that only read their operand.
#define QUOR_ALL_MODES(PAGE, TOKEN, ...)                  \
  QUOR_MODE_CASE(PAGE, TOKEN, mImmediate, __VA_ARGS__)    \
  QUOR_MEMORY_MODES(PAGE, TOKEN, __VA_ARGS__)
// A bare label for an instruction with one opcode; unlike QUOR_MODE_CASE, the code after it must
// return by itself.
#define QUOR_CASE(PAGE, TOKEN) case isa::PAGE(isa::OpcodeOf(TOKEN))

namespace quor {

template <TCPU_Type Cpu>
QUOR_INLINE bool TEngine<Cpu>::Unknown(int Prefix, uint8_t Opcode) {
  // PC goes back to the instruction's first byte, so the stopped machine points at the undefined
  // opcode rather than past it. The prefix (0 for none) and the opcode are kept for the message.
  R.PC = InstructionAddress;
  StopPrefix = Prefix;
  StopOpcode = Opcode;
  Stop = TRunEnd::reUnknownOpcode;
  return false;
}

// The second byte of a prefixed opcode, checked for being code; further prefix bytes are
// skipped. Stop is set when a byte is not code.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::FetchPrefixed() {
  // Loops past any run of prefix bytes. For Page2Prefix, Page3Prefix, X, the byte X is decoded in
  // the page of the first prefix. Every fetched byte costs a cycle and advances PC, even one that
  // is then refused.
  for (;;) {
    const uint16_t At = R.PC;
    const uint8_t Opcode = Fetch();
    // With trapping on, each byte after the first must carry the code mark. The first byte that
    // does not has its address kept for the message, and 0 is returned, which the callers must not
    // decode.
    if (bTrapOnError && !(Flags[At] & mfCode)) [[unlikely]] {
      StopAddress = At;
      Stop = TRunEnd::reNotExecutable;
      return 0;
    }
    if (Opcode != isa::Page2Prefix && Opcode != isa::Page3Prefix) return Opcode;
  }
}

template <TCPU_Type Cpu>
template <uint8_t Test>
QUOR_INLINE bool TEngine<Cpu>::Condition() const {
  // Test numbers follow the branch cases below: 0 is always, 1 is never, then pairs of a test and
  // its opposite. The signed tests compare N with V. After CMPA of 0x80 with 0x01 (result 0x7F, N
  // clear, V set), LT holds, since -128 is below 1.
  const uint8_t CC = R.CC;
  const bool N = CC & ccNegative, Z = CC & ccZero, V = CC & ccOverflow, C = CC & ccCarry;
  switch (Test) {
    case 0x0: return true;
    case 0x1: return false;
    case 0x2: return !C && !Z;  // HI
    case 0x3: return C || Z;    // LS
    case 0x4: return !C;
    case 0x5: return C;
    case 0x6: return !Z;
    case 0x7: return Z;
    case 0x8: return !V;
    case 0x9: return V;
    case 0xA: return !N;
    case 0xB: return N;
    case 0xC: return N == V;   // GE
    case 0xD: return N != V;   // LT
    case 0xE: return !Z && N == V;  // GT
    default: return Z || N != V;    // LE
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Branch(bool bCondition) {
  // The offset counts from the byte after it, because Fetch has already moved PC: a branch at
  // 0x1000 with offset 0xFE lands on 0x1000 again. The internal cycle is spent whether or not the
  // branch is taken.
  const int8_t Offset = static_cast<int8_t>(Fetch());
  Idle();
  if (bCondition) R.PC = static_cast<uint16_t>(R.PC + Offset);
}

// Page 2's conditional long branches: one more cycle when taken.
template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::LongBranch(bool bCondition) {
  // The 16-bit add wraps, so the unsigned offset 0xFFFE moves PC back by two.
  const uint16_t Offset = FetchWord();
  Idle();
  if (bCondition) {
    Idle();
    R.PC = static_cast<uint16_t>(R.PC + Offset);
  }
}

// PSHS and PSHU: PC, the other stack pointer, Y, X, DP, B, A, CC for mask bits 7 to 0.
template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::PushRegisters(uint16_t& Stack, uint16_t& Other, uint8_t Mask) {
  // Bytes go from the highest address down, each word low byte first, so every word sits high byte
  // first in memory. CC ends at the new top of stack, where PullRegisters starts. Each byte costs
  // a write cycle. For PSHS, Other is U; for PSHU, it is S.
  if (Mask & isa::sbPC) Push16(Stack, R.PC);
  if (Mask & isa::sbOtherStack) Push16(Stack, Other);
  if (Mask & isa::sbY) Push16(Stack, R.Y);
  if (Mask & isa::sbX) Push16(Stack, R.X);
  if (Mask & isa::sbDP) Push8(Stack, R.DP);
  if (Mask & isa::sbB) Push8(Stack, R.B);
  if (Mask & isa::sbA) Push8(Stack, R.A);
  if (Mask & isa::sbCC) Push8(Stack, R.CC);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::PullRegisters(uint16_t& Stack, uint16_t& Other, uint8_t Mask) {
  // The exact reverse of PushRegisters, so pulling with the same mask restores what was pushed;
  // registers whose bits are clear keep their values.
  if (Mask & isa::sbCC) R.CC = Pull8(Stack);
  if (Mask & isa::sbA) R.A = Pull8(Stack);
  if (Mask & isa::sbB) R.B = Pull8(Stack);
  if (Mask & isa::sbDP) R.DP = Pull8(Stack);
  if (Mask & isa::sbX) R.X = Pull16(Stack);
  if (Mask & isa::sbY) R.Y = Pull16(Stack);
  if (Mask & isa::sbOtherStack) Other = Pull16(Stack);
  if (Mask & isa::sbPC) R.PC = Pull16(Stack);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::PushEntireState() {
  // E is set before the push so that the saved CC carries it and ReturnFromInterrupt pulls every
  // register back.
  R.CC |= ccEntire;
  PushRegisters(R.S, R.U, 0xFF);  // every register
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::SoftwareInterrupt(uint16_t Vector, bool bMask) {
  Idle();
  PushEntireState();
  // The masks are set after the push, so the saved CC still holds the ones in force before the
  // interrupt. SWI2 and SWI3 pass false and leave the masks as they were.
  if (bMask) R.CC |= ccIRQMask | ccFIRQMask;
  Idle(3);
  R.PC = ReadWord(Vector);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::ReturnFromInterrupt() {
  Idle();
  // CC comes off first, and its E bit says which frame follows: every register down to U when set,
  // PC alone when clear. After SWI, for example, RTI pulls 12 bytes.
  R.CC = Pull8(R.S);
  if (R.CC & ccEntire) {
    R.A = Pull8(R.S);
    R.B = Pull8(R.S);
    R.DP = Pull8(R.S);
    R.X = Pull16(R.S);
    R.Y = Pull16(R.S);
    R.U = Pull16(R.S);
  }
  R.PC = Pull16(R.S);
  Idle();
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::ConsoleIn() {
  // Z tells the program whether a character arrived. It is set, with A unchanged, when the queue
  // is empty; it is cleared, with A holding the character, otherwise.
  if (Queue.Empty()) {
    R.CC |= ccZero;
  } else {
    R.A = Queue.Pop();
    R.CC &= static_cast<uint8_t>(~ccZero);
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::ConsoleOut() {
  // A carriage return (13) is followed by a line feed (10).
  Machine.ConsoleOut(R.A);
  if (R.A == 13) Machine.ConsoleOut(10);
}

// The reset opcode: the reset sequence, except that the mode register keeps its value.
template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::ResetOpcode() {
  // The input queue is emptied and every register returns to its default, then V and MD are put
  // back. PC is read through PeekWord, which marks both cells read but counts no cycle and leaves
  // no stamps.
  Idle(2);
  Queue.Clear();
  const uint16_t KeepV = R.V;
  const uint8_t KeepMD = R.MD;
  R = TRegisters{};
  R.V = KeepV;
  R.MD = KeepMD;
  R.PC = PeekWord(0xFFFE);
}

template <TCPU_Type Cpu>
template <isa::TMode Mode, uint8_t (TEngine<Cpu>::*Operation)(uint8_t)>
QUOR_INLINE void TEngine<Cpu>::ReadModifyWrite() {
  // The address comes first, with its own cycles, then the read, one internal cycle and the write.
  // The ALU routine sets the flags from the value read. On a ROM cell the write still flags the
  // cell, but the value stays.
  const uint16_t Effective = Address<Mode>();
  const uint8_t Data = Read(Effective);
  Idle();
  Write(Effective, (this->*Operation)(Data));
}

// $02 on the 6809: COM when C is clear, NEG when it is set.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::ComOrNeg8(uint8_t Data) {
  // C is read before the chosen routine replaces it.
  return Carry() ? Neg8(Data) : Com8(Data);
}

// OIM, AIM, EIM and TIM: an immediate mask, then the memory operand.
template <TCPU_Type Cpu>
template <isa::TMode Mode, int Operation>
QUOR_INLINE void TEngine<Cpu>::MemoryImmediate() {
  using namespace engine_detail;
  // The mask byte is fetched before the address bytes, in the instruction's byte order. Extended
  // takes two internal cycles, direct and indexed one.
  const uint8_t Mask = Fetch();
  const uint16_t Effective = Address<Mode>();
  const uint8_t Data = Read(Effective);
  Idle(Mode == isa::mExtended ? 2 : 1);
  // TIM (aluCompare) falls into the AND branch and differs from AIM only in skipping the write.
  // Load8 sets N and Z from the result and clears V.
  const uint8_t Result = Operation == aluOr ? (Data | Mask) : Operation == aluEor ? (Data ^ Mask) : (Data & Mask);
  Load8(Result);
  if (Operation != aluCompare) Write(Effective, Result);
}

template <TCPU_Type Cpu>
QUOR_INLINE bool TEngine<Cpu>::ExecutePage0(uint8_t Opcode) {
  using namespace isa;
  using namespace engine_detail;
  // Every case returns: QUOR_MODE_CASE appends return true to each body. In the OIM, AIM, EIM and
  // TIM cases the 6309 returns early and the 6809 goes on to a read-modify-write; for the AIM
  // byte, the direct form uses ComOrNeg8 and the indexed and extended forms use Com8.
  switch (Opcode) {
    // Accumulator arithmetic and logic.
    QUOR_ALL_MODES(Page0, tSUBA, R.A = Sub8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tSUBB, R.B = Sub8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tCMPA, Sub8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tCMPB, Sub8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tSBCA, const uint8_t Data = Operand8<Mode>(); R.A = Sub8(R.A, Data, Carry()))
    QUOR_ALL_MODES(Page0, tSBCB, const uint8_t Data = Operand8<Mode>(); R.B = Sub8(R.B, Data, Carry()))
    QUOR_ALL_MODES(Page0, tANDA, R.A = And8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tANDB, R.B = And8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tBITA, And8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tBITB, And8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tLDA, R.A = Load8(Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tLDB, R.B = Load8(Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tEORA, R.A = Eor8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tEORB, R.B = Eor8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tADCA, const uint8_t Data = Operand8<Mode>(); R.A = Add8(R.A, Data, Carry()))
    QUOR_ALL_MODES(Page0, tADCB, const uint8_t Data = Operand8<Mode>(); R.B = Add8(R.B, Data, Carry()))
    QUOR_ALL_MODES(Page0, tORA, R.A = Or8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tORB, R.B = Or8(R.B, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tADDA, R.A = Add8(R.A, Operand8<Mode>()))
    QUOR_ALL_MODES(Page0, tADDB, R.B = Add8(R.B, Operand8<Mode>()))

    // 16-bit arithmetic: one internal cycle after the operand.
    QUOR_ALL_MODES(Page0, tSUBD, R.SetD(Sub16(R.D(), Operand16<Mode>())); Idle())
    QUOR_ALL_MODES(Page0, tADDD, R.SetD(Add16(R.D(), Operand16<Mode>())); Idle())
    QUOR_ALL_MODES(Page0, tCMPX, Sub16(R.X, Operand16<Mode>()); Idle())

    // Loads and stores.
    QUOR_ALL_MODES(Page0, tLDD, R.SetD(Load16(Operand16<Mode>())))
    QUOR_ALL_MODES(Page0, tLDX, R.X = Load16(Operand16<Mode>()))
    QUOR_ALL_MODES(Page0, tLDU, R.U = Load16(Operand16<Mode>()))
    QUOR_MEMORY_MODES(Page0, tSTA, const uint16_t Effective = Address<Mode>(); Write(Effective, Load8(R.A)))
    QUOR_MEMORY_MODES(Page0, tSTB, const uint16_t Effective = Address<Mode>(); Write(Effective, Load8(R.B)))
    QUOR_MEMORY_MODES(Page0, tSTD, const uint16_t Effective = Address<Mode>(); WriteWord(Effective, Load16(R.D())))
    QUOR_MEMORY_MODES(Page0, tSTX, const uint16_t Effective = Address<Mode>(); WriteWord(Effective, Load16(R.X)))
    QUOR_MEMORY_MODES(Page0, tSTU, const uint16_t Effective = Address<Mode>(); WriteWord(Effective, Load16(R.U)))

    // Read-modify-write on memory. The 6809 decodes the opcodes beside NEG, COM, LSR and
    // DEC that the 6309 gives to its memory-immediate instructions as those instructions.
    QUOR_MODE_CASE(Page0, tOIM, mDirect, if constexpr (Is6309) { MemoryImmediate<Mode, aluOr>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Neg8>())
    QUOR_MODE_CASE(Page0, tOIM, mIndexed, if constexpr (Is6309) { MemoryImmediate<Mode, aluOr>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Neg8>())
    QUOR_MODE_CASE(Page0, tOIM, mExtended, if constexpr (Is6309) { MemoryImmediate<Mode, aluOr>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Neg8>())
    QUOR_MODE_CASE(Page0, tAIM, mDirect, if constexpr (Is6309) { MemoryImmediate<Mode, aluAnd>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::ComOrNeg8>())
    QUOR_MODE_CASE(Page0, tAIM, mIndexed, if constexpr (Is6309) { MemoryImmediate<Mode, aluAnd>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Com8>())
    QUOR_MODE_CASE(Page0, tAIM, mExtended, if constexpr (Is6309) { MemoryImmediate<Mode, aluAnd>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Com8>())
    QUOR_MODE_CASE(Page0, tEIM, mDirect, if constexpr (Is6309) { MemoryImmediate<Mode, aluEor>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Lsr8>())
    QUOR_MODE_CASE(Page0, tEIM, mIndexed, if constexpr (Is6309) { MemoryImmediate<Mode, aluEor>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Lsr8>())
    QUOR_MODE_CASE(Page0, tEIM, mExtended, if constexpr (Is6309) { MemoryImmediate<Mode, aluEor>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Lsr8>())
    QUOR_MODE_CASE(Page0, tTIM, mDirect, if constexpr (Is6309) { MemoryImmediate<Mode, aluCompare>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Dec8>())
    QUOR_MODE_CASE(Page0, tTIM, mIndexed, if constexpr (Is6309) { MemoryImmediate<Mode, aluCompare>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Dec8>())
    QUOR_MODE_CASE(Page0, tTIM, mExtended, if constexpr (Is6309) { MemoryImmediate<Mode, aluCompare>(); return true; }
                   ReadModifyWrite<Mode, &TEngine::Dec8>())
    QUOR_MEMORY_MODES(Page0, tNEG, ReadModifyWrite<Mode, &TEngine::Neg8>())
    QUOR_MEMORY_MODES(Page0, tCOM, ReadModifyWrite<Mode, &TEngine::Com8>())
    QUOR_MEMORY_MODES(Page0, tLSR, ReadModifyWrite<Mode, &TEngine::Lsr8>())
    QUOR_MEMORY_MODES(Page0, tROR, ReadModifyWrite<Mode, &TEngine::Ror8>())
    QUOR_MEMORY_MODES(Page0, tASR, ReadModifyWrite<Mode, &TEngine::Asr8>())
    QUOR_MEMORY_MODES(Page0, tASL, ReadModifyWrite<Mode, &TEngine::Asl8>())
    QUOR_MEMORY_MODES(Page0, tROL, ReadModifyWrite<Mode, &TEngine::Rol8>())
    QUOR_MEMORY_MODES(Page0, tDEC, ReadModifyWrite<Mode, &TEngine::Dec8>())
    QUOR_MEMORY_MODES(Page0, tINC, ReadModifyWrite<Mode, &TEngine::Inc8>())
    QUOR_MEMORY_MODES(Page0, tTST, Test8(Read(Address<Mode>())); Idle(2))
    QUOR_MEMORY_MODES(Page0, tCLR, const uint16_t Effective = Address<Mode>(); Read(Effective); Idle();
                      Write(Effective, Clr8()))

    // Jumps and effective addresses.
    QUOR_MEMORY_MODES(Page0, tJMP, R.PC = Address<Mode>())
    QUOR_MEMORY_MODES(Page0, tJSR, const uint16_t Target = Address<Mode>(); Idle(2); Push16(R.S, R.PC);
                      R.PC = Target)
    QUOR_MODE_CASE(Page0, tLEAX, mIndexed, R.X = IndexedAddress(); Idle();
                   R.CC = static_cast<uint8_t>((R.CC & ~ccZero) | (R.X == 0 ? ccZero : 0)))
    QUOR_MODE_CASE(Page0, tLEAY, mIndexed, R.Y = IndexedAddress(); Idle();
                   R.CC = static_cast<uint8_t>((R.CC & ~ccZero) | (R.Y == 0 ? ccZero : 0)))
    QUOR_MODE_CASE(Page0, tLEAS, mIndexed, R.S = IndexedAddress(); Idle())
    QUOR_MODE_CASE(Page0, tLEAU, mIndexed, R.U = IndexedAddress(); Idle())

    // Accumulator instructions, with the 6809's aliases of some of them.
    case 0x41: QUOR_CASE(Page0, tNEGA): R.A = Neg8(R.A); Idle(); return true;
    // The bare numbers are further opcode bytes that share the named instruction's body on both
    // engines. Each accumulator form spends one internal cycle after the opcode.
    case 0x42: QUOR_CASE(Page0, tCOMA): R.A = Com8(R.A); Idle(); return true;
    case 0x45: QUOR_CASE(Page0, tLSRA): R.A = Lsr8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tRORA): R.A = Ror8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tASRA): R.A = Asr8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tASLA): R.A = Asl8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tROLA): R.A = Rol8(R.A); Idle(); return true;
    case 0x4B: QUOR_CASE(Page0, tDECA): R.A = Dec8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tINCA): R.A = Inc8(R.A); Idle(); return true;
    QUOR_CASE(Page0, tTSTA): Test8(R.A); Idle(); return true;
    case 0x4E: QUOR_CASE(Page0, tCLRA): R.A = Clr8(); Idle(); return true;
    case 0x51: QUOR_CASE(Page0, tNEGB): R.B = Neg8(R.B); Idle(); return true;
    case 0x52: QUOR_CASE(Page0, tCOMB): R.B = Com8(R.B); Idle(); return true;
    case 0x55: QUOR_CASE(Page0, tLSRB): R.B = Lsr8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tRORB): R.B = Ror8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tASRB): R.B = Asr8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tASLB): R.B = Asl8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tROLB): R.B = Rol8(R.B); Idle(); return true;
    case 0x5B: QUOR_CASE(Page0, tDECB): R.B = Dec8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tINCB): R.B = Inc8(R.B); Idle(); return true;
    QUOR_CASE(Page0, tTSTB): Test8(R.B); Idle(); return true;
    case 0x5E: QUOR_CASE(Page0, tCLRB): R.B = Clr8(); Idle(); return true;

    // Other inherent instructions.
    QUOR_CASE(Page0, tNOP): Idle(); return true;
    QUOR_CASE(Page0, tSYNC): return true;  // no interrupt ever arrives to wait for
    // DAA and SEX change A themselves, so these cases only add the internal cycle.
    QUOR_CASE(Page0, tDAA): DecimalAdjust(); Idle(); return true;
    QUOR_CASE(Page0, tSEX): SignExtend(); Idle(); return true;
    // B is added unsigned and no flag changes: X = 0x1000 with B = 0xFF gives 0x10FF.
    QUOR_CASE(Page0, tABX): R.X = static_cast<uint16_t>(R.X + R.B); Idle(2); return true;
    // Ten internal cycles follow the opcode fetch.
    QUOR_CASE(Page0, tMUL): Multiply(); Idle(10); return true;
    // The immediate byte is applied to CC as it stands, so ANDCC can clear the interrupt masks and
    // ORCC can set any bit, E included.
    QUOR_CASE(Page0, tORCC): R.CC |= Fetch(); Idle(); return true;
    QUOR_CASE(Page0, tANDCC): R.CC &= Fetch(); Idle(); return true;
    QUOR_CASE(Page0, tEXG): Exchange(); return true;
    QUOR_CASE(Page0, tTFR): Transfer(); return true;
    // The mask byte, three internal cycles, then one write cycle per pushed byte: a mask of A and
    // B costs 1 + 3 + 2 cycles after the opcode.
    QUOR_CASE(Page0, tPSHS): { const uint8_t Mask = Fetch(); Idle(3); PushRegisters(R.S, R.U, Mask); return true; }
    QUOR_CASE(Page0, tPSHU): { const uint8_t Mask = Fetch(); Idle(3); PushRegisters(R.U, R.S, Mask); return true; }
    // A mask with the PC bit set makes the pull a return, since PC is pulled last.
    QUOR_CASE(Page0, tPULS): { const uint8_t Mask = Fetch(); Idle(3); PullRegisters(R.S, R.U, Mask); return true; }
    QUOR_CASE(Page0, tPULU): { const uint8_t Mask = Fetch(); Idle(3); PullRegisters(R.U, R.S, Mask); return true; }

    // Branches and subroutines.
    QUOR_CASE(Page0, tBRA): Branch(true); return true;
    QUOR_CASE(Page0, tBRN): Branch(false); return true;
    QUOR_CASE(Page0, tBHI): Branch(Condition<0x2>()); return true;
    QUOR_CASE(Page0, tBLS): Branch(Condition<0x3>()); return true;
    QUOR_CASE(Page0, tBCC): Branch(Condition<0x4>()); return true;
    QUOR_CASE(Page0, tBCS): Branch(Condition<0x5>()); return true;
    QUOR_CASE(Page0, tBNE): Branch(Condition<0x6>()); return true;
    QUOR_CASE(Page0, tBEQ): Branch(Condition<0x7>()); return true;
    QUOR_CASE(Page0, tBVC): Branch(Condition<0x8>()); return true;
    QUOR_CASE(Page0, tBVS): Branch(Condition<0x9>()); return true;
    QUOR_CASE(Page0, tBPL): Branch(Condition<0xA>()); return true;
    QUOR_CASE(Page0, tBMI): Branch(Condition<0xB>()); return true;
    QUOR_CASE(Page0, tBGE): Branch(Condition<0xC>()); return true;
    QUOR_CASE(Page0, tBLT): Branch(Condition<0xD>()); return true;
    QUOR_CASE(Page0, tBGT): Branch(Condition<0xE>()); return true;
    QUOR_CASE(Page0, tBLE): Branch(Condition<0xF>()); return true;
    // The pushed return address is PC after the offset byte, which is also the base the offset is
    // added to.
    QUOR_CASE(Page0, tBSR): {
      const int8_t Offset = static_cast<int8_t>(Fetch());
      Idle(3);
      Push16(R.S, R.PC);
      R.PC = static_cast<uint16_t>(R.PC + Offset);
      return true;
    }
    // FetchExtended adds one internal cycle and this case adds another, two beyond the offset's
    // fetch cycles.
    QUOR_CASE(Page0, tLBRA): {
      const uint16_t Offset = FetchExtended();
      Idle();
      R.PC = static_cast<uint16_t>(R.PC + Offset);
      return true;
    }
    // As LBRA, but with three internal cycles before the return address is pushed.
    QUOR_CASE(Page0, tLBSR): {
      const uint16_t Offset = FetchExtended();
      Idle(3);
      Push16(R.S, R.PC);
      R.PC = static_cast<uint16_t>(R.PC + Offset);
      return true;
    }
    // One internal cycle before the pull and one after it.
    QUOR_CASE(Page0, tRTS): Idle(); R.PC = Pull16(R.S); Idle(); return true;
    QUOR_CASE(Page0, tRTI): ReturnFromInterrupt(); return true;
    // SWI reads its vector word at 0xFFFA and sets both masks. SWI2 and SWI3 on the prefix pages
    // use 0xFFF4 and 0xFFF2 and leave the masks alone.
    QUOR_CASE(Page0, tSWI): SoftwareInterrupt(0xFFFA, true); return true;
    // CC is ANDed with the immediate first and the entire state is pushed after, so the saved CC
    // holds the new masks and E. Nothing here waits; the case returns like any other.
    QUOR_CASE(Page0, tCWAI): R.CC &= Fetch(); Idle(2); PushEntireState(); return true;

    // The emulator's own opcodes: console input and output, and reset.
    QUOR_CASE(Page0, tQUORCHARIN): ConsoleIn(); return true;
    QUOR_CASE(Page0, tQUORCHAROUT): ConsoleOut(); return true;
    // A byte constant rather than a table entry, so its label is written as the number itself.
    case ResetOpcodeByte: ResetOpcode(); return true;

    // On the 6309, D becomes 0xFFFF or 0x0000 from bit 7 of E. N follows that bit, Z tests W, and
    // V and C stay. The 6809 engine reports the byte as undefined.
    QUOR_CASE(Page0, tSEXW):
      if constexpr (Is6309) {
        R.SetD(R.E & 0x80 ? 0xFFFF : 0x0000);
        R.CC = static_cast<uint8_t>((R.CC & ~NZ) | (R.E & 0x80 ? ccNegative : 0) | (R.W() == 0 ? ccZero : 0));
        Idle(3);
        return true;
      }
      return Unknown(0, Opcode);

    // The prefix byte has been consumed; each page function fetches its second byte itself.
    case isa::Page2Prefix: return ExecutePage2();
    case isa::Page3Prefix: return ExecutePage3();
    default: return Unknown(0, Opcode);
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE bool TEngine<Cpu>::ExecutePage2() {
  using namespace isa;
  using namespace engine_detail;
  // The Stop check must come before the switch: FetchPrefixed returns 0 when it refuses a byte,
  // and that 0 must not be decoded as an instruction.
  const uint8_t Opcode = FetchPrefixed();
  if (Stop != TRunEnd::reBudget) [[unlikely]] return false;
  // Opcodes both engines know. Anything else breaks out to the 6309 switch and then to Unknown,
  // which keeps the prefix so that the message names both bytes.
  switch (Opcode) {
    QUOR_CASE(Page2, tLBRN): LongBranch(false); return true;
    QUOR_CASE(Page2, tLBHI): LongBranch(Condition<0x2>()); return true;
    QUOR_CASE(Page2, tLBLS): LongBranch(Condition<0x3>()); return true;
    QUOR_CASE(Page2, tLBCC): LongBranch(Condition<0x4>()); return true;
    QUOR_CASE(Page2, tLBCS): LongBranch(Condition<0x5>()); return true;
    QUOR_CASE(Page2, tLBNE): LongBranch(Condition<0x6>()); return true;
    QUOR_CASE(Page2, tLBEQ): LongBranch(Condition<0x7>()); return true;
    QUOR_CASE(Page2, tLBVC): LongBranch(Condition<0x8>()); return true;
    QUOR_CASE(Page2, tLBVS): LongBranch(Condition<0x9>()); return true;
    QUOR_CASE(Page2, tLBPL): LongBranch(Condition<0xA>()); return true;
    QUOR_CASE(Page2, tLBMI): LongBranch(Condition<0xB>()); return true;
    QUOR_CASE(Page2, tLBGE): LongBranch(Condition<0xC>()); return true;
    QUOR_CASE(Page2, tLBLT): LongBranch(Condition<0xD>()); return true;
    QUOR_CASE(Page2, tLBGT): LongBranch(Condition<0xE>()); return true;
    QUOR_CASE(Page2, tLBLE): LongBranch(Condition<0xF>()); return true;
    QUOR_CASE(Page2, tSWI2): SoftwareInterrupt(0xFFF4, false); return true;
    // The compares call Sub16 for the flags only and drop the value; one internal cycle follows
    // the operand, as for CMPX.
    QUOR_ALL_MODES(Page2, tCMPD, Sub16(R.D(), Operand16<Mode>()); Idle())
    QUOR_ALL_MODES(Page2, tCMPY, Sub16(R.Y, Operand16<Mode>()); Idle())
    QUOR_ALL_MODES(Page2, tLDY, R.Y = Load16(Operand16<Mode>()))
    QUOR_ALL_MODES(Page2, tLDS, R.S = Load16(Operand16<Mode>()))
    QUOR_MEMORY_MODES(Page2, tSTY, const uint16_t Effective = Address<Mode>(); WriteWord(Effective, Load16(R.Y)))
    QUOR_MEMORY_MODES(Page2, tSTS, const uint16_t Effective = Address<Mode>(); WriteWord(Effective, Load16(R.S)))
    default: break;
  }
  if constexpr (Is6309) {
    switch (Opcode) {
      // The 6309 register-to-register group, one InterRegister instantiation per ALU operation.
      QUOR_CASE(Page2, tADDR): InterRegister<aluAdd>(); return true;
      QUOR_CASE(Page2, tADCR): InterRegister<aluAddWithCarry>(); return true;
      QUOR_CASE(Page2, tSUBR): InterRegister<aluSubtract>(); return true;
      QUOR_CASE(Page2, tSBCR): InterRegister<aluSubtractWithCarry>(); return true;
      QUOR_CASE(Page2, tANDR): InterRegister<aluAnd>(); return true;
      QUOR_CASE(Page2, tORR): InterRegister<aluOr>(); return true;
      QUOR_CASE(Page2, tEORR): InterRegister<aluEor>(); return true;
      QUOR_CASE(Page2, tCMPR): InterRegister<aluCompare>(); return true;
      QUOR_ALL_MODES(Page2, tLDW, R.SetW(Load16(Operand16<Mode>())))
      QUOR_MODE_CASE(Page2, tSTW, mExtended, const uint16_t Effective = Address<Mode>();
                     WriteWord(Effective, Load16(R.W())))
      default: break;
    }
  }
  // Reached by every page-2 byte the engine does not decode, and on the 6809 by the 6309-only ones
  // as well.
  return Unknown(isa::Page2Prefix, Opcode);
}

template <TCPU_Type Cpu>
QUOR_INLINE bool TEngine<Cpu>::ExecutePage3() {
  using namespace isa;
  const uint8_t Opcode = FetchPrefixed();
  // As in ExecutePage2, a refused second byte ends the instruction before any decoding.
  if (Stop != TRunEnd::reBudget) [[unlikely]] return false;
  switch (Opcode) {
    QUOR_CASE(Page3, tSWI3): SoftwareInterrupt(0xFFF2, false); return true;
    QUOR_ALL_MODES(Page3, tCMPU, Sub16(R.U, Operand16<Mode>()); Idle())
    QUOR_ALL_MODES(Page3, tCMPS, Sub16(R.S, Operand16<Mode>()); Idle())
    default: break;
  }
  if constexpr (Is6309) {
    switch (Opcode) {
      // Only the low two bits of the immediate reach MD, its top two bits are kept, and the bits
      // between are cleared: MD 0xC1 with 0xFF gives 0xC3.
      QUOR_CASE(Page3, tLDMD): {
        const uint8_t Data = Fetch();
        R.MD = static_cast<uint8_t>((R.MD & 0xC0) | (Data & 0x03));
        Idle(4);
        return true;
      }
      // The direct loads of E and F have no internal cycle.
      case isa::Page3(isa::OpcodeOf(tLDE, isa::mDirect)): R.E = Load8(Read(static_cast<uint16_t>(R.DP << 8 | Fetch()))); return true;
      // The address has DP as its high byte and the fetched byte as its low byte: DP 0x20 with
      // byte 0x34 reads 0x2034.
      case isa::Page3(isa::OpcodeOf(tLDF, isa::mDirect)): R.F = Load8(Read(static_cast<uint16_t>(R.DP << 8 | Fetch()))); return true;
      QUOR_MODE_CASE(Page3, tLDE, mImmediate, R.E = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tLDE, mIndexed, R.E = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tLDE, mExtended, R.E = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tLDF, mImmediate, R.F = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tLDF, mIndexed, R.F = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tLDF, mExtended, R.F = Load8(Operand8<Mode>()))
      QUOR_MODE_CASE(Page3, tSTE, mExtended, const uint16_t Effective = Address<Mode>(); Write(Effective, Load8(R.E)))
      QUOR_MODE_CASE(Page3, tSTF, mExtended, const uint16_t Effective = Address<Mode>(); Write(Effective, Load8(R.F)))
      default: break;
    }
  }
  // Reached by every page-3 byte the engine does not decode, and on the 6809 by the 6309-only ones
  // as well.
  return Unknown(isa::Page3Prefix, Opcode);
}

}  // namespace quor

#undef QUOR_MODE_CASE
#undef QUOR_MEMORY_MODES
#undef QUOR_ALL_MODES
#undef QUOR_CASE
