#pragma once
// How the instruction loop reaches the breakpoint programs: the tab named in an address's
// breakpoint mark decides whether the run stops there.
namespace quor {

class TBreakpointPrograms {
 public:
  // Runs the program of tab 1-9; true means "stop".
  virtual bool RunBreakpointProgram(int Tab) = 0;

 protected:
  ~TBreakpointPrograms() = default;
};

}  // namespace quor
