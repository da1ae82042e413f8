#pragma once
// The headless Velka host of the command line and the tests: event processing that asks
// for a stop once a time limit or a number of definition lines has passed, an optional
// limit on the bytes a run covers, and a count of the files loaded into the image.
#include <cstdint>

#include "disassembler/velka/velka_host.h"
#include "workspace/headless_hosts.h"

namespace quor {

class THeadlessVelkaHost final : public TVelkaHost {
 public:
  bool ProcessEvents() override { return Activity.ProcessEvents(); }
  void MemoryLoaded() override { ++MemoryLoads; }
  int64_t ByteLimit() const override { return MaxBytes; }

  THeadlessActivity Activity;  // SetTimeLimit, AbortAfterCalls and the count of calls
  int64_t MaxBytes = 0;        // what ByteLimit gives: 0, no limit
  int MemoryLoads = 0;
};

}  // namespace quor
