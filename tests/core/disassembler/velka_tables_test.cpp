// Velka's tables: the symbols with their two hash chains, the comments waiting for their
// addresses and the displacement names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disassembler/velka/displacement_names.h"
#include "disassembler/velka/future_comments.h"
#include "disassembler/velka/velka_symbols.h"

namespace quor {
namespace {

// Each result fits in 8 bits. For -1 the shifted-down value is still all ones, so the XOR cancels
// to 0. The empty name keeps the starting value 0.
TEST(VelkaSymbols, HashesAreTheDocumentedOnes) {
  EXPECT_EQ(TDissSymbols::ValueHash(0x1234), 0x12 ^ 0x34);
  EXPECT_EQ(TDissSymbols::ValueHash(0x10034), 0x34);  // ($100 XOR $10034) AND $FF
  EXPECT_EQ(TDissSymbols::ValueHash(-1), 0);
  EXPECT_EQ(TDissSymbols::NameHash(""), 0);
  EXPECT_EQ(TDissSymbols::NameHash("A"), 0x81);  // 65 + (1 XOR 65)
  EXPECT_EQ(TDissSymbols::NameHash("AB"), 8);    // then 66 + (132 XOR 66), low 8 bits
}

// "entry" and "port" share a value but differ in sort, so FindValue must match the sort as well as
// the value. "other" has $1234's bytes swapped and so lands on the same value hash, which means a
// lookup has to compare whole values, not stop at the first entry in the chain.
TEST(VelkaSymbols, FindsByNameAndBySortAndValue) {
  TDissSymbols Symbols;
  ASSERT_EQ(Symbols.Add("entry", 0x1234, ltCode), TSymbolAdd::saAdded);
  ASSERT_EQ(Symbols.Add("port", 0x1234, ltData), TSymbolAdd::saAdded);
  ASSERT_EQ(Symbols.Add("other", 0x3412, ltCode), TSymbolAdd::saAdded);  // the same value hash
  const TDissSymbol* Entry = Symbols.FindName("entry");
  ASSERT_NE(Entry, nullptr);
  EXPECT_EQ(Entry->Val, 0x1234);
  EXPECT_TRUE(Entry->bDefined);
  EXPECT_EQ(Entry->Sort, ltCode);
  EXPECT_EQ(Symbols.FindName("Entry"), nullptr);  // names compare exactly
  EXPECT_EQ(Symbols.FindValue(0x1234, ltCode)->Name, "entry");
  EXPECT_EQ(Symbols.FindValue(0x1234, ltData)->Name, "port");
  EXPECT_EQ(Symbols.FindValue(0x3412, ltCode)->Name, "other");
  EXPECT_EQ(Symbols.FindValue(0x3412, ltData), nullptr);
  // A value whose low 32 bits are $1234 is still not found, so the lookup does not cut the value
  // down to 32 bits.
  EXPECT_EQ(Symbols.FindValue(0x100001234LL, ltCode), nullptr);
}

// Of two names for one value, FindValue returns the one added later, while All keeps the order of
// definition.
TEST(VelkaSymbols, TheLastNameOfAValueIsFoundFirst) {
  TDissSymbols Symbols;
  Symbols.Add("first", 0x8000, ltCode);
  Symbols.Add("second", 0x8000, ltCode);
  EXPECT_EQ(Symbols.FindValue(0x8000, ltCode)->Name, "second");
  // The definition order stays.
  ASSERT_EQ(Symbols.All().size(), 2u);
  EXPECT_EQ(Symbols.All()[0].Name, "first");
  EXPECT_EQ(Symbols.All()[1].Name, "second");
}

// A duplicate name is refused whatever its value and sort, and the first definition keeps its
// value. The loop fills the table up to MaxSymbols, which the size check pins at 65990. One more
// Add then reports saFull and leaves no trace. Clear empties the list and both lookups.
TEST(VelkaSymbols, RefusesADuplicateNameAndASymbolBeyondTheLimit) {
  TDissSymbols Symbols;
  EXPECT_EQ(Symbols.Add("x", 1, ltData), TSymbolAdd::saAdded);
  EXPECT_EQ(Symbols.Add("x", 2, ltCode), TSymbolAdd::saDuplicate);
  EXPECT_EQ(Symbols.FindName("x")->Val, 1);
  for (size_t i = Symbols.All().size(); i < TDissSymbols::MaxSymbols; ++i) {
    ASSERT_EQ(Symbols.Add("s" + std::to_string(i), static_cast<int32_t>(i), ltData), TSymbolAdd::saAdded);
  }
  EXPECT_EQ(Symbols.All().size(), 65990u);
  EXPECT_EQ(Symbols.Add("one_more", 0, ltData), TSymbolAdd::saFull);
  EXPECT_EQ(Symbols.FindName("one_more"), nullptr);
  Symbols.Clear();
  EXPECT_TRUE(Symbols.All().empty());
  EXPECT_EQ(Symbols.FindName("x"), nullptr);
  EXPECT_EQ(Symbols.FindValue(1, ltData), nullptr);
}

// Addresses are ordered as unsigned numbers, so $FFFFFFFF comes after 5 rather than before 0. At
// one address the headers come before the plain comments, and each group keeps the order it was
// added in. First and DropFirst drain the list from the front.
TEST(VelkaFutureComments, HeadersComeFirstAtAnAddressEachInDefinitionOrder) {
  TFutureComments Comments;
  Comments.Add(5, false, "comment a");
  Comments.Add(5, true, "header b");
  Comments.Add(3, false, "comment c");
  Comments.Add(5, true, "header d");
  Comments.Add(5, false, "comment e");
  Comments.Add(0xFFFFFFFF, true, "last");
  Comments.Add(0, false, "zero");
  const std::vector<std::string> Order = {"zero",      "comment c", "header b", "header d",
                                          "comment a", "comment e", "last"};
  std::vector<std::string> Seen;
  while (!Comments.Empty()) {
    Seen.push_back(Comments.First().S);
    Comments.DropFirst();
  }
  EXPECT_EQ(Seen, Order);
}

// Names are keyed by register, table number and signed offset, and -128 and 127 are the two ends
// of the offset range. ClearTable(0) drops table 0 for both registers but leaves table 31 alone.
TEST(VelkaDisplacementNames, TablesAndRegistersAreSeparate) {
  TDisplacementNames Names;
  Names.Set(irX, 0, -128, "low");
  Names.Set(irX, 0, 127, "high");
  Names.Set(irY, 0, 5, "y5");
  Names.Set(irX, 31, 5, "x5");
  EXPECT_EQ(Names.Name(irX, 0, -128), "low");
  EXPECT_EQ(Names.Name(irX, 0, 127), "high");
  EXPECT_EQ(Names.Name(irX, 0, 5), "");
  EXPECT_EQ(Names.Name(irY, 0, 5), "y5");
  EXPECT_EQ(Names.Name(irX, 31, 5), "x5");
  Names.ClearTable(0);
  EXPECT_EQ(Names.Name(irX, 0, -128), "");
  EXPECT_EQ(Names.Name(irY, 0, 5), "");
  EXPECT_EQ(Names.Name(irX, 31, 5), "x5");
  Names.ClearAll();
  EXPECT_EQ(Names.Name(irX, 31, 5), "");
}

// X is listed before Y, tables in rising number, and offsets rising from -128, so -1 comes before
// 127. A name set back to empty is not listed.
TEST(VelkaDisplacementNames, ListedRegisterByRegisterTableByTableOffsetByOffset) {
  TDisplacementNames Names;
  Names.Set(irY, 0, -5, "y0");
  Names.Set(irX, 1, -128, "x1");
  Names.Set(irX, 0, 127, "x0high");
  Names.Set(irX, 0, -1, "x0low");
  Names.Set(irX, 2, 0, "gone");
  Names.Set(irX, 2, 0, "");  // an empty name clears
  std::vector<std::string> Seen;
  Names.ForEach([&](const std::string& Name, int Offset) { Seen.push_back(Name + "=" + std::to_string(Offset)); });
  EXPECT_EQ(Seen, (std::vector<std::string>{"x0low=-1", "x0high=127", "x1=-128", "y0=-5"}));
}

}  // namespace
}  // namespace quor
