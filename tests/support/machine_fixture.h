#pragma once
// A fresh workspace whose machine runs bytes placed straight into memory (or assembled),
// one instruction at a time, and the case tables that the engine tests share.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "assembly_fixture.h"
#include "emulator/machine.h"
#include "emulator/registers.h"

namespace quor {

// Failures show a register file as the command line's register line.
inline void PrintTo(const TRegisters& R, std::ostream* Out) { *Out << FormatRegisters(R, ct6309); }

}  // namespace quor

namespace quor::test {

using TBytes = std::vector<uint8_t>;

// One instruction and what it does to the register file.
struct TRegisterCase {
  std::string Name;
  TBytes Code;
  std::function<void(TRegisters&)> Before;   // the state it starts from (may be empty)
  std::function<void(TRegisters&)> Changes;  // everything it changes apart from PC moving past it
  uint32_t Cycles = 0;
  std::map<uint16_t, TBytes> Data = {};      // memory it reads
};

// One instruction that rewrites a memory byte: the byte before and after, CC before and
// after. The operand sits at $0020 (direct, DP = 0) and at $2000 (indexed with X = $2000,
// or extended).
struct TMemoryCase {
  std::string Name;
  TBytes Code;
  uint8_t CCBefore = 0;
  uint8_t Before = 0;
  uint16_t Address = 0;
  uint8_t After = 0;
  uint8_t CCAfter = 0;
  uint32_t Cycles = 0;
  bool bWrites = true;
};

template <typename TCase>
std::string CaseName(const ::testing::TestParamInfo<TCase>& Info) {
  return Info.param.Name;
}

// Failures name a case rather than dump its bytes. Test files declare their own case types
// in an unnamed namespace and bring this in with a using-declaration.
template <typename TCase>
  requires requires(const TCase& Case) { std::string(Case.Name); }
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class MachineFixture : public AssemblyFixture {
 protected:
  static constexpr uint16_t Origin = 0x1000;

  void SelectCPU(TCPU_Type CPU) { Workspace->SelectProcessor(CPU); }

  void Poke(uint16_t Address, const TBytes& Bytes) {
    for (uint8_t Byte : Bytes) Memory.Value[Address++] = Byte;
  }
  void PokeWord(uint16_t Address, uint16_t Word) {
    Poke(Address, {static_cast<uint8_t>(Word >> 8), static_cast<uint8_t>(Word)});
  }
  uint16_t PeekWord(uint16_t Address) const {
    return static_cast<uint16_t>(Memory.Value[Address] << 8 | Memory.Value[static_cast<uint16_t>(Address + 1)]);
  }
  bool HasFlag(uint16_t Address, TMemFlag Flag) const { return (Memory.Flags[Address] & Flag) != 0; }

  // Runs the instruction at PC alone, as a single step does (running flag clear); returns
  // the cycles it took.
  uint64_t Step() {
    const uint64_t Before = Machine.TotalCycles;
    LastEnd = Machine.EmuExecute(1, 0);
    return Machine.TotalCycles - Before;
  }

  // Places Code at Address, points PC at it and runs that one instruction.
  uint64_t RunCode(const TBytes& Code, uint16_t Address = Origin) {
    Poke(Address, Code);
    R.PC = Address;
    return Step();
  }

  // The table check of a TRegisterCase: the whole register file must come out as the case
  // says, in the number of cycles it says, without a message.
  void CheckRegisterCase(const TRegisterCase& Case) {
    for (const auto& [Address, Bytes] : Case.Data) Poke(Address, Bytes);
    if (Case.Before) Case.Before(R);
    TRegisters Expected = R;
    Expected.PC = static_cast<uint16_t>(Origin + Case.Code.size());
    Case.Changes(Expected);
    EXPECT_EQ(RunCode(Case.Code), Case.Cycles);
    EXPECT_EQ(R, Expected);
    EXPECT_TRUE(Host.Messages.empty()) << Host.Messages.front();
  }

  // The table check of a TMemoryCase.
  void CheckMemoryCase(const TMemoryCase& Case) {
    R.DP = 0;
    R.X = 0x2000;
    R.CC = Case.CCBefore;
    Memory.Value[0x0020] = Case.Before;
    Memory.Value[0x2000] = Case.Before;
    EXPECT_EQ(RunCode(Case.Code), Case.Cycles);
    EXPECT_EQ(Memory.Value[Case.Address], Case.After);
    EXPECT_EQ(FormatConditionCodes(R.CC), FormatConditionCodes(Case.CCAfter));
    EXPECT_EQ(R.PC, Origin + Case.Code.size());
    EXPECT_EQ(HasFlag(Case.Address, mfWritten), Case.bWrites);
    if (Case.bWrites) {
      EXPECT_EQ(Memory.WriteStamp[Case.Address], Origin);
    }
    EXPECT_TRUE(Host.Messages.empty()) << Host.Messages.front();
  }

  // The opcodes of one page (0, $10 or $11) that stop with the unknown-instruction message.
  // Each is run alone at $2000 with zero bytes after it; the prefix bytes themselves are
  // left out, since a prefix after a prefix is skipped.
  std::vector<int> UnknownOpcodes(int Prefix) {
    std::vector<int> Unknown;
    for (int Opcode = 0; Opcode < 256; ++Opcode) {
      if (Opcode == 0x10 || Opcode == 0x11) continue;
      R = TRegisters{};
      R.S = 0x0800;
      // The opcode (after its prefix) and four zero bytes.
      TBytes Code(Prefix ? 6 : 5, 0);
      if (Prefix) Code[0] = static_cast<uint8_t>(Prefix);
      Code[Prefix ? 1 : 0] = static_cast<uint8_t>(Opcode);
      RunCode(Code, 0x2000);
      if (LastEnd == TRunEnd::reUnknownOpcode) Unknown.push_back(Opcode);
    }
    return Unknown;
  }

  TMachine& Machine = Workspace->Machine;
  TMemoryImage& Memory = Workspace->Memory;
  TRegisters& R = Machine.Registers;
  THeadlessEmulator& Host = Hosts.Emulator;
  TRunEnd LastEnd = TRunEnd::reBudget;
};

}  // namespace quor::test
