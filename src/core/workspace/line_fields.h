#pragma once
// What each source line produced, as the editors show it in their user fields: the cell of
// the line's first planted byte (the editor line's link, where its breakpoint nibble goes),
// the profile figures summed over all its bytes, and the text of the user column, either the
// profile ("Show Profile Data") or the address and bytes ("Show Assembly Data") with the
// bytes a comparison image expected where they differ. Rebuilt from the memory image after
// each assembly, after each stop and while a run is followed in the sources.
#include <cstdint>
#include <string>
#include <vector>

#include "image/memory_image.h"
#include "image/source_provider.h"

namespace quor {

enum class TUserColumn : uint8_t { ucHidden, ucAssemblyData, ucProfileData };

// The user column's width in characters: 32 for assembly data, 25 for profile data.
int UserColumnWidth(TUserColumn Column);

struct TLineFields {
  int32_t Line = 0;
  uint32_t FirstCell = 0;      // the line's first planted byte
  uint32_t nBytes = 0;         // bytes the line planted, in all its runs
  uint32_t ExecStamp = 0;      // of the first byte: when an instruction last started there
  uint64_t ProfileCycles = 0;  // summed over the line's bytes: cycles, or instructions run
                               // when the run counted instructions ("T-States" clear)
  bool bCode = false;          // the first byte may be executed
  std::string UserMsg;         // the user column's text
  std::string UserMsg2;        // "----" and the expected bytes, where a comparison differs
};

// "  1234 : 567": the first byte's ExecStamp right-aligned in six columns and the summed
// cycles; empty when the line spent none.
std::string ProfileText(uint32_t ExecStamp, uint64_t Cycles);
// "1000 86 12": the address and the first eight bytes, ".." when there are more.
std::string AssemblyDataText(uint32_t FirstCell, const uint8_t* Bytes, uint32_t nBytes);

class TSourceLineFields {
 public:
  // Walks the cells in address order. Comparison (one byte per cell, or null when no
  // comparison image was imported) names the bytes each line was expected to plant.
  void Rebuild(const TMemoryImage& Memory, TUserColumn Column, const std::vector<uint8_t>* Comparison);
  void Clear();

  // The fields of a line that planted bytes, or null.
  const TLineFields* Find(int cSource, int32_t Line) const;
  // Every line of a source that planted bytes, in line order.
  const std::vector<TLineFields>& Lines(int cSource) const;
  // Lines whose bytes differ from the comparison image.
  int nDifferingLines() const { return DifferingLines; }

 private:
  std::vector<std::vector<TLineFields>> Sources = std::vector<std::vector<TLineFields>>(MaxSources);
  int DifferingLines = 0;
};

}  // namespace quor
