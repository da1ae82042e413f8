#pragma once
// One single-step test case: the machine state before, the state expected after exactly one
// instruction, and the expected cycle count; and running it on a workspace's machine.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "workspace/workspace.h"

namespace quor::cli {

struct TCpuTestState {
  TRegisters Registers;
  std::vector<std::pair<uint16_t, uint8_t>> Ram;  // [address, value]; other memory is 0
};

struct TCpuTestCase {
  std::string Name;
  TCpuTestState Initial;
  TCpuTestState Final;
  uint32_t Cycles = 0;
};

// Reads a file's cases; false with the reason when the text is not a test file.
bool ParseCpuTests(const nlohmann::json& Document, std::vector<TCpuTestCase>& Cases, std::string& Error);

// Runs cases on a workspace's machine, whose memory starts all zero and is left so.
class TCpuTestRunner {
 public:
  explicit TCpuTestRunner(TWorkspace& Workspace) : Workspace(Workspace), Expected(0x10000, 0) {}

  // The first difference from the expected state, or nothing when there is none.
  std::string Run(const TCpuTestCase& Case);

 private:
  TWorkspace& Workspace;
  std::vector<uint8_t> Expected;  // the expected memory; all zero between cases
};

}  // namespace quor::cli
