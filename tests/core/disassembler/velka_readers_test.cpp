// The number readers of definition lines: what each accepts, the value, and where the rest
// of the line starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "disassembler/velka/number_readers.h"

namespace quor {
namespace {

enum TReaderKind { rkHex, rkDecimal, rkLength };

struct TReaderCase {
  TReaderKind Kind;
  std::string Line;  // the command letter first: reading starts after it
  bool bValid;
  int32_t Value = 0;
  std::string Rest = {};
  int32_t Current = 0x8000;  // for the length reader
};

bool Read(const TReaderCase& Case, TDefinitionReader& Reader, int32_t& Value) {
  switch (Case.Kind) {
    case rkHex: return Reader.Hex(Value);
    case rkDecimal: return Reader.Decimal(Value);
    case rkLength: return Reader.Length(Case.Current, Value);
  }
  return false;
}

TEST(VelkaReaders, ReadTheDocumentedForms) {
  const TReaderCase Cases[] = {
      // hex reader
      {rkHex, "o1F", true, 0x1F, ""},
      {rkHex, "o \t 8000 rest", true, 0x8000, " rest"},
      {rkHex, "o abCD", true, 0xABCD, ""},
      {rkHex, "o -10", true, -16, ""},
      {rkHex, "o --10", true, 16, ""},
      {rkHex, "o ---1x", true, -1, "x"},
      {rkHex, "o %12", true, 12, ""},     // "%" takes decimal digits
      {rkHex, "o %", true, 0, ""},        // even none
      {rkHex, "o %1A", true, 1, "A"},
      {rkHex, "o ffffffff", true, -1, ""},
      {rkHex, "o 1FFFFFFFF", true, -1, ""},                  // the low 32 bits
      {rkHex, "o 12345678901234567890", true, 0x34567890, ""},  // 64-bit accumulation, low 32 bits
      {rkHex, "o", false},
      {rkHex, "o   ", false},
      {rkHex, "o -", false},
      {rkHex, "o g1", false},
      {rkHex, "o +1", false},
      {rkHex, "o $10", false},
      // decimal reader
      {rkDecimal, "t12", true, 12, ""},
      {rkDecimal, "t -12 clear", true, -12, " clear"},
      {rkDecimal, "t --+12", true, 12, ""},
      {rkDecimal, "t -++7", true, -7, ""},
      {rkDecimal, "t +-5", true, 0, "-5"},  // the signs come before the plus signs
      {rkDecimal, "t %1f", true, 31, ""},
      {rkDecimal, "t -%10", true, -16, ""},
      {rkDecimal, "t %", false},  // "%" needs a hexadecimal digit
      {rkDecimal, "t %g", false},
      {rkDecimal, "t x", true, 0, "x"},  // no digit at all is 0
      {rkDecimal, "t 4294967297", true, 1, ""},
      {rkDecimal, "t", false},
      {rkDecimal, "t \t", false},
      // length reader
      {rkLength, "b 10", true, 0x10, ""},
      {rkLength, "b @8010", true, 0x10, ""},
      {rkLength, "b @ 8010 x", true, 0x10, " x"},
      {rkLength, "b @7FF0", true, -16, ""},
      {rkLength, "b .", true, 0x8000, ""},
      {rkLength, "l . name", true, 0x1234, " name", 0x1234},
      {rkLength, "b @", false},
      {rkLength, "b @x", false},
      {rkLength, "b x", false},
      {rkLength, "b", false},
  };
  for (const TReaderCase& Case : Cases) {
    TDefinitionReader Reader(Case.Line);
    int32_t Value = 0;
    const bool bValid = Read(Case, Reader, Value);
    EXPECT_EQ(bValid, Case.bValid) << Case.Line;
    if (!bValid || !Case.bValid) continue;
    EXPECT_EQ(Value, Case.Value) << Case.Line;
    EXPECT_EQ(Reader.Rest(), Case.Rest) << Case.Line;
  }
}

TEST(VelkaReaders, NumbersFollowOneAnother) {
  TDefinitionReader Reader("G 2 2E 58");
  int32_t Width = 0, Off = 0, On = 0;
  ASSERT_TRUE(Reader.Length(0, Width));
  ASSERT_TRUE(Reader.Length(0, Off));
  ASSERT_TRUE(Reader.Length(0, On));
  EXPECT_EQ(Width, 2);
  EXPECT_EQ(Off, 0x2E);
  EXPECT_EQ(On, 0x58);
  EXPECT_FALSE(Reader.Hex(On));
}

TEST(VelkaReaders, AFailedReadLeavesThePosition) {
  TDefinitionReader Reader("x 5 -name");
  int32_t Value = 0;
  ASSERT_TRUE(Reader.Decimal(Value));
  EXPECT_FALSE(Reader.Hex(Value));  // "-n": a sign without digits
  EXPECT_EQ(Reader.Rest(), " -name");
  Reader.SkipBlanks();
  EXPECT_EQ(Reader.Rest(), "-name");
}

}  // namespace
}  // namespace quor
