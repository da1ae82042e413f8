#pragma once
// The output files and commands a source registers on its output pass; they are written or
// run after a successful assembly.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quor {

enum TFileKind : uint8_t {
  ftNull,  // a free slot
  ftBinary,
  ftHex,
  ftSrecHex,
  ftIntelHex,
  ftRaw,
  ftSYM,
  ftHexDB,
  ftHexNAS,
  ftDelphiUnit,
  ftKrelixArray,
  ftTandor,
  ftRawHex,
  ftInvoke,
  ftTextFile,
};

struct TFILE_Def {
  TFileKind Sort = ftNull;
  std::string FileName;   // the output file, or the command line of ftInvoke
  std::string Directory;  // ftInvoke's working directory
  std::string UnitName;
  std::string UnitVarName;
  std::string Comment;    // a header line; ftTextFile's accumulated text
  uint32_t Start = 0;
  uint32_t Length = 0;
  uint32_t Options = 0;   // ftSYM listing options
  uint32_t PC = 0, SP = 0;
  std::array<uint32_t, 9> Params{};  // ftRawHex: [0] address digits, [1] bytes per line
};

// Slots 1 .. 253, filled in order; a file named again reuses its slot.
class TFileTable {
 public:
  static constexpr int SlotCount = 253;

  // Every pass clears the table, so only the slots handed out since the last clear are reset.
  void Clear() {
    for (int c = 0; c < nHandedOut; ++c) Slots[c] = TFILE_Def{};
    nHandedOut = 0;
  }
  // The slot for this file name (its own, or the next free one; a definition without a
  // name always takes a free one); nullptr when full.
  TFILE_Def* Register(const std::string& FileName) {
    for (TFILE_Def& Definition : Slots) {
      if (!FileName.empty() && Definition.Sort != ftNull && Definition.FileName == FileName) return &Definition;
    }
    for (int c = 0; c < SlotCount; ++c) {
      if (Slots[c].Sort != ftNull) continue;
      nHandedOut = std::max(nHandedOut, c + 1);
      return &Slots[c];
    }
    return nullptr;
  }
  const std::array<TFILE_Def, SlotCount>& Definitions() const { return Slots; }

 private:
  std::array<TFILE_Def, SlotCount> Slots;
  int nHandedOut = 0;
};

// What the output pass read besides the main source: where each INCLUDE took which source
// slot, and every imported file, in order; for listings and dependency lists.
struct TIncludeSite {
  int32_t cSource = 0;    // the slot holding the INCLUDE statement
  int32_t Line = 0;       // its line
  int32_t cIncluded = 0;  // the slot it read

  bool operator==(const TIncludeSite&) const = default;
};

struct TAssemblyInputs {
  std::vector<TIncludeSite> Includes;
  std::vector<std::string> Imports;  // full paths, as the imports resolved them

  void Clear() {
    Includes.clear();
    Imports.clear();
  }
  bool operator==(const TAssemblyInputs&) const = default;
};

}  // namespace quor
