#pragma once
// Assembles source text in a fresh workspace and gives access to what came out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "isa/cpu_type.h"
#include "workspace/headless_hosts.h"
#include "workspace/source_slots.h"
#include "workspace/workspace.h"

namespace quor::test {

class AssemblyFixture : public ::testing::Test {
 protected:
  // Runs one whole assembly of the text (lines separated by "\n"); Assembled keeps its result.
  bool Assemble(std::string_view Source, const std::string& Name = "main.asm") {
    Hosts.Report.Clear();
    Workspace->Sources.SetMainText(Name, SplitLines(Source));
    Assembled = Asm.Assemble();
    return Assembled.Succeeded();
  }

  const TRec* Symbol(std::string_view Name) const { return Assembled.SymbolTable().FindSymbol(Name, false); }

  int32_t Int(std::string_view Name) const {
    const TRec* S = Symbol(Name);
    EXPECT_NE(S, nullptr) << "no symbol " << Name;
    return S ? S->IntValue : 0;
  }

  const std::vector<std::string>& Report() const { return Hosts.Report.Lines; }

  // Count bytes of the memory image from Address.
  std::vector<uint8_t> Bytes(uint32_t Address, size_t Count) const {
    const auto& Value = Workspace->Memory.Value;
    return std::vector<uint8_t>(Value.begin() + Address, Value.begin() + Address + Count);
  }

  void Select6309() {
    Workspace->SelectProcessor(ct6309);
  }

  // The report lines that are not the final count line.
  std::vector<std::string> Messages() const {
    std::vector<std::string> Lines;
    for (const std::string& Line : Report()) {
      if (Line.rfind("nErrors = ", 0) != 0) Lines.push_back(Line);
    }
    return Lines;
  }

  THeadlessHosts Hosts;
  std::unique_ptr<TWorkspace> Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  TAssembler& Asm = Workspace->Assembler;
  TAssemblyResult Assembled;  // the result of the last Assemble
};

}  // namespace quor::test
