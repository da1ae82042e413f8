#pragma once
// The 6809 and 6309 execution engine: one template, instantiated once per processor. An
// engine lives on the stack for the length of one EmuExecute: it copies the registers, the
// counters and the memory arrays into itself, runs, and writes them back. Every member
// function is inlined into the run loop and the engine's address never escapes, so the
// compiler keeps the whole machine in host registers, and stores into the memory arrays
// never force a register to be reloaded.
//
//   bus.h            Read Write ReadWord WriteWord PeekWord Idle Fetch FetchWord
//                    FetchExtended Push8 Push16 Pull8 Pull16
//   addressing.h     DirectAddress ExtendedAddress IndexedAddress Address Operand8 Operand16
//   algorithms.h     the ALU: loads, logic, add, subtract, shifts and rotates, DAA, MUL
//   transfers.h      Exchange Transfer InterRegister and the register codes they use
//   instructions.h   ExecutePage0 ExecutePage2 ExecutePage3 and the instructions that are
//                    more than one ALU call (stack, branches, subroutines, interrupts)
//   run.h            Run: the per-instruction loop with its checks and bookkeeping
#include <cstdint>

#include "emulator/machine.h"
#include "isa/instruction_set.h"

#if defined(__GNUC__)
#define QUOR_INLINE [[gnu::always_inline]] inline
#define QUOR_LAMBDA_INLINE __attribute__((always_inline))
#else
#define QUOR_INLINE inline
#define QUOR_LAMBDA_INLINE
#endif

namespace quor {

template <TCPU_Type Cpu>
class TEngine {
 public:
  static constexpr bool Is6309 = Cpu == ct6309;

  // Runs the machine (EmuExecute): the engine is a local of this function, which is what
  // lets the compiler keep it in registers.
  static TRunEnd Execute(TMachine& Machine, int32_t Budget, int32_t PassCount);

 private:
  explicit TEngine(TMachine& Machine);
  TRunEnd Run(int32_t Budget, int32_t PassCount);

  using TMode = isa::TMode;

  // bus.h
  uint8_t Read(uint16_t Address);
  void Write(uint16_t Address, uint8_t Data);
  uint16_t ReadWord(uint16_t Address);
  void WriteWord(uint16_t Address, uint16_t Data);
  uint16_t PeekWord(uint16_t Address);
  void Idle(uint32_t Count = 1) { Cycles += Count; }
  uint8_t Fetch();
  uint16_t FetchWord();
  uint16_t FetchExtended();
  void Push8(uint16_t& Stack, uint8_t Data);
  void Push16(uint16_t& Stack, uint16_t Data);
  uint8_t Pull8(uint16_t& Stack);
  uint16_t Pull16(uint16_t& Stack);

  // addressing.h
  uint16_t DirectAddress();
  uint16_t ExtendedAddress();
  uint16_t IndexedAddress();
  template <TMode Mode> uint16_t Address();
  template <TMode Mode> uint8_t Operand8();
  template <TMode Mode> uint16_t Operand16();

  // algorithms.h
  uint8_t Load8(uint8_t Data);
  uint16_t Load16(uint16_t Data);
  uint8_t And8(uint8_t Target, uint8_t Data);
  uint8_t Or8(uint8_t Target, uint8_t Data);
  uint8_t Eor8(uint8_t Target, uint8_t Data);
  uint8_t Add8(uint8_t Target, uint8_t Data, uint8_t Carry = 0);
  uint8_t Sub8(uint8_t Target, uint8_t Data, uint8_t Borrow = 0);
  uint16_t Add16(uint16_t Target, uint16_t Data, uint16_t Carry = 0);
  uint16_t Sub16(uint16_t Target, uint16_t Data, uint16_t Borrow = 0);
  uint8_t Neg8(uint8_t Data);
  uint8_t Com8(uint8_t Data);
  uint8_t Lsr8(uint8_t Data);
  uint8_t Ror8(uint8_t Data);
  uint8_t Asr8(uint8_t Data);
  uint8_t Asl8(uint8_t Data);
  uint8_t Rol8(uint8_t Data);
  uint8_t Dec8(uint8_t Data);
  uint8_t Inc8(uint8_t Data);
  uint8_t Clr8();
  void Test8(uint8_t Data);
  void DecimalAdjust();
  void Multiply();
  void SignExtend();
  uint8_t Carry() const { return R.CC & ccCarry; }

  // transfers.h
  uint16_t ReadPair(uint8_t Code, bool bSecondOfExchange) const;
  void WritePair(uint8_t Code, uint16_t Data);
  void Exchange();
  void Transfer();
  uint16_t InterRegisterSource16(uint8_t Code) const;
  uint8_t Register8(uint8_t Code) const;
  void SetRegister8(uint8_t Code, uint8_t Data);
  template <int Operation> void InterRegister();

  // instructions.h
  bool ExecutePage0(uint8_t Opcode);
  bool ExecutePage2();
  bool ExecutePage3();
  uint8_t FetchPrefixed();
  bool Unknown(int Prefix, uint8_t Opcode);
  void Branch(bool bCondition);
  void LongBranch(bool bCondition);
  template <uint8_t Test> bool Condition() const;
  void PushRegisters(uint16_t& Stack, uint16_t& Other, uint8_t Mask);
  void PullRegisters(uint16_t& Stack, uint16_t& Other, uint8_t Mask);
  void PushEntireState();
  void SoftwareInterrupt(uint16_t Vector, bool bMask);
  void ReturnFromInterrupt();
  void ConsoleIn();
  void ConsoleOut();
  void ResetOpcode();
  uint8_t ComOrNeg8(uint8_t Data);
  template <TMode Mode, uint8_t (TEngine::*Operation)(uint8_t)> void ReadModifyWrite();
  template <TMode Mode, int Operation> void MemoryImmediate();

  // run.h
  void SaveState();
  void LoadState();

  TMachine& Machine;
  TRegisters R;
  TInputQueue& Queue;
  uint8_t* const Value;
  uint8_t* const Flags;
  const uint8_t* const Marks;
  uint32_t* const ReadStamp;
  uint32_t* const WriteStamp;
  uint64_t* const AgeStamp;
  uint32_t* const ExecStamp;
  uint64_t* const ProfileCycles;
  uint64_t TotalCycles = 0;
  uint32_t TStates = 0;
  int64_t ProfileTotal = 0;
  bool bTrapOnError = false;

  // The instruction running: its address (the stamp its accesses leave), the counter value
  // its accesses leave as their age, and its cycles so far.
  uint16_t InstructionAddress = 0;
  uint64_t Age = 0;
  uint32_t Cycles = 0;

  // What stopped the run inside an instruction (reBudget while nothing has), with the
  // details its message needs.
  TRunEnd Stop = TRunEnd::reBudget;
  uint16_t StopAddress = 0;
  int StopPrefix = 0;
  uint8_t StopOpcode = 0;
};

// The emulator's own opcode that runs the reset sequence.
inline constexpr uint8_t ResetOpcodeByte = 0x3E;

}  // namespace quor
