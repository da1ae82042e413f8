#pragma once
// The stacks of structured assembly: conditionals, repetitions, selections and structures.
// All of them start empty at every pass.
#include <cstdint>
#include <vector>

#include "assembler/expression_result.h"
#include "assembler/lex_position.h"
#include "assembler/symbols.h"

namespace quor {

struct TLoopEntry {  // LOOP and REPT
  TLexPos StartPos;
  int32_t Count = 0;
  int32_t Index = 0;
  TRec* pLoopVar = nullptr;
  bool bRept = false;
};

struct TForEntry {
  TRec* pForVar = nullptr;
  TLexPos StartPos;
  bool bIsInteger = true;
  int32_t StepValueI = 0, FinalValueI = 0;
  long double StepValueF = 0, FinalValueF = 0;
};

struct TStructEntry {  // the location counters a STRUCT put aside
  int32_t PC = 0, LinePC = 0, ItemPC = 0;
  bool bFlowOn = false;
};

struct TStructuredState {
  static constexpr size_t StackLimit = 255;  // REPEAT, WHILE, LOOP, FOR, SWITCH
  static constexpr size_t NestingLimit = 256;  // IF, PROC, STRUCT

  std::vector<bool> IfElseSeen;  // one flag per open IF level
  std::vector<TLexPos> RepeatStack;
  std::vector<TLexPos> WhileStack;
  std::vector<TLoopEntry> LoopStack;
  std::vector<TForEntry> ForStack;
  std::vector<TExpSort> SwitchStack;
  std::vector<TStructEntry> StructStack;
  int32_t ReptCounter = 0;        // REPT bodies still open
  int32_t InvocationCounter = 0;  // macro invocations and outermost anonymous procedures

  void Reset() {
    IfElseSeen.clear();
    RepeatStack.clear();
    WhileStack.clear();
    LoopStack.clear();
    ForStack.clear();
    SwitchStack.clear();
    StructStack.clear();
    ReptCounter = 0;
    InvocationCounter = 0;
  }
};

}  // namespace quor
