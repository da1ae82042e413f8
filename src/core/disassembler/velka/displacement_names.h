#pragma once
// Names for index-register offsets (commands t, x and y): for x and y, 32 tables of 256
// names, one per offset from -128 to 127. With PlantOffsets they become equates at the top
// of the output. Few offsets are ever named, so only the names given are stored.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace quor {

enum TIndexRegister : uint8_t { irX, irY };

class TDisplacementNames {
 public:
  static constexpr int TableCount = 32;
  static constexpr int MinOffset = -128;
  static constexpr int MaxOffset = 127;

  void ClearAll() { Names.clear(); }
  // Both registers' names of one table.
  void ClearTable(int Table);
  // An empty name clears the offset's name.
  void Set(TIndexRegister Register, int Table, int Offset, std::string Name);
  const std::string& Name(TIndexRegister Register, int Table, int Offset) const;

  // Every name in order: register x's tables 0 to 31 with offsets -128 to 127, then y's.
  void ForEach(const std::function<void(const std::string& Name, int Offset)>& Action) const;

 private:
  static uint32_t Key(TIndexRegister Register, int Table, int Offset) {
    return (static_cast<uint32_t>(Register) * TableCount + static_cast<uint32_t>(Table)) * 256 +
           static_cast<uint32_t>(Offset - MinOffset);
  }

  std::map<uint32_t, std::string> Names;  // by Key, so in the order of the equates
};

}  // namespace quor
