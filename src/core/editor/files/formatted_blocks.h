#pragma once
// The pieces of the formatted source file: its header, the flag bits of its sections and line
// fields, and the checksummed blocks that hold them. Numbers are little-endian. A block is a
// checksum word, a length word (the bytes after it) and that many bytes of fields; the
// checksum is the complement of the 16-bit sum of every byte after it, so that the checksum
// word and those bytes add up to $FFFF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/document/document.h"
#include "editor/files/file_buffers.h"

namespace quor {

// The text of the header string that opens every formatted file, outside any block.
inline constexpr std::string_view FormattedFileHeader = "WinTandor File - Open only with KVS Certified Editor\r\n\x1A";
// The header as it stands in the file: a string item (a length word, then the text).
std::string FormattedHeaderItem();
inline constexpr uint16_t FormattedFileVersion = 0x0200;
inline constexpr size_t MaxBlockLength = 0xFFFF;  // bytes after a block's length word
inline constexpr size_t MaxShortStringLength = 255;

// The flag bit of each save option in the document block's flags word.
uint16_t SaveOptionFlag(TSaveOption Option);
uint16_t SaveOptionFlags(TSaveOptions Options);
// The options whose bits are set; bits of no option are left out.
TSaveOptions SaveOptionsFromFlags(uint16_t Flags);

// The fields of one block as they are written; the owner's save events write through it too.
class TBlockWriter {
 public:
  void SaveByte(uint8_t Value) { Fields += static_cast<char>(Value); }
  void SaveWord(uint16_t Value);
  void SaveLong(uint32_t Value);
  // A word holding the length, then the bytes.
  void SaveString(std::string_view Text);
  // A byte holding the length, then the bytes; text past 255 bytes is cut off, so the count
  // always matches what follows it.
  void SaveShortString(std::string_view Text);
  void SaveBlock(std::string_view Bytes) { Fields += Bytes; }

  // A word written now and given its value later (a count of what follows it).
  size_t ReserveWord();
  void PatchWord(size_t At, uint16_t Value);
  size_t Size() const { return Fields.size(); }

  bool Fits() const { return Fields.size() <= MaxBlockLength; }
  // The whole block, checksum and length words first, onto Out; the writer is then empty
  // for the next block. The block must fit.
  bool WriteTo(TOutputBuffer& Out);

 private:
  std::string Fields;
  std::string Block;  // reused for every block
};

// The fields of one block as they are read; the owner's load events read through it too.
// Every read stays within the block: one that would pass its end yields 0 (an empty string)
// and consumes nothing, and a string whose bytes pass the end is cut there.
class TBlockReader {
 public:
  explicit TBlockReader(std::string_view Fields) : Fields(Fields) {}

  uint8_t ReadByte();
  uint16_t ReadWord();
  uint32_t ReadLong();
  std::string ReadString();
  std::string ReadShortString();
  std::string ReadBlock(size_t Count);
  // The next Count bytes (no more than remain) as a reader of their own; they are consumed.
  TBlockReader Part(size_t Count);
  size_t Remaining() const { return Fields.size(); }

 private:
  std::string_view Take(size_t Count);

  std::string_view Fields;
};

// One block as found in the input.
struct TInputBlock {
  uint16_t Checksum = 0;
  uint16_t Length = 0;
  std::string_view Fields;   // the block's bytes after the length word, fewer when the input ends
  bool bGood = false;        // complete, and the checksum holds
  bool bEndOfInput = false;  // nothing at all was left to read
};

// Reads the block at the input's position and moves past it: a block ends where its length
// says, whatever its fields hold. Missing bytes at the end of the input read as 0, so the end
// reads as a block of length 0. The fields stay valid until the input is next read.
TInputBlock ReadInputBlock(TInputBuffer& In);

}  // namespace quor
