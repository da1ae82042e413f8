#pragma once
// The cycles an instruction takes, found by running it once on a scratch machine of its own:
// the engines count cycles bus access by access, so they are the one place that knows them.
#include <cstdint>

#include "emulator/machine.h"
#include "image/memory_image.h"
#include "isa/cpu_type.h"
#include "workspace/headless_hosts.h"

namespace quor {

// The fewest and the most cycles over the condition-code states that decide conditional
// branches (taken or not); equal for every other instruction.
struct TCycleRange {
  uint32_t Fewest = 0;
  uint32_t Most = 0;
};

class TInstructionCycles {
 public:
  explicit TInstructionCycles(TCPU_Type CPU);
  TInstructionCycles(const TInstructionCycles&) = delete;
  TInstructionCycles& operator=(const TInstructionCycles&) = delete;

  // The instruction of Length bytes at Address of Image, run from a reset register file (the
  // 6309 in its 6809 mode) with a cleared stack, so the figure depends on nothing else.
  TCycleRange Cycles(const TMemoryImage& Image, uint32_t Address, uint32_t Length);

 private:
  TCPU_Type Processor;
  TMemoryImage Scratch;
  THeadlessEmulator Host;
  TMachine Machine{Scratch, Processor, Host};
};

}  // namespace quor
