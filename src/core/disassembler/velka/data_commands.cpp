// The commands that cover a block of bytes from the current address: bytes, text, words,
// graphics, space and instructions. A data line ends early wherever the next byte carries
// a label, so that the label can start a line of its own.
#include <cstdint>
#include <limits>
#include <string>

#include "common/text.h"
#include "disassembler/velka/number_readers.h"
#include "disassembler/velka/velka.h"

namespace quor {

namespace {

constexpr int BytesPerLine = 8;
constexpr int WordsPerLine = 8;
constexpr int TextBytesPerLine = 62;
constexpr size_t TextNewStringLimit = 40;  // no string is started on a longer line

bool IsStringByte(uint8_t Byte) { return Byte >= 32 && Byte <= 127 && Byte != '"'; }

// The comment of a byte line: the bytes as characters.
char CommentCharacter(uint8_t Byte) { return (Byte < 32 || Byte > 127) ? '.' : static_cast<char>(Byte); }

}  // namespace

void TVelka::BlockCommand(char Command, TDefinitionReader& Reader) {
  const int64_t Start = Current;
  int32_t Length = 0;
  const bool bValid = Reader.Length(static_cast<int32_t>(Start), Length) && Length <= MaxBlockLength &&
                      Start + Length <= std::numeric_limits<int32_t>::max() &&
                      Start + Length >= std::numeric_limits<int32_t>::min();
  if (!bValid) {
    Fail(std::string(1, Command) + " command without valid length");
    return;
  }
  if (!CoverBytes(Length)) return;
  const int64_t End = Start + Length;
  const int64_t WordsEnd = Start + Length / 2 * 2;  // an odd last byte is left over
  switch (Command) {
    case 'a': TextLines(End); break;
    case 'b': ByteLines(End, true); break;
    case 'B': ByteLines(End, false); break;
    case 'g': GraphicsLines(End); break;
    case 'i': InstructionLines(End); break;
    case 'w': WordLines(WordsEnd, true); break;
    case 'W': WordLines(WordsEnd, false); break;
    case 'z': SpaceLine(Length, 0, false); break;
    case 's': {
      int32_t Fill = 0;
      if (!Reader.Hex(Fill)) {
        bError = true;
        return;
      }
      SpaceLine(Length, static_cast<uint8_t>(Fill), true);
      break;
    }
    default: break;
  }
  EndBlock(Start, Length);
}

bool TVelka::CoverBytes(int64_t Length) {
  if (ByteLimit == 0 || Length <= 0) return true;
  if (CoveredBytes + Length > ByteLimit) {
    bOverByteLimit = true;
    return false;
  }
  CoveredBytes += Length;
  return true;
}

void TVelka::EndBlock(int64_t Start, int64_t Length) {
  const int64_t End = Start + Length;
  if (Current == End) return;
  // The last instruction ran past the end, or a word was left half: the output goes on
  // where the block ends.
  Current = End;
  WriteItem(End, 0, "org $" + HexText(static_cast<uint32_t>(End), 4), "Data size error!");
}

bool TVelka::SkippedInPass1(int64_t End) {
  if (Pass == 2) return false;
  if (Current < End) Current = End;
  return true;
}

void TVelka::ByteLines(int64_t End, bool bLabels) {
  if (SkippedInPass1(End)) return;
  while (Current < End) {
    const int64_t LineStart = Current;
    ItemText = "db ";
    std::string Characters;
    int nBytes = 0;
    do {
      const uint8_t Byte = ByteAt(Current++);
      if (nBytes > 0) ItemText += ',';
      if (bLabels) {
        AppendByteText(Byte, ItemText);
      } else {
        ItemText += '$';
        AppendHexText(ItemText, Byte, 2);
      }
      Characters += CommentCharacter(Byte);
      ++nBytes;
    } while (nBytes < BytesPerLine && Current < End && !IsReferenced(Current));
    WriteItem(LineStart, nBytes, ItemText, Characters);
  }
}

void TVelka::TextLines(int64_t End) {
  if (SkippedInPass1(End)) return;
  while (Current < End) {
    const int64_t LineStart = Current;
    ItemText = "db ";
    bool bInString = false;
    int nBytes = 0;
    do {
      const uint8_t Byte = ByteAt(Current);
      if (IsStringByte(Byte)) {
        if (!bInString) {
          if (nBytes > 0 && ItemText.size() > TextNewStringLimit) break;
          if (nBytes > 0) ItemText += ',';
          ItemText += '"';
          bInString = true;
        }
        ItemText += static_cast<char>(Byte);
      } else {
        if (bInString) {
          ItemText += '"';
          bInString = false;
        }
        if (nBytes > 0) ItemText += ',';
        AppendByteText(Byte, ItemText);
      }
      ++Current;
      ++nBytes;
    } while (nBytes < TextBytesPerLine && Current < End && !IsReferenced(Current));
    if (bInString) ItemText += '"';
    WriteItem(LineStart, nBytes, ItemText, "");
  }
}

void TVelka::WordLines(int64_t End, bool bLabels) {
  auto WordAt = [&](int64_t Address) { return static_cast<uint16_t>(ByteAt(Address) << 8 | ByteAt(Address + 1)); };
  if (Pass != 2) {
    // Only the words' references: the label of every word, as pass 2 takes it.
    for (; Current < End; Current += 2) {
      if (!bLabels) continue;
      const uint16_t Word = WordAt(Current);
      MarkReferenced(Word);
      UseLabel(Word);
    }
    return;
  }
  while (Current < End) {
    const int64_t LineStart = Current;
    ItemText = "dw ";
    int nWords = 0;
    do {
      const uint16_t Word = WordAt(Current);
      Current += 2;
      if (nWords > 0) ItemText += ',';
      if (bLabels) {
        MarkReferenced(Word);
        AppendLabelText(Word, ItemText);
      } else {
        ItemText += '$';
        AppendHexText(ItemText, Word, 4);
      }
      ++nWords;
    } while (nWords < WordsPerLine && Current < End && !IsReferenced(Current));
    WriteItem(LineStart, 2 * nWords, ItemText, "");
  }
}

void TVelka::GraphicsLines(int64_t End) {
  if (SkippedInPass1(End)) return;
  while (Current < End) {
    const int64_t LineStart = Current;
    ItemText = "dg ";
    int32_t nBytes = 0;
    do {
      const uint8_t Byte = ByteAt(Current++);
      for (int Bit = 7; Bit >= 0; --Bit) ItemText += ((Byte >> Bit) & 1) ? OnCharacter : OffCharacter;
      ++nBytes;
    } while (nBytes < GraphicsWidth && Current < End && !IsReferenced(Current));
    WriteItem(LineStart, nBytes, ItemText, "");
  }
}

void TVelka::SpaceLine(int64_t Length, uint8_t Fill, bool bCheckFill) {
  // No line for an empty or negative block: the assembler would reserve nothing either.
  if (Length < 1) return;
  const int64_t Start = Current;
  Current = Start + Length;
  WriteItem(Start, Length, "ds $" + HexText(static_cast<uint32_t>(Length), 4) + ",$" + HexText(Fill, 2), "");
  if (!bCheckFill || Pass != 2) return;
  for (int64_t Address = Start; Address < Current; ++Address) {
    if (ByteAt(Address) != Fill) WriteLine("; Not fill value at $" + HexText(static_cast<uint32_t>(Address), 4));
  }
}

}  // namespace quor
