/*
 * Turns a memory range into Intel HEX or Motorola S-record lines, and reads several hex-text
 * formats back into bytes. The writers pull bytes in address order through a TByteReader and cut
 * the range with RecordLength. AppendByte keeps a running byte sum for each record's checksum.
 * ReadHexText walks the text line by line and picks a record parser by the first character. Each
 * parser pulls digit pairs through a THexLineReader and pushes the data bytes to the sink. The
 * address base is the only state carried from line to line. Intel extended records set it, and the
 * Intel, ";", "/" and plain data records add it; S-records ignore it.
 */
#include "assembler/hex_formats.h"

#include <utility>

#include "common/text.h"

namespace quor {

namespace {

constexpr uint32_t RecordBytes = 16;

// Data records end on multiples of 16, so only the first one of a range may be short at
// its start.
uint32_t RecordLength(uint32_t Address, uint32_t Remaining) {
  // Example: Address 0x1005 with 100 bytes left gives an 11-byte record up to 0x1010, then 16-byte
  // records.
  const uint32_t ToBoundary = RecordBytes - Address % RecordBytes;
  return Remaining < ToBoundary ? Remaining : ToBoundary;
}

// Appends a byte as two digits and adds it to the record's sum.
void AppendByte(std::string& Line, uint32_t Value, uint32_t& Sum) {
  Line += HexText(Value & 0xFF, 2);
  Sum += Value & 0xFF;
}

std::string IntelExtendedAddress(uint32_t Upper) {
  std::string Line = ":02000004";
  // The running sum covers the count 02 and the type 04; the zero address adds nothing. A sum
  // whose low byte is 0 gives 0x100, which AppendByte masks to 00.
  uint32_t Sum = 0x02 + 0x04;
  AppendByte(Line, Upper >> 8, Sum);
  AppendByte(Line, Upper, Sum);
  AppendByte(Line, 0x100 - (Sum & 0xFF), Sum);
  return Line;
}

}  // namespace

std::vector<std::string> IntelHexLines(uint32_t Start, uint32_t Length, const TByteReader& Read) {
  std::vector<std::string> Lines;
  uint32_t Block = Start >> 16;
  // An extended-address record always comes first, even below 0x10000, so a reader starts with a
  // known base.
  Lines.push_back(IntelExtendedAddress(Block));
  uint32_t Address = Start;
  uint32_t Remaining = Length;
  while (Remaining > 0) {
    const uint32_t Count = RecordLength(Address, Remaining);
    // A record never crosses a 64 KB boundary, because records end on multiples of 16. Checking
    // the block once per record is therefore enough.
    if (Address >> 16 != Block) {
      Block = Address >> 16;
      Lines.push_back(IntelExtendedAddress(Block));
    }
    std::string Line = ":";
    uint32_t Sum = 0;
    AppendByte(Line, Count, Sum);
    AppendByte(Line, Address >> 8, Sum);
    AppendByte(Line, Address, Sum);
    Line += "00";
    for (uint32_t i = 0; i < Count; ++i) AppendByte(Line, Read(Address + i), Sum);
    AppendByte(Line, 0x100 - (Sum & 0xFF), Sum);
    Lines.push_back(std::move(Line));
    Address += Count;
    Remaining -= Count;
  }
  Lines.push_back(":00000001FF");
  return Lines;
}

std::vector<std::string> SRecordLines(uint32_t Start, uint32_t Length, const TByteReader& Read) {
  const uint64_t End = uint64_t{Start} + Length;
  // The width follows the end address: Start 0xFFF0 with Length 0x20 ends at 0x10010 and gets
  // 3-byte addresses, S2 records and an S8 end. An end of exactly 0x10000 still fits in 2 bytes.
  const int AddressBytes = End <= 0x10000 ? 2 : (End <= 0x1000000 ? 3 : 4);
  const std::string Type = "S" + std::to_string(AddressBytes - 1);
  std::vector<std::string> Lines{"S00600004844521B"};
  uint32_t Address = Start;
  uint32_t Remaining = Length;
  while (Remaining > 0) {
    const uint32_t Count = RecordLength(Address, Remaining);
    std::string Line = Type;
    uint32_t Sum = 0;
    // The count covers the address, the data and the checksum. 16 data bytes with a 2-byte address
    // give 0x13.
    AppendByte(Line, Count + AddressBytes + 1, Sum);
    for (int Shift = (AddressBytes - 1) * 8; Shift >= 0; Shift -= 8) AppendByte(Line, Address >> Shift, Sum);
    for (uint32_t i = 0; i < Count; ++i) AppendByte(Line, Read(Address + i), Sum);
    // The checksum is the ones' complement of the sum's low byte; AppendByte masks away the upper
    // bits.
    AppendByte(Line, ~Sum, Sum);
    Lines.push_back(std::move(Line));
    Address += Count;
    Remaining -= Count;
  }
  Lines.push_back(AddressBytes == 2 ? "S9030000FC" : (AddressBytes == 3 ? "S804000000FB" : "S70500000000FA"));
  return Lines;
}

namespace {

// Reads the digit pairs of one line from left to right; every read fails at the end of the
// line or at a character that is not a hex digit, so a cut record gives only whole bytes.
class THexLineReader {
 public:
  THexLineReader(std::string_view Line, size_t Position) : Line(Line), Position(Position) {}

  bool Byte(uint8_t& Value) {
    // Position never passes the line's end: it starts within the line, Skip checks before moving,
    // and Byte moves only when two characters remain. The subtraction therefore cannot wrap.
    if (Line.size() - Position < 2 || !IsHexDigit(Line[Position]) || !IsHexDigit(Line[Position + 1])) return false;
    Value = static_cast<uint8_t>(DigitValue(Line[Position]) * 16 + DigitValue(Line[Position + 1]));
    Position += 2;
    return true;
  }

