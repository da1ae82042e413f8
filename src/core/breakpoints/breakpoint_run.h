#pragma once
// One run of one breakpoint program: its stack and the lines it prints and writes. The
// instruction loop is in stack_machine.cpp, the function calls in stack_machine_calls.cpp.
#include <string>

#include "breakpoints/evaluation_stack.h"
#include "breakpoints/program.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"

namespace quor {

class TBreakpointRun {
 public:
  TBreakpointRun(TBreakpointProgram& Program, TMachine& Machine, TDebugOutputFiles& DebugOutput)
      : Program(Program), Machine(Machine), DebugOutput(DebugOutput) {}

  bool Run();

 private:
  // stack_machine.cpp
  // False when the run must end (the stack overflowed).
  bool Execute(const TBreakpointInstruction& Instruction);
  bool Push(int32_t Value);
  bool Unary(int32_t (*Operation)(int32_t));
  bool Binary(int32_t (*Operation)(int32_t, int32_t));
  void Deliver();

  // stack_machine_calls.cpp: each takes the condition and nArguments values after it off
  // the stack and leaves 0.
  bool Print(int32_t nArguments, bool bHex);
  bool OutputHex(int32_t nArguments);
  bool DisplayAddress(int32_t nArguments);
  bool DiscardCall(int32_t nArguments);

  TBreakpointProgram& Program;
  TMachine& Machine;
  TDebugOutputFiles& DebugOutput;
  TEvaluationStack Stack;
  std::string PrintLine;
  bool bPrintPending = false;
  std::string OutputLine;
  bool bOutputPending = false;
  int OutputFile = 0;
};

}  // namespace quor
