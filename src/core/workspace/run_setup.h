#pragma once
// How a run begins, for every way of starting one (quor run, the Emulate command): the
// reset and the start address, extra breakpoints at addresses, what is profiled and whether
// bytes that are not code stop the run.
#include <cstdint>
#include <optional>
#include <vector>

namespace quor {

struct TAddressBreakpoint {
  uint16_t Address = 0;
  uint8_t Kind = 0x0F;  // $F a plain breakpoint, 1-9 the tab whose program decides
};

struct TRunSetup {
  // The processor's reset sequence (PC from the reset vector), then the last assembly's END
  // address and register presets when it succeeded.
  bool bReset = true;
  bool bAssemblyStart = false;
  std::optional<uint16_t> StartAddress;  // then PC, when given
  std::vector<TAddressBreakpoint> Breakpoints;
  // Every address profiled when the image marks none (a profile asked for without PROFILE).
  bool bProfileAllWhenNoneMarked = false;
  bool bTrapOnError = false;
};

}  // namespace quor
