/*
 * Renders the memory image as 16-byte rows for the Code page. CodeFlagsListing walks $0000-$FFFF
 * and drops rows whose values are all zero. RowLine formats each remaining row: the hex bytes,
 * their printable characters and four groups of flag letters from FlagLetters.
 */
#include "workspace/code_listing.h"

#include "common/text.h"

namespace quor {

namespace {

constexpr uint32_t RowBytes = 16;

// A row is judged by its values only, so an all-zero row is dropped even if its flags are set.
bool RowHasData(const TMemoryImage& Memory, uint32_t Row) {
  for (uint32_t c = 0; c < RowBytes; ++c) {
    if (Memory.Value[Row + c] != 0) return true;
  }
  return false;
}

// One letter per byte of the row: Used when the flag says the program did it, Able when it
// may, "." otherwise.
std::string FlagLetters(const TMemoryImage& Memory, uint32_t Row, uint8_t UsedFlag, char Used, uint8_t AbleFlag,
                        char Able) {
  std::string Letters(RowBytes, '.');
  for (uint32_t c = 0; c < RowBytes; ++c) {
    const uint8_t Flags = Memory.Flags[Row + c];
    // A UsedFlag of 0 turns the capital letter off and leaves only the Able letter. With mfRead
    // and mfReadable both set the byte shows 'R'; with mfReadable alone it shows 'r'.
    if (UsedFlag != 0 && (Flags & UsedFlag) != 0)
      Letters[c] = Used;
    else if ((Flags & AbleFlag) != 0)
      Letters[c] = Able;
  }
  return Letters;
}

std::string RowLine(const TMemoryImage& Memory, uint32_t Row) {
  std::string Line = HexText(Row, 4) + "  ";
  std::string Characters;
  for (uint32_t c = 0; c < RowBytes; ++c) {
    const uint8_t Byte = Memory.Value[Row + c];
    if (c > 0) Line += ' ';
    Line += HexText(Byte, 2);
    Characters += (Byte < 32 || Byte >= 128) ? '.' : static_cast<char>(Byte);
  }
  Line += " ; " + Characters;
  Line += ' ' + FlagLetters(Memory, Row, mfRead, 'R', mfReadable, 'r');
  Line += ' ' + FlagLetters(Memory, Row, mfWritten, 'W', mfWritable, 'w');
  Line += ' ' + FlagLetters(Memory, Row, 0, 0, mfCode, 'X');
  Line += ' ' + FlagLetters(Memory, Row, 0, 0, mfROM, 'R');
  return Line;
}

}  // namespace

std::vector<std::string> CodeFlagsListing(const TMemoryImage& Memory) {
  std::vector<std::string> Lines;
  bool bSkipped = false;
  for (uint32_t Row = 0; Row < 0x10000; Row += RowBytes) {
    if (Row != 0 && !RowHasData(Memory, Row)) {
      bSkipped = true;
      continue;
    }
    // Data at $0000 and $0100 with zero rows between gives row 0000, three "." lines, then row
    // 0100. Zero rows at the end leave no dots.
    if (bSkipped) Lines.insert(Lines.end(), 3, ".");
    bSkipped = false;
    Lines.push_back(RowLine(Memory, Row));
  }
  return Lines;
}

}  // namespace quor
