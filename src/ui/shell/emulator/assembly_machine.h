#pragma once
// The emulator side of an assembly: what the machine and its pages do before and after one.
#include <vector>

#include "assembler/assembler.h"

namespace quor::ui {

class TAssemblyMachine {
 public:
  // Assemble, or Assemble then Emulate (bThenEmulate): the run stops, the processor is reset
  // and the run to follow is remembered.
  virtual void AssemblyRequested(bool bThenEmulate) = 0;
  // An assembly has ended: the pages that show what it set (the stimulation, the breakpoint
  // tabs); after a successful one also the memory windows it asked for (Windows) and the run
  // that follows.
  virtual void AssemblyFinished(bool bSucceeded, const std::vector<TMemoryWindowRequest>& Windows) = 0;

 protected:
  ~TAssemblyMachine() = default;
};

}  // namespace quor::ui
