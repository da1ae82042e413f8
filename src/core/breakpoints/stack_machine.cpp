/*
 * Runs a compiled breakpoint program against the live machine and decides whether it stops the
 * emulator. ExecuteBreakpointProgram builds a TBreakpointRun for an enabled program. Run resets
 * the stack, then executes instructions in order until boEnd or a failed push, with no jumps.
 * Deliver then passes on any pending print or output line. The run yields true when the program is
 * still enabled and the top of the stack is nonzero. A stack overflow clears bEnabled, so that run
 * and every later call return false.
 */
#include "breakpoints/stack_machine.h"

#include <cstdint>

#include "breakpoints/breakpoint_run.h"
#include "breakpoints/image_access.h"
#include "common/numeric.h"

namespace quor {

bool ExecuteBreakpointProgram(TBreakpointProgram& Program, TMachine& Machine, TDebugOutputFiles& DebugOutput) {
  // A disabled program does not run at all: it makes no pokes, no prints and no output.
  if (!Program.bEnabled) return false;
  return TBreakpointRun(Program, Machine, DebugOutput).Run();
}

namespace {

constexpr int32_t Truth(bool b) { return b ? 1 : 0; }

// Division by zero saturates toward the dividend's sign instead of trapping.
int32_t SaturatedDiv(int32_t y, int32_t x) {
  // The result's sign follows the dividend: 5 / 0 gives INT32_MAX, -5 / 0 gives INT32_MIN, and 0 /
  // 0 gives INT32_MAX.
  if (x == 0) return y >= 0 ? INT32_MAX : INT32_MIN;
  return WrapDiv(y, x);
}
int32_t SaturatedMod(int32_t y, int32_t x) {
  if (x == 0) return y >= 0 ? INT32_MAX : INT32_MIN;
  return WrapMod(y, x);
}

}  // namespace

bool TBreakpointRun::Run() {
  Stack.Reset();
  for (const TBreakpointInstruction& Instruction : Program.Code) {
    if (Instruction.Op == boEnd || !Execute(Instruction)) break;
  }
  // Delivery happens once, after the loop, whatever ended it, so lines built before an overflow
  // still go out.
  Deliver();
  // bEnabled is read again because an overflow during this run clears it. An empty program leaves
  // slot 0, which is 0, on top and so never stops.
  return Program.bEnabled && Stack.Top() != 0;
}

// The print line becomes a message; the output line goes to its file.
void TBreakpointRun::Deliver() {
  if (bPrintPending) Machine.Message(PrintLine);
  if (bOutputPending) DebugOutput.WriteLine(OutputFile, OutputLine);
}

bool TBreakpointRun::Push(int32_t Value) {
  if (Stack.Push(Value)) return true;
  // Stack.Push also fails on the push that fills the last slot, even though that value was stored.
  // The 998th value pushed ends the run and disables the program.
  Program.bEnabled = false;
  return false;
}

bool TBreakpointRun::Unary(int32_t (*Operation)(int32_t)) { return Push(Operation(Stack.Pop())); }

bool TBreakpointRun::Binary(int32_t (*Operation)(int32_t, int32_t)) {
  // The top is the right operand: for 10 - 3, x is 3 and y is 10, giving 7. Popping past the
  // bottom yields 0.
  const int32_t x = Stack.Pop();
  const int32_t y = Stack.Pop();
  return Push(Operation(y, x));
}

bool TBreakpointRun::Execute(const TBreakpointInstruction& Instruction) {
  const TRegisters& R = Machine.Registers;
  const TDataAccess& Access = Machine.DataAccess;
  TMemoryImage& Memory = Machine.Memory;
  switch (Instruction.Op) {
    case boPushInt: return Push(Instruction.Operand);
    case boPushA: return Push(R.A);
    case boPushB: return Push(R.B);
    case boPushF: return Push(R.CC);
    case boPushD: return Push(R.D());
    case boPushS: return Push(R.S);
    case boPushU: return Push(R.U);
    case boPushPC: return Push(R.PC);
    case boPushX: return Push(R.X);
    case boPushY: return Push(R.Y);
    // TotalCycles keeps only its low 32 bits, which are read as a signed value.
    case boPushTState: return Push(static_cast<int32_t>(Machine.TStates));
    case boPushCycle: return Push(static_cast<int32_t>(static_cast<uint32_t>(Machine.TotalCycles)));
    case boPushAddr: return Push(Access.Address);
    case boPushData: return Push(Access.Data);
    case boPushDataWord: return Push(Access.DataWord);
    case boPushIs16Bit: return Push(Truth(Access.bIs16Bit));
    // The masked flag becomes a bool, so each test pushes exactly 1 or 0.
    case boZeroSet: return Push(Truth(R.CC & ccZero));
    case boZeroClear: return Push(Truth(!(R.CC & ccZero)));
    case boCarryClear: return Push(Truth(!(R.CC & ccCarry)));
    case boNegativeSet: return Push(Truth(R.CC & ccNegative));
    case boNegativeClear: return Push(Truth(!(R.CC & ccNegative)));

    case boNeg: return Unary(WrapNeg);
    // This is a logical not: 0 becomes 1 and any nonzero value becomes 0.
    case boNot: return Unary([](int32_t x) { return Truth(x == 0); });
    case boAdd: return Binary(WrapAdd);
    case boSub: return Binary(WrapSub);
    case boMul: return Binary(WrapMul);
    case boDiv: return Binary(SaturatedDiv);
    case boMod: return Binary(SaturatedMod);
    case boLogicalAnd: return Binary([](int32_t y, int32_t x) { return Truth(y != 0 && x != 0); });
    case boLogicalOr: return Binary([](int32_t y, int32_t x) { return Truth(y != 0 || x != 0); });
    case boLogicalXor: return Binary([](int32_t y, int32_t x) { return Truth((y != 0) != (x != 0)); });
    case boAnd: return Binary([](int32_t y, int32_t x) { return y & x; });
    case boOr: return Binary([](int32_t y, int32_t x) { return y | x; });
    case boXor: return Binary([](int32_t y, int32_t x) { return y ^ x; });
    case boGreater: return Binary([](int32_t y, int32_t x) { return Truth(y > x); });
    case boGreaterEqual: return Binary([](int32_t y, int32_t x) { return Truth(y >= x); });
    case boLess: return Binary([](int32_t y, int32_t x) { return Truth(y < x); });
    case boLessEqual: return Binary([](int32_t y, int32_t x) { return Truth(y <= x); });
    case boEqual: return Binary([](int32_t y, int32_t x) { return Truth(y == x); });
    case boNotEqual: return Binary([](int32_t y, int32_t x) { return Truth(y != x); });
    case boConditional: {
      // The false value is on top, with the true value and then the condition below it. Both
      // branches were already evaluated, including any pokes or prints inside them.
      const int32_t WhenFalse = Stack.Pop();
      const int32_t WhenTrue = Stack.Pop();
      return Push(Stack.Pop() != 0 ? WhenTrue : WhenFalse);
    }
    // Dropping back to the bottom slot discards the previous expression, so only the last
    // expression after a "," decides.
    case boRestart: Stack.Reset(); return true;

    case boPeek: return Push(PeekImageByte(Memory, Stack.Pop()));
    case boPeekWord: return Push(PeekImageWord(Memory, Stack.Pop()));
    case boPeekLong: return Push(static_cast<int32_t>(PeekImageLong(Memory, Stack.Pop())));
    case boPoke:
    case boPokeWord:
    case boPokeLong: {
      // The value is on top and the address below it, since the address expression is compiled
      // first.
      const int32_t Value = Stack.Pop();
      const int32_t Address = Stack.Pop();
      if (Instruction.Op == boPoke) PokeImageByte(Memory, Address, Value);
      else if (Instruction.Op == boPokeWord) PokeImageWord(Memory, Address, Value);
      else PokeImageLong(Memory, Address, Value);
      // The full value is pushed back as the assignment's result: [$100] := 300 stores the byte 44
      // but leaves 300.
      return Push(Value);
    }

    case boQuorPrint: return Print(Instruction.Operand, false);
    case boQuorPrintHex: return Print(Instruction.Operand, true);
    case boOutputHex: return OutputHex(Instruction.Operand);
    // OUTPUT_BIN only takes its condition and arguments off the stack and leaves 0; it writes
    // nothing.
    case boOutputBin: return DiscardCall(Instruction.Operand);
    case boQuorDisplayAddr: return DisplayAddress(Instruction.Operand);
    default: return true;  // no such opcode: nothing to do
  }
}

}  // namespace quor
