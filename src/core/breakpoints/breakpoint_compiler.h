#pragma once
// The recursive-descent compiler behind CompileBreakpointText: the grammar levels in
// compiler.cpp, the primaries and function calls in compiler_primaries.cpp.
#include "breakpoints/compiler.h"
#include "breakpoints/text_reader.h"

namespace quor {

class TBreakpointCompiler {
 public:
  TBreakpointCompiler(TBreakpointTextReader& Reader, const TBreakpointCompileSetup& Setup)
      : Reader(Reader), Setup(Setup) {}
  TBreakpointCompilation Compile();

 private:
  // Deeper nesting than any real condition needs; it keeps hostile text from exhausting the
  // call stack.
  static constexpr int MaxNesting = 256;

  // compiler.cpp
  void Expression() { Conditional(); }
  void Conditional();
  void BinaryLevel(int Level);
  TBreakpointOp MatchOperator(int Level);
  void Unary();
  void Assignment(int64_t FirstOfPrimary);
  void Emit(TBreakpointOp Op, int32_t Operand = 0);
  void DropLastInstruction();
  // False when the text nests too deeply (reported once; nothing more is read).
  bool EnterNesting();
  // A compile error; bDisables clear for the one error that is only reported.
  void Error(std::string_view Text, bool bDisables = true);

  // compiler_primaries.cpp
  void Primary();
  void Bracketed();
  void MemoryAccess();
  bool RegisterPrimary(TToken Token);
  bool NamedValue(const std::string& Name);
  void SymbolValue(std::string Name);
  void FunctionCall(TToken Function);

  TBreakpointTextReader& Reader;
  const TBreakpointCompileSetup& Setup;
  TBreakpointCompilation Result;
  int64_t nEmitted = 0;  // instructions compiled, including those that did not fit
  TBreakpointOp LastOp = boEnd;
  bool bDisabled = false;
  int Nesting = 0;
  bool bAbandoned = false;  // nested too deeply: the rest of the text is not read
};

}  // namespace quor
