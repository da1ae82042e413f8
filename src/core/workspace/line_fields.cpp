/*
 * Rebuild walks the image once, grouping the cells of each source line into one TLineFields and a
 * private list of its bytes. It then formats each line's user column and sorts each source's lines
 * by line number. Find and Lines only read that result, so they are empty until a Rebuild.
 * ProfileText and AssemblyDataText format the column text.
 */
#include "workspace/line_fields.h"

#include <algorithm>
#include <cstdio>

#include "common/text.h"

namespace quor {

int UserColumnWidth(TUserColumn Column) {
  switch (Column) {
    case TUserColumn::ucAssemblyData: return 32;
    case TUserColumn::ucProfileData: return 25;
    case TUserColumn::ucHidden: break;
  }
  return 0;
}

std::string ProfileText(uint32_t ExecStamp, uint64_t Cycles) {
  // A line that spent no cycles gets an empty column rather than a zero figure.
  if (Cycles == 0) return {};
  char Text[48];
  std::snprintf(Text, sizeof Text, "%6u : %llu", ExecStamp, static_cast<unsigned long long>(Cycles));
  return Text;
}

std::string AssemblyDataText(uint32_t FirstCell, const uint8_t* Bytes, uint32_t nBytes) {
  // Only the low 16 bits of the cell are shown. With 10 bytes the text is the address, the first
  // eight bytes and "..".
  std::string Text = HexText(FirstCell & 0xFFFF, 4);
  for (uint32_t i = 0; i < std::min<uint32_t>(nBytes, 8); ++i) {
    Text += ' ';
    Text += HexText(Bytes[i], 2);
  }
  if (nBytes > 8) Text += "..";
  return Text;
}

namespace {

// The bytes of a line as the walk finds them: the first run's start, and every byte.
struct TLineBytes {
  uint32_t FirstCell = 0;
  std::vector<uint8_t> Planted;
  std::vector<uint8_t> Expected;
};

}  // namespace

void TSourceLineFields::Clear() {
  for (auto& Lines : Sources) Lines.clear();
  DifferingLines = 0;
}

void TSourceLineFields::Rebuild(const TMemoryImage& Memory, TUserColumn Column,
                                const std::vector<uint8_t>* Comparison) {
  Clear();
  // Lines come in address order; a line met again (a second run of its bytes) adds to the
  // fields it already has, found through the index of each source's lines.
  std::vector<std::vector<int32_t>> Index(MaxSources);
  std::vector<std::vector<TLineBytes>> Bytes(MaxSources);
  for (uint32_t Cell = 0; Cell < TMemoryImage::CellCount; ++Cell) {
    const int cSource = Memory.SourceIndex[Cell];
    if (cSource < 0 || cSource >= MaxSources) continue;
    const int32_t Line = Memory.Line[Cell];
    if (Line <= 0) continue;
    std::vector<int32_t>& LineIndex = Index[cSource];
    if (static_cast<size_t>(Line) >= LineIndex.size()) LineIndex.resize(static_cast<size_t>(Line) + 1, -1);
    int32_t& Slot = LineIndex[static_cast<size_t>(Line)];
    if (Slot < 0) {
      Slot = static_cast<int32_t>(Sources[cSource].size());
      TLineFields Fields;
      Fields.Line = Line;
      Fields.FirstCell = Cell;
      Fields.ExecStamp = Memory.ExecStamp[Cell];
      Fields.bCode = (Memory.Flags[Cell] & mfCode) != 0;
      Sources[cSource].push_back(Fields);
      Bytes[cSource].emplace_back().FirstCell = Cell;
    }
    TLineFields& Fields = Sources[cSource][static_cast<size_t>(Slot)];
    ++Fields.nBytes;
    Fields.ProfileCycles += Memory.ProfileCycles[Cell];
    TLineBytes& LineBytes = Bytes[cSource][static_cast<size_t>(Slot)];
    LineBytes.Planted.push_back(Memory.Value[Cell]);
    // Cells past the end of the comparison add nothing to Expected. A line that runs past it is
    // then shorter in Expected than in Planted, so it counts as differing.
    if (Comparison && Cell < Comparison->size()) LineBytes.Expected.push_back((*Comparison)[Cell]);
  }
  for (int cSource = 0; cSource < MaxSources; ++cSource) {
    std::vector<TLineFields>& Lines = Sources[cSource];
    for (size_t i = 0; i < Lines.size(); ++i) {
      TLineFields& Fields = Lines[i];
      const TLineBytes& LineBytes = Bytes[cSource][i];
      if (Column == TUserColumn::ucProfileData) {
        Fields.UserMsg = ProfileText(Fields.ExecStamp, Fields.ProfileCycles);
      } else if (Column == TUserColumn::ucAssemblyData) {
        Fields.UserMsg = AssemblyDataText(Fields.FirstCell, LineBytes.Planted.data(), Fields.nBytes);
        // Vectors of unequal length compare unequal, so a truncated comparison also sets UserMsg2
        // and raises the count.
        if (Comparison && LineBytes.Expected != LineBytes.Planted) {
          Fields.UserMsg2 = "----" + AssemblyDataText(Fields.FirstCell, LineBytes.Expected.data(),
                                                      static_cast<uint32_t>(LineBytes.Expected.size()));
          ++DifferingLines;
        }
      }
    }
    // Sorting must wait until the loop above is done. Before it, Sources and Bytes share slot
    // order (first address), and sorting earlier would pair lines with the wrong bytes.
    std::sort(Lines.begin(), Lines.end(), [](const TLineFields& a, const TLineFields& b) { return a.Line < b.Line; });
  }
}

const std::vector<TLineFields>& TSourceLineFields::Lines(int cSource) const {
  // A source slot out of range gets this shared empty list instead of an out-of-bounds access.
  static const std::vector<TLineFields> None;
  return (cSource >= 0 && cSource < MaxSources) ? Sources[cSource] : None;
}

const TLineFields* TSourceLineFields::Find(int cSource, int32_t Line) const {
  const std::vector<TLineFields>& List = Lines(cSource);
  // The binary search relies on the line order that Rebuild's final sort leaves.
  const auto Found = std::lower_bound(List.begin(), List.end(), Line,
                                      [](const TLineFields& Fields, int32_t L) { return Fields.Line < L; });
  return (Found != List.end() && Found->Line == Line) ? &*Found : nullptr;
}

}  // namespace quor
