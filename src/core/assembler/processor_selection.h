#pragma once
// The selected processor and the keyword set that goes with it. The 6309's mnemonics and
// register names are keywords only while the 6309 is selected, so the two only ever change
// together: through Select, whether the command line, the processor selector or a
// QUORSETCPU statement asks.
#include "assembler/keyword_table.h"
#include "isa/cpu_type.h"

namespace quor {

class TProcessorSelection {
 public:
  // The 6809 with its keywords.
  TProcessorSelection() = default;
  TProcessorSelection(const TProcessorSelection&) = delete;
  TProcessorSelection& operator=(const TProcessorSelection&) = delete;

  void Select(TCPU_Type Selected) {
    Processor = Selected;
    if (Keywords.Includes6309() != (Selected == ct6309)) Keywords.RegisterTokens(Selected == ct6309);
  }

  TCPU_Type CPU() const { return Processor; }
  // For the parts that follow the selection as it changes (the machine, the disassembler).
  const TCPU_Type& SelectedCPU() const { return Processor; }
  const TKeywordTable& KeywordTable() const { return Keywords; }

 private:
  TCPU_Type Processor = ct6809;
  TKeywordTable Keywords;
};

}  // namespace quor
