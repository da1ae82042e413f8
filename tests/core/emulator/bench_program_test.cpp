// The benchmark program, assembled and run pass by pass: each pass must end with the known
// sum and the known prime count. A breakpoint on the instruction that closes a pass stops
// the run there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assembly_fixture.h"
#include "workspace/assembly_start.h"

namespace quor::test {
namespace {

class BenchProgram : public AssemblyFixture {
 protected:
  uint16_t Word(uint16_t Address) const {
    const auto& Value = Workspace->Memory.Value;
    return static_cast<uint16_t>(Value[Address] << 8 | Value[Address + 1]);
  }

  // The BRA that closes a pass: the first branch at or after PASSES back to PASSES.
  uint16_t PassEnd() const {
    const auto& Value = Workspace->Memory.Value;
    const int32_t Passes = Int("PASSES");
    for (int32_t Address = Passes; Address < Passes + 64; ++Address) {
      if (Value[Address] == 0x20 && Address + 2 + static_cast<int8_t>(Value[Address + 1]) == Passes) {
        return static_cast<uint16_t>(Address);
      }
    }
    ADD_FAILURE() << "no branch back to PASSES";
    return 0;
  }
};

TEST_F(BenchProgram, EveryPassEndsWithTheKnownResults) {
  std::ifstream File(QUOR_BENCH_PROGRAMS "/bench.asm", std::ios::binary);
  const std::string Source((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(Assemble(Source, "bench.asm")) << (Report().empty() ? "" : Report().front());
  TMachine& Machine = Workspace->Machine;
  Machine.EmuResetCPU();
  ApplyAssemblyStart(Assembled.Start, Machine.Registers);
  const uint16_t End = PassEnd();
  Workspace->Memory.Marks[End] = 0x0F;

  const uint16_t Sums[] = {0x9935, 0xBF98, 0x45D1, 0xA4A8, 0xD025, 0x941F};
  for (int Pass = 1; Pass <= 6; ++Pass) {
    Machine.EmuBeginRun();
    // Leave the breakpoint of the previous pass once; stop at the next.
    ASSERT_EQ(Machine.EmuExecute(INT32_MAX, Pass == 1 ? 0 : 1), TRunEnd::reBreakpoint);
    ASSERT_EQ(Machine.Registers.PC, End);
    EXPECT_EQ(Word(0x0002), Pass);
    EXPECT_EQ(Word(0x0004), Sums[Pass - 1]) << "pass " << Pass;
    EXPECT_EQ(Word(0x0006), 1899) << "pass " << Pass;
  }
}

}  // namespace
}  // namespace quor::test
