/*
 * Writes and reads the blocks of formatted files: each block is a checksum word, a length word and
 * that many field bytes, with every word written low byte first. The checksum is the complement of
 * the byte sum of the length word and the fields, so on reading the checksum plus that sum must
 * come to 0xFFFF. TBlockWriter gathers fields and emits one block per WriteTo call, and
 * TBlockReader takes fields back out of a block, giving zeros or empty strings when too few bytes
 * are left. The save options are written as one flag word through the table below.
 */
#include "editor/files/formatted_blocks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quor {
namespace {

// Document sections take the low byte of the flag word, line fields the high byte.
constexpr std::array<std::pair<TSaveOption, uint16_t>, 11> OptionFlags{{
    {TSaveOption::DocumentStatus, 0x0001},
    {TSaveOption::DocumentSelection, 0x0002},
    {TSaveOption::DocumentTabs, 0x0004},
    {TSaveOption::DocumentUser, 0x0008},
    {TSaveOption::LineTimeDate, 0x0100},
    {TSaveOption::LineFlags, 0x0200},
    {TSaveOption::LineMarks, 0x0400},
    {TSaveOption::LineUser, 0x0800},
    {TSaveOption::LineErrors, 0x1000},
    {TSaveOption::LineSession, 0x2000},
    {TSaveOption::LineAuthor, 0x4000},
}};

// The sum wraps at 16 bits; bytes 0xFF and 0x02 give 0x0101.
uint16_t ByteSum(std::string_view Bytes) {
  uint32_t Sum = 0;
  for (const char Ch : Bytes) Sum += static_cast<unsigned char>(Ch);
  return static_cast<uint16_t>(Sum);
}

// Low byte first, and bytes past the end read as 0: bytes 0x34, 0x12 give 0x1234, and a lone 0x34
// gives 0x0034.
uint16_t WordAt(std::string_view Bytes, size_t At) {
  const auto Byte = [&](size_t i) {
    return i < Bytes.size() ? static_cast<uint16_t>(static_cast<unsigned char>(Bytes[i])) : uint16_t{0};
  };
  return static_cast<uint16_t>(Byte(At) | Byte(At + 1) << 8);
}

void AppendWord(std::string& To, uint16_t Value) {
  To += static_cast<char>(Value & 0xFF);
  To += static_cast<char>(Value >> 8);
}

}  // namespace

// The header text preceded by its length word.
std::string FormattedHeaderItem() {
  std::string Item;
  AppendWord(Item, static_cast<uint16_t>(FormattedFileHeader.size()));
  Item += FormattedFileHeader;
  return Item;
}

// An option missing from the table gives 0.
uint16_t SaveOptionFlag(TSaveOption Option) {
  for (const auto& [Member, Flag] : OptionFlags) {
    if (Member == Option) return Flag;
  }
  return 0;
}

uint16_t SaveOptionFlags(TSaveOptions Options) {
  uint16_t Flags = 0;
  for (const auto& [Member, Flag] : OptionFlags) {
    if (Options.Has(Member)) Flags |= Flag;
  }
  return Flags;
}

// Each option in the table is set or cleared, so flag bits outside the table are ignored.
TSaveOptions SaveOptionsFromFlags(uint16_t Flags) {
  TSaveOptions Options;
  for (const auto& [Member, Flag] : OptionFlags) Options.Set(Member, (Flags & Flag) != 0);
  return Options;
}

void TBlockWriter::SaveWord(uint16_t Value) { AppendWord(Fields, Value); }

void TBlockWriter::SaveLong(uint32_t Value) {
  SaveWord(static_cast<uint16_t>(Value));
  SaveWord(static_cast<uint16_t>(Value >> 16));
}

void TBlockWriter::SaveString(std::string_view Text) {
  // A longer text leaves the block too long to be written at all.
  SaveWord(static_cast<uint16_t>(std::min<size_t>(Text.size(), 0xFFFF)));
  Fields += Text;
}