  // A big-endian number of Bytes bytes.
  bool Number(int Bytes, uint32_t& Value) {
    uint32_t Result = 0;
    for (int i = 0; i < Bytes; ++i) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      Result = (Result << 8) | b;
    }
    Value = Result;
    return true;
  }

  // Steps over one separator character, whatever it is.
  bool Skip() {
    if (Position >= Line.size()) return false;
    ++Position;
    return true;
  }

 private:
  std::string_view Line;
  size_t Position;
};

void DeliverData(THexLineReader& Reader, uint32_t Count, uint32_t Address, const THexByteSink& Sink) {
  for (uint32_t i = 0; i < Count; ++i) {
    uint8_t Value = 0;
    // A short or broken line stops delivery, and the bytes before the stop have already reached
    // the sink.
    if (!Reader.Byte(Value)) return;
    Sink(Address + i, Value);
  }
}

// ":" count, address, type, data. Types 02 to 05 set the base of later records.
void ReadIntelRecord(std::string_view Line, uint32_t& Base, const THexByteSink& Sink) {
  THexLineReader Reader(Line, 1);
  uint8_t Count = 0, Type = 0;
  uint32_t Address = 0;
  if (!Reader.Byte(Count) || !Reader.Number(2, Address) || !Reader.Byte(Type)) return;
  if (Type == 0) {
    DeliverData(Reader, Count, Address + Base, Sink);
    return;
  }
  // Non-data records count only with address 0000; the trailing checksum is never read. Example:
  // type 04 with 0001 sets Base to 0x10000, so a later data record at 0x0010 lands at 0x10010.
  if (Address != 0) return;
  uint32_t First = 0, Second = 0;
  switch (Type) {
    case 0x02:
      if (Count == 2 && Reader.Number(2, First)) Base = First << 4;
      break;
    case 0x03:
      if (Count == 4 && Reader.Number(2, First) && Reader.Number(2, Second)) Base = (First << 4) + Second;
      break;
    case 0x04:
      if (Count == 2 && Reader.Number(2, First)) Base = First << 16;
      break;
    case 0x05:
      if (Count == 4 && Reader.Number(4, First)) Base = First;
      break;
    default:
      break;
  }
}

// "S1", "S2", "S3": the count covers the address, the data and the checksum.
void ReadSRecord(std::string_view Line, const THexByteSink& Sink) {
  if (Line.size() < 2 || Line[1] < '1' || Line[1] > '3') return;
  // S1, S2 and S3 map to 2, 3 and 4 address bytes. Other S types return earlier and give nothing.
  const int AddressBytes = Line[1] - '0' + 1;
  THexLineReader Reader(Line, 2);
  uint8_t Count = 0;
  uint32_t Address = 0;
  if (!Reader.Byte(Count) || !Reader.Number(AddressBytes, Address)) return;
  if (Count <= AddressBytes) return;
  // One is taken off for the checksum byte: an S1 count of 0x13 gives 16 data bytes.
  DeliverData(Reader, Count - AddressBytes - 1u, Address, Sink);
}

// ";" count, address, data.
void ReadSemicolonRecord(std::string_view Line, uint32_t Base, const THexByteSink& Sink) {
  THexLineReader Reader(Line, 1);
  uint8_t Count = 0;
  uint32_t Address = 0;
  if (!Reader.Byte(Count) || !Reader.Number(2, Address)) return;
  DeliverData(Reader, Count, Address + Base, Sink);
}

// "/" address, count, header checksum, data.
void ReadSlashRecord(std::string_view Line, uint32_t Base, const THexByteSink& Sink) {
  THexLineReader Reader(Line, 1);
  uint8_t Count = 0, Header = 0;
  uint32_t Address = 0;
  if (!Reader.Number(2, Address) || !Reader.Byte(Count) || !Reader.Byte(Header)) return;
  DeliverData(Reader, Count, Address + Base, Sink);
}

// "1000 01 02 ...": an address, then up to 8 bytes each after one separator.
void ReadPlainLine(std::string_view Line, uint32_t Base, const THexByteSink& Sink) {
  constexpr uint32_t BytesPerLine = 8;
  THexLineReader Reader(Line, 0);
  uint32_t Address = 0;
  // Example: "1000 01 02" gives 01 at 0x1000 + Base and 02 at 0x1001 + Base. The first separator
  // is skipped whatever character it is.
  if (!Reader.Number(2, Address)) return;
  for (uint32_t i = 0; i < BytesPerLine; ++i) {
    uint8_t Value = 0;
    if (!Reader.Skip() || !Reader.Byte(Value)) return;
    Sink(Address + Base + i, Value);
  }
}

void ReadHexLine(std::string_view Line, uint32_t& Base, const THexByteSink& Sink) {
  if (Line.empty()) return;
  const char First = Line[0];
  if (First == ':') {
    ReadIntelRecord(Line, Base, Sink);
  } else if (First == 'S') {
    ReadSRecord(Line, Sink);
  } else if (First == ';') {
    ReadSemicolonRecord(Line, Base, Sink);
  } else if (First == '/') {
    ReadSlashRecord(Line, Base, Sink);
  } else if (IsDigit(First) || (First >= 'A' && First <= 'F')) {
    ReadPlainLine(Line, Base, Sink);
  }
}

}  // namespace

void ReadHexText(std::string_view Text, const THexByteSink& Sink) {
  // Base starts at 0 for each text and carries from one line to the next.
  uint32_t Base = 0;
  ForEachLine(Text, [&](std::string_view Line) { ReadHexLine(Line, Base, Sink); });
}

}  // namespace quor
