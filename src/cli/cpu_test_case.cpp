/*
 * Reads JSON test cases, each with initial and final register and RAM states and a cycle list, and
 * runs each against the workspace's machine. A run sets the initial registers and cells, calls
 * EmuExecute(1, 1), then compares the registers, memory and the rise in cycles with the case. The
 * first difference is returned as text, or an empty string when the case passes. A run expects
 * memory to be all zero beforehand and leaves it that way afterwards.
 */
#include "cpu_test_case.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/text.h"

namespace quor::cli {

namespace {

// Each entry sets either Word or Byte, so one table drives reading, comparing and printing all
// nine registers.
struct TRegisterField {
  const char* Name;
  int Width;  // bits
  uint16_t TRegisters::*Word;
  uint8_t TRegisters::*Byte;
};

constexpr TRegisterField RegisterFields[] = {
    {"pc", 16, &TRegisters::PC, nullptr}, {"s", 16, &TRegisters::S, nullptr},
    {"u", 16, &TRegisters::U, nullptr},   {"x", 16, &TRegisters::X, nullptr},
    {"y", 16, &TRegisters::Y, nullptr},   {"dp", 8, nullptr, &TRegisters::DP},
    {"a", 8, nullptr, &TRegisters::A},    {"b", 8, nullptr, &TRegisters::B},
    {"cc", 8, nullptr, &TRegisters::CC},
};

unsigned Get(const TRegisters& R, const TRegisterField& Field) {
  return Field.Word ? R.*Field.Word : R.*Field.Byte;
}

// Every register in the table must be present: at() throws on a missing key, and ParseCpuTests
// turns that into an error. Values are cut to the register's width, so 0x1FF for a gives $FF. RAM
// entries are [address, value] pairs.
void ParseState(const nlohmann::json& Json, TCpuTestState& State) {
  for (const TRegisterField& Field : RegisterFields) {
    const unsigned Value = Json.at(Field.Name).get<unsigned>();
    if (Field.Word) State.Registers.*Field.Word = static_cast<uint16_t>(Value);
    else State.Registers.*Field.Byte = static_cast<uint8_t>(Value);
  }
  for (const auto& Cell : Json.at("ram")) {
    State.Ram.emplace_back(static_cast<uint16_t>(Cell.at(0).get<unsigned>()),
                           static_cast<uint8_t>(Cell.at(1).get<unsigned>()));
  }
}

std::string Hex(unsigned Value, int Digits) { return "$" + HexText(Value, Digits); }

}  // namespace

// Cases are appended to whatever Cases already holds, and on a failure the cases read before the
// bad one stay. Cycles counts the entries of the cycles list, not their contents.
bool ParseCpuTests(const nlohmann::json& Document, std::vector<TCpuTestCase>& Cases, std::string& Error) {
  try {
    if (!Document.is_array()) throw std::runtime_error("not a list of test cases");
    for (const auto& Json : Document) {
      TCpuTestCase Case;
      Case.Name = Json.at("name").get<std::string>();
      ParseState(Json.at("initial"), Case.Initial);
      ParseState(Json.at("final"), Case.Final);
      Case.Cycles = static_cast<uint32_t>(Json.at("cycles").size());
      Cases.push_back(std::move(Case));
    }
  } catch (const std::exception& Problem) {
    Error = Problem.what();
    return false;
  }
  return true;
}

std::string TCpuTestRunner::Run(const TCpuTestCase& Case) {
  TMachine& Machine = Workspace.Machine;
  uint8_t* const Value = Workspace.Memory.Value.data();
  for (const auto& [Address, Byte] : Case.Initial.Ram) Value[Address] = Byte;
  Machine.Registers = Case.Initial.Registers;
  const uint64_t CyclesBefore = Machine.TotalCycles;
  Machine.EmuExecute(1, 1);
  // Cycles are measured as the rise in TotalCycles, so the cases run before do not affect it.
  const uint64_t Cycles = Machine.TotalCycles - CyclesBefore;

  std::string Difference;
  // Only the first differing register in table order is reported, for example "a is $12, expected
  // $34"; Width / 4 gives 4 or 2 digits.
  for (const TRegisterField& Field : RegisterFields) {
    const unsigned Got = Get(Machine.Registers, Field);
    const unsigned Want = Get(Case.Final.Registers, Field);
    if (Got != Want) {
      Difference = std::string(Field.Name) + " is " + Hex(Got, Field.Width / 4) + ", expected " +
                   Hex(Want, Field.Width / 4);
      break;
    }
  }
  // Every byte must hold its expected value: the listed ones theirs, all others 0.
  for (const auto& [Address, Byte] : Case.Final.Ram) Expected[Address] = Byte;
  // mismatch walks Expected from address 0 alongside memory, so it reports the lowest differing
  // address.
  const auto Mismatch = std::mismatch(Expected.begin(), Expected.end(), Value);
  const bool bMemoryDiffers = Mismatch.first != Expected.end();
  // A register difference takes precedence over memory, and memory over cycles, so the one line
  // returned describes the first failure.
  if (Difference.empty() && bMemoryDiffers) {
    const auto Address = static_cast<unsigned>(Mismatch.first - Expected.begin());
    Difference = "memory " + Hex(Address, 4) + " is " + Hex(*Mismatch.second, 2) + ", expected " +
                 Hex(*Mismatch.first, 2);
  }
  if (Difference.empty() && Cycles != Case.Cycles) {
    Difference = std::to_string(Cycles) + " cycles, expected " + std::to_string(Case.Cycles);
  }
  // Resets only the cells this case touched, so the next case again starts with all-zero memory
  // and an all-zero Expected.
  for (const auto& [Address, Byte] : Case.Final.Ram) Expected[Address] = 0;
  for (const auto& [Address, Byte] : Case.Final.Ram) Value[Address] = 0;
  for (const auto& [Address, Byte] : Case.Initial.Ram) Value[Address] = 0;
  // A write outside the listed cells would survive the resets above, so all of memory is cleared
  // in that case.
  if (bMemoryDiffers) std::fill(Value, Value + 0x10000, 0);  // a stray write
  return Difference;
}

}  // namespace quor::cli
