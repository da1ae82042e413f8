#pragma once
// The headless Velka host of the command line and the tests: event processing that asks
// for a stop once a time limit or a number of definition lines has passed, and a count of
// the files loaded into the image.
#include "disassembler/velka/velka_host.h"
#include "workspace/headless_hosts.h"

namespace quor {

class THeadlessVelkaHost final : public TVelkaHost {
 public:
  bool ProcessEvents() override { return Activity.ProcessEvents(); }
  void MemoryLoaded() override { ++MemoryLoads; }

  THeadlessActivity Activity;  // SetTimeLimit, AbortAfterCalls and the count of calls
  int MemoryLoads = 0;
};

}  // namespace quor
