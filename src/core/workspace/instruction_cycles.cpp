#include "workspace/instruction_cycles.h"

#include <algorithm>
#include <array>

namespace quor {

namespace {

// Where the scratch machine's stack starts, and how much of it is cleared before each run so
// that instructions that pull (RTI, PULS) always read the same state.
constexpr uint16_t ScratchStack = 0x8000;
constexpr uint32_t ClearedStackBytes = 16;

// All flags clear, all set, and N without V: every branch condition is taken in one of these
// and not taken in another.
constexpr std::array<uint8_t, 3> ConditionStates = {0x00, 0x0F, 0x08};

}  // namespace

TInstructionCycles::TInstructionCycles(TCPU_Type CPU) : Processor(CPU) {}

TCycleRange TInstructionCycles::Cycles(const TMemoryImage& Image, uint32_t Address, uint32_t Length) {
  const auto PC = static_cast<uint16_t>(Address);
  TCycleRange Range{UINT32_MAX, 0};
  for (const uint8_t Conditions : ConditionStates) {
    for (uint32_t i = 0; i < Length; ++i) {
      Scratch.Value[static_cast<uint16_t>(PC + i)] = Image.Value[TMemoryImage::CellIndex(Address + i)];
    }
    std::fill_n(Scratch.Value.begin() + ScratchStack, ClearedStackBytes, uint8_t{0});
    Machine.Registers = TRegisters{};
    Machine.Registers.PC = PC;
    Machine.Registers.S = ScratchStack;
    Machine.Registers.CC = static_cast<uint8_t>(Machine.Registers.CC | Conditions);
    const uint64_t Before = Machine.TotalCycles;
    Machine.EmuExecute(1, 0);  // the running flag is clear: exactly one instruction
    const auto Taken = static_cast<uint32_t>(Machine.TotalCycles - Before);
    Range.Fewest = std::min(Range.Fewest, Taken);
    Range.Most = std::max(Range.Most, Taken);
  }
  return Range;
}

}  // namespace quor
