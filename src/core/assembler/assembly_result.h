#pragma once
// What one assembly leaves for the program around it, as one value that callers read and
// may keep: the outcome and the counts, the messages of the report, what the source asked of
// the environment, where the emulator starts, the output files and the inputs, the segments
// and the symbols. Copies are cheap: the parts that are large and never change once the run
// is over (the symbol table, the output-file table, the comparison image) are shared.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assembler/assembly_host.h"
#include "assembler/file_definitions.h"
#include "assembler/segments.h"
#include "assembler/symbols.h"

namespace quor {

enum class TAssemblyOutcome : uint8_t {
  aoSucceeded,
  aoFailed,
  aoAborted,      // a fatal error or the user ended it (the report ends "ABORTED!")
  aoNothingToDo,  // the main source is empty
};

// An error, warning or note of the report, as the report sink's Message received it.
struct TAssemblyMessage {
  TMessageKind Kind = TMessageKind::mkError;
  int cSourceListPos = 0;
  int32_t Line = 0;  // 0: the text continues the previous message
  std::string Text;

  bool operator==(const TAssemblyMessage&) const = default;
};

struct TAssemblyCounts {
  int32_t nErrors = 0;
  int32_t nUndef = 0;
  int32_t nRedef = 0;
  int32_t nPass = 0;               // the passes of the run, the output pass included
  int32_t MultipassCnt = 0;        // the runs of a multipass assembly done, this one included
  int32_t MultipassEnd = 0;        // the runs MULTIPASS asked for (0: none)
  int32_t StatementCount = 0;      // the statements of the last pass
  int32_t StablePasses = 0;        // the passes without progress before the loop ended
  size_t nRecordedStatements = 0;  // the statements later passes could replay whole

  bool operator==(const TAssemblyCounts&) const = default;
};

// A memory window a source asks for (QUORMEM).
struct TMemoryWindowRequest {
  int32_t Start = 0;
  std::string Name;
  int32_t Width = 16;
  bool bShowAddress = true;
  bool bShowText = true;

  bool operator==(const TMemoryWindowRequest&) const = default;
};
inline constexpr size_t MaxMemoryWindows = 32;

// A data breakpoint a source defines (QUORDATABREAKPOINT).
struct TBreakpointDefn {
  int32_t ID = 0;
  bool bHasText = false, bHasAddr = false, bHasLength = false;
  std::string Text;
  int32_t Addr = 0, Length = 0;

  bool operator==(const TBreakpointDefn&) const = default;
};
inline constexpr size_t MaxBreakpointDefinitions = 256;

struct TRegisterPreset {
  bool bPresent = false;
  int32_t Value = 0;

  bool operator==(const TRegisterPreset&) const = default;
};
inline constexpr int RegisterPresetCount = 15;

// Where the emulator starts after the assembly: END's address when it gave one, then the
// register presets the output pass took from the source's symbols.
struct TAssemblyStart {
  bool bEndAddressSet = false;
  int32_t EndAddress = 0;
  std::array<TRegisterPreset, RegisterPresetCount> RegisterPresets{};

  bool operator==(const TAssemblyStart&) const = default;
};

struct TAssemblyResult {
  TAssemblyOutcome Outcome = TAssemblyOutcome::aoNothingToDo;
  TAssemblyCounts Counts;
  bool bOutputPass = false;      // the output pass ran: every label had settled
  bool bGrowOnly = false;        // sizes could only grow when the passes ended
  bool bForeignDialect = false;  // the source used a statement of another assembler's dialect
  bool bStringEscapes = false;   // qoSupportStringEscapes at the end: the breakpoint texts follow it
  std::vector<TAssemblyMessage> Messages;
  std::vector<TMemoryWindowRequest> MemoryWindows;
  std::vector<TBreakpointDefn> BreakpointDefinitions;
  TAssemblyStart Start;
  TAssemblyInputs Inputs;                                       // recorded on the output pass
  TSegmentTable Segments{};                                     // as the last pass left them
  std::shared_ptr<const TFileTable> Files;                      // registered on the output pass
  std::shared_ptr<const TSymbolTable> Symbols;                  // null only when nothing was assembled
  std::shared_ptr<const std::vector<uint8_t>> ComparisonImage;  // IMPORT_COMPARISON's bytes, cell by cell; null: none

  bool Succeeded() const { return Outcome == TAssemblyOutcome::aoSucceeded; }
  // Nothing usable came out: the assembly failed or was aborted.
  bool Failed() const { return Outcome == TAssemblyOutcome::aoFailed || Outcome == TAssemblyOutcome::aoAborted; }
  // The symbols, an empty table when nothing was assembled.
  const TSymbolTable& SymbolTable() const;
};

}  // namespace quor
