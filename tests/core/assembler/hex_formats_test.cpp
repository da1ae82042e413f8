#include "assembler/hex_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quor {
namespace {

using Lines = std::vector<std::string>;
using TPlaced = std::vector<std::pair<uint32_t, uint8_t>>;

// Memory whose every byte is the low byte of its address.
uint8_t LowByte(uint32_t Address) { return static_cast<uint8_t>(Address); }

// Memory with bytes that differ from their addresses, so a shifted read shows.
uint8_t Scrambled(uint32_t Address) { return static_cast<uint8_t>((Address * 2654435761u) >> 13); }

TPlaced Read(std::string_view Text) {
  TPlaced Placed;
  ReadHexText(Text, [&](uint32_t Address, uint8_t Value) { Placed.emplace_back(Address, Value); });
  return Placed;
}

std::string Joined(const Lines& Text, std::string_view LineEnd) {
  std::string Result;
  for (const std::string& Line : Text) Result += Line + std::string(LineEnd);
  return Result;
}

TEST(HexFormats, IntelHexRecordsAlignAndFollowTheHighAddress) {
  struct TCase {
    uint32_t Start, Length;
    Lines Expected;
  };
  const TCase Cases[] = {
      {0x1008, 20, {":020000040000FA", ":0810080008090A0B0C0D0E0F84", ":0C101000101112131415161718191A1BD2", ":00000001FF"}},
      {0xFFF8,
       16,
       {":020000040000FA", ":08FFF800F8F9FAFBFCFDFEFF25", ":020000040001F9", ":080000000001020304050607DC",
        ":00000001FF"}},
      {0x12340, 1, {":020000040001F9", ":01234000405C", ":00000001FF"}},
      {0x5000, 0, {":020000040000FA", ":00000001FF"}},
  };
  for (const auto& [Start, Length, Expected] : Cases) {
    EXPECT_EQ(IntelHexLines(Start, Length, LowByte), Expected) << std::hex << Start << " " << Length;
  }
}

TEST(HexFormats, SRecordTypeFollowsTheEndOfTheRange) {
  struct TCase {
    uint32_t Start, Length;
    Lines Expected;
  };
  const TCase Cases[] = {
      {0x1000, 4, {"S00600004844521B", "S107100000010203E2", "S9030000FC"}},
      {0xFFF0, 16, {"S00600004844521B", "S113FFF0F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF85", "S9030000FC"}},
      {0xFFF8,
       16,
       {"S00600004844521B", "S20C00FFF8F8F9FAFBFCFDFEFF20", "S20C0100000001020304050607D6", "S804000000FB"}},
      {0xFFFFFF, 2, {"S00600004844521B", "S30600FFFFFFFFFD", "S3060100000000F8", "S70500000000FA"}},
      {0x2000, 0, {"S00600004844521B", "S9030000FC"}},
  };
  for (const auto& [Start, Length, Expected] : Cases) {
    EXPECT_EQ(SRecordLines(Start, Length, LowByte), Expected) << std::hex << Start << " " << Length;
  }
}

TEST(HexFormats, WrittenRecordsReadBackToTheSameBytes) {
  const std::pair<uint32_t, uint32_t> Ranges[] = {
      {0x0000, 1}, {0x1008, 20}, {0xFFE3, 70}, {0x1FFF5, 300}, {0xFFFFF9, 40}, {0x12345, 0},
  };
  for (const auto& [Start, Length] : Ranges) {
    TPlaced Expected;
    for (uint32_t i = 0; i < Length; ++i) Expected.emplace_back(Start + i, Scrambled(Start + i));
    EXPECT_EQ(Read(Joined(IntelHexLines(Start, Length, Scrambled), "\r\n")), Expected) << std::hex << Start;
    EXPECT_EQ(Read(Joined(SRecordLines(Start, Length, Scrambled), "\n")), Expected) << std::hex << Start;
  }
}

TEST(HexFormats, EveryRecordFormatIsRead) {
  struct TCase {
    const char* Text;
    TPlaced Expected;
  };
  const TCase Cases[] = {
      // Intel data, with lower-case digits and no verified checksum.
      {":03100000aBcDeF00", {{0x1000, 0xAB}, {0x1001, 0xCD}, {0x1002, 0xEF}}},
      // Each extended-address type sets the base of later records.
      {":020000021000EC\n:01000400AA00", {{0x10004, 0xAA}}},
      {":04000003100000207F\n:0100010011EE", {{0x10021, 0x11}}},
      {":020000040002F8\n:01001000BB00", {{0x20010, 0xBB}}},
      {":0400000500012345FF\n:01000100CC00", {{0x12346, 0xCC}}},
      // A base record with the wrong count or a non-zero address changes nothing.
      {":020010040002E8\n:0400000400020000F4\n:01001000BB00", {{0x0010, 0xBB}}},
      // End records and unknown types are passed over; later lines still count.
      {":00000001FF\n:0200000600FFFF\n:0120000077", {{0x2000, 0x77}}},
      // S records carry their own addresses; S0, S5 and S9 hold no data.
      {"S00600004844521B\nS1051234A1A2FF\nS5030001FB\nS9030000FC", {{0x1234, 0xA1}, {0x1235, 0xA2}}},
      {"S205123456B1FF\nS30612345678C1FF", {{0x123456, 0xB1}, {0x12345678, 0xC1}}},
      {":020000040001F9\nS1041000D100", {{0x1000, 0xD1}}},
      // ";" count, address, data and "/" address, count, header, data take the base too.
      {";0210002122FF", {{0x1000, 0x21}, {0x1001, 0x22}}},
      {"/20000233E1E2FF", {{0x2000, 0xE1}, {0x2001, 0xE2}}},
      {":020000040001F9\n;0110002100\n/20000133E100", {{0x11000, 0x21}, {0x12000, 0xE1}}},
      // Plain lines: an address, then at most 8 bytes, each after any one character.
      {"1000 01 02 03 04 05 06 07 08 09",
       {{0x1000, 1}, {0x1001, 2}, {0x1002, 3}, {0x1003, 4}, {0x1004, 5}, {0x1005, 6}, {0x1006, 7}, {0x1007, 8}}},
      {"A0f0:aa,Bb", {{0xA0F0, 0xAA}, {0xA0F1, 0xBB}}},
      {":020000040003F7\nF000 5A", {{0x3F000, 0x5A}}},
      // Lower-case first letters and other characters are ignored.
      {"a000 01\ns1051234A1A2FF\nG000 01\n 1000 01\n# 1000 01\n\n", {}},
      // CR LF line ends; the last line needs no line end.
      {";011000AA00\r\n;011001BB00\r\n;011002CC", {{0x1000, 0xAA}, {0x1001, 0xBB}, {0x1002, 0xCC}}},
  };
  for (const auto& [Text, Expected] : Cases) EXPECT_EQ(Read(Text), Expected) << Text;
}

TEST(HexFormats, DamagedRecordsGiveOnlyTheirCompleteBytes) {
  struct TCase {
    std::string Text;
    TPlaced Expected;
  };
  const TCase Cases[] = {
      // Cut inside the data: only whole pairs.
      {":0410000001020", {{0x1000, 0x01}, {0x1001, 0x02}}},
      {"S1071000010", {{0x1000, 0x01}}},
      {";04100001020", {{0x1000, 0x01}, {0x1001, 0x02}}},
      {"/1000040001020", {{0x1000, 0x01}, {0x1001, 0x02}}},
      {"1000 01 0", {{0x1000, 0x01}}},
      // Cut inside the header: nothing.
      {":04100", {}},
      {":0410000", {}},
      {"S1", {}},
      {"S205123", {}},
      {"/10000", {}},
      {"1FF", {}},
      {":020000040F0\n:01001000BB", {{0x0010, 0xBB}}},
      // A character that is not a hex digit ends the record there.
      {":0410000001G203", {{0x1000, 0x01}}},
      {":04100000 01020304", {}},
      {":0210000001\r02", {{0x1000, 0x01}}},
      {"S1071000-1020304", {}},
      // Counts that do not fit: too small for the address, or larger than the line.
      {"S1021000AA", {}},
      {"S1031000AA", {}},
      {"S1FF1000AABB", {{0x1000, 0xAA}, {0x1001, 0xBB}}},
      // Bytes that are no text at all, then a sound record.
      {std::string("\0\xFF:\x01\n:\xFF\xFF\n\0S1\n", 13) + ";011000AA", {{0x1000, 0xAA}}},
      {std::string(":01100000", 9) + std::string(1, '\0') + "A", {}},
  };
  for (const auto& [Text, Expected] : Cases) EXPECT_EQ(Read(Text), Expected) << Text;
}

TEST(HexFormats, EveryCutOfARecordGivesThePairsBeforeTheCut) {
  // The header lengths of ":" ";" "/" and "S1" records; the text after a cut must never be read.
  const std::pair<std::string, size_t> Records[] = {
      {":0410000001020304F2", 9},
      {";04100001020304FFFF", 7},
      {"/1000040001020304FF", 9},
      {"S10710000102030400", 8},
  };
  for (const auto& [Record, Header] : Records) {
    const std::string Buffer = Record + "0506";  // digits just past the cut must not be used
    for (size_t Cut = 0; Cut <= Record.size(); ++Cut) {
      const std::string_view Text(Buffer.data(), Cut);
      TPlaced Expected;
      const size_t Pairs = Cut < Header ? 0 : std::min<size_t>((Cut - Header) / 2, 4);
      for (size_t i = 0; i < Pairs; ++i) Expected.emplace_back(0x1000 + i, static_cast<uint8_t>(i + 1));
      EXPECT_EQ(Read(Text), Expected) << Text;
    }
  }
}

}  // namespace
}  // namespace quor