// Texts longer than MaxShortStringLength are cut, and the length takes a single byte.
void TBlockWriter::SaveShortString(std::string_view Text) {
  const std::string_view Kept = Text.substr(0, MaxShortStringLength);
  SaveByte(static_cast<uint8_t>(Kept.size()));
  Fields += Kept;
}

// Gives the offset of a placeholder word for PatchWord to fill once the length of what follows is
// known.
size_t TBlockWriter::ReserveWord() {
  const size_t At = Fields.size();
  SaveWord(0);
  return At;
}

void TBlockWriter::PatchWord(size_t At, uint16_t Value) {
  Fields[At] = static_cast<char>(Value & 0xFF);
  Fields[At + 1] = static_cast<char>(Value >> 8);
}

// A block whose fields are 0x01 and 0x02 sums 2 + 0 + 1 + 2 = 5 after the checksum, so the
// checksum is 0xFFFA. The fields are cleared so the writer can gather the next block.
bool TBlockWriter::WriteTo(TOutputBuffer& Out) {
  Block.clear();
  AppendWord(Block, 0);
  AppendWord(Block, static_cast<uint16_t>(Fields.size()));
  Block += Fields;
  const uint16_t Checksum = static_cast<uint16_t>(~ByteSum(std::string_view(Block).substr(2)));
  Block[0] = static_cast<char>(Checksum & 0xFF);
  Block[1] = static_cast<char>(Checksum >> 8);
  Fields.clear();
  return Out.Put(Block);
}

// When fewer than Count bytes are left, nothing is consumed and the view is empty, so a read near
// the end gives 0 and leaves the remaining bytes in place.
std::string_view TBlockReader::Take(size_t Count) {
  if (Count > Fields.size()) return {};
  const std::string_view Taken = Fields.substr(0, Count);
  Fields.remove_prefix(Count);
  return Taken;
}

uint8_t TBlockReader::ReadByte() {
  const std::string_view Bytes = Take(1);
  return Bytes.empty() ? 0 : static_cast<uint8_t>(Bytes[0]);
}

uint16_t TBlockReader::ReadWord() {
  const std::string_view Bytes = Take(2);
  return Bytes.empty() ? 0 : WordAt(Bytes, 0);
}

// The low word comes first.
uint32_t TBlockReader::ReadLong() {
  const std::string_view Bytes = Take(4);
  return Bytes.empty() ? 0 : WordAt(Bytes, 0) | static_cast<uint32_t>(WordAt(Bytes, 2)) << 16;
}

// Part clamps the count, so a string longer than what is left gives the rest of the fields.
std::string TBlockReader::ReadBlock(size_t Count) { return std::string(Part(Count).Fields); }

std::string TBlockReader::ReadString() { return ReadBlock(ReadWord()); }

std::string TBlockReader::ReadShortString() { return ReadBlock(ReadByte()); }

// A reader over the next Count bytes (or what is left), which are consumed from this one; the
// sub-reader cannot read beyond them.
TBlockReader TBlockReader::Part(size_t Count) { return TBlockReader(Take(std::min(Count, Fields.size()))); }

// An empty peek means the input has ended; a peek of one to three bytes still yields a block,
// whose missing bytes count as 0. The whole block is skipped even when cut short, and it is good
// only when all its bytes were present and the checksum adds up to 0xFFFF.
TInputBlock ReadInputBlock(TInputBuffer& In) {
  TInputBlock Block;
  const std::string_view Head = In.Peek(4);
  Block.bEndOfInput = Head.empty();
  Block.Checksum = WordAt(Head, 0);
  Block.Length = WordAt(Head, 2);
  const std::string_view Whole = In.Peek(4 + size_t{Block.Length});
  In.Skip(Whole.size());
  Block.Fields = Whole.size() > 4 ? Whole.substr(4) : std::string_view();
  const bool bComplete = Whole.size() == 4 + size_t{Block.Length};
  Block.bGood = bComplete && static_cast<uint16_t>(Block.Checksum + ByteSum(Whole.substr(2))) == 0xFFFF;
  return Block;
}

}  // namespace quor
