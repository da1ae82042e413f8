/*
 * Tests how assembler statements reach the assembler's surroundings: processor selection, machine
 * emulation requests, memory windows, highlight colours, data breakpoints, sleeping and seeding,
 * and the symbol listing. Each fixture test assembles a source with Assemble. It then reads either
 * what the host stubs in Hosts.Environment recorded or what the result Assembled carries. The last
 * test builds its own headless hosts and workspace, then calls ListSymbols on one result with
 * several flag words.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "assembly_fixture.h"
#include "assembler/symbol_listing.h"

namespace quor {
namespace {

using Lines = std::vector<std::string>;

class EnvironmentTest : public test::AssemblyFixture {};

// LDQ and ASLD exist only in the 6309 keyword set, so their bytes at $1000 show that the keywords
// were rebuilt. The chosen CPU reaches both the workspace and the host.
TEST_F(EnvironmentTest, ProcessorSelectionRebuildsTheKeywords) {
  EXPECT_TRUE(Assemble(" QUORSETCPU \"6309\"\n ORG $1000\n LDQ #1\n TFR A,X\n ASLD"));
  EXPECT_EQ(Workspace->CPU(), ct6309);
  EXPECT_EQ(Hosts.Environment.CPU, ct6309);
  EXPECT_EQ(Bytes(0x1000, 9), (std::vector<uint8_t>{0xCD, 0, 0, 0, 1, 0x1F, 0x81, 0x10, 0x48}));
  // The keywords stay until a source selects another processor, also in later assemblies.
  EXPECT_TRUE(Assemble(" ORG $1000\n LDE #1"));
  // Back on the 6809, E is no longer a register name, so it can be declared as a label.
  EXPECT_TRUE(Assemble(" QUORSETCPU \"6809\"\nE EQU 5"));
  EXPECT_EQ(Workspace->CPU(), ct6809);
  EXPECT_EQ(Int("E"), 5);
}

TEST_F(EnvironmentTest, EmulateKnowsOnlyTheGenericMachine) {
  // A bare EMULATE and the name in any letter case each count as a request for the generic
  // machine, which gives at least two requests.
  EXPECT_TRUE(Assemble(" EMULATE\n EMULATE \"generic\", \"GeNeRiC\""));
  EXPECT_GE(Hosts.Environment.MachineRequests, 2);
  EXPECT_FALSE(Assemble(" EMULATE \"spectrum\""));
  EXPECT_EQ(Messages(), (Lines{"\"main.asm\":    1  : Illegal String",
                               " [try these: \"GENERIC, gawd knows... haven't done this yet...\""}));
}

TEST_F(EnvironmentTest, MemoryWindows) {
  // Four windows come first, then 40 named ones. The second "stack" reuses the first one's slot
  // and moves its start to $310, which leaves 43 distinct names. Only the first 32 are kept, so
  // the last is w28 (3 windows plus w0 to w28).
  std::string Source = " QUORMEM $100\n QUORMEM $200, \"\", 8, 0, 0\n QUORMEM $300, \"stack\"\n QUORMEM $310, \"stack\"\n";
  for (int i = 0; i < 40; ++i) Source += " QUORMEM " + std::to_string(i) + ", \"w" + std::to_string(i) + "\"\n";
  EXPECT_TRUE(Assemble(Source));
  const auto& Windows = Assembled.MemoryWindows;
  ASSERT_EQ(Windows.size(), 32u);
  // Windows given no name are numbered in order of appearance.
  EXPECT_EQ(Windows[0].Name, "Anon:1");
  EXPECT_EQ(Windows[1].Name, "Anon:2");
  EXPECT_EQ(Windows[1].Width, 8);
  EXPECT_FALSE(Windows[1].bShowAddress);
  EXPECT_EQ(Windows[2].Name, "stack");
  EXPECT_EQ(Windows[2].Start, 0x310);
  EXPECT_EQ(Windows[31].Name, "w28");
}

TEST_F(EnvironmentTest, ColourRequests) {
  // The three numbers are red, green and blue. 0,128,0 packs as $008000 and 255,0,0 as $0000FF, so
  // red lands in the low byte. A fifth argument of 1 sets bold.
  EXPECT_TRUE(Assemble(" QUORSYNTAXHIGHLIGHT 2, 0, 128, 0\n QUORSYNTAXHIGHLIGHT 0, 255, 0, 0, 1"));
  // The host may hold colours from before, so only the last two are checked.
  ASSERT_GE(Hosts.Environment.Colours.size(), 2u);
  const auto& Last = Hosts.Environment.Colours;
  EXPECT_EQ(Last[Last.size() - 2].Slot, 2);
  EXPECT_EQ(Last[Last.size() - 2].Colour, 0x008000);
  EXPECT_FALSE(Last[Last.size() - 2].bBold);
  EXPECT_EQ(Last.back().Colour, 0x0000FF);
  EXPECT_TRUE(Last.back().bBold);
}

TEST_F(EnvironmentTest, DataBreakpointDefinitions) {
  // The three forms are slot with address and length, slot with text and address, and slot with
  // text alone. The bHas flags record which parts were given.
  EXPECT_TRUE(Assemble(" QUORDATABREAKPOINT 3, $4000, 4\n QUORDATABREAKPOINT 2, \"a = 1\", $10\n"
                       " QUORDATABREAKPOINT 5, \"b > 2\""));
  const auto& List = Assembled.BreakpointDefinitions;
  ASSERT_EQ(List.size(), 3u);
  EXPECT_TRUE(List[0].bHasAddr && List[0].bHasLength && !List[0].bHasText);
  EXPECT_EQ(List[0].Addr, 0x4000);
  EXPECT_EQ(List[0].Length, 4);
  EXPECT_EQ(List[1].Text, "a = 1");
  EXPECT_TRUE(List[1].bHasAddr && !List[1].bHasLength);
  EXPECT_FALSE(List[2].bHasAddr);
  // Slot 0 is below the range and fails with Range Error.
  EXPECT_FALSE(Assemble(" QUORDATABREAKPOINT 0, \"a = 1\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Range Error"});
  EXPECT_FALSE(Assemble(" QUORDATABREAKPOINT 13, $10"));
  EXPECT_EQ(Assembled.BreakpointDefinitions.size(), 1u);  // kept, though out of range
  // A fractional address is refused as a syntax error.
  EXPECT_FALSE(Assemble(" QUORDATABREAKPOINT 1, 1.5"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(EnvironmentTest, SleepRandomSeedAndIgnoredStatements) {
  const auto Before = std::chrono::steady_clock::now();
  // Three passes of 20 ms make at least 60 ms. The negative sleep and ENT are both accepted.
  EXPECT_TRUE(Assemble(" QUORSLEEP 20\n QUORSLEEP -5\n ENT"));
  EXPECT_GE(std::chrono::steady_clock::now() - Before, std::chrono::milliseconds(60));  // 20 ms each pass
  // Reseeding with the same value before each draw makes both labels equal.
  EXPECT_TRUE(Assemble(" QUORRAND 1234\nfirst EQU QUORRAND\n QUORRAND 1234\nsecond EQU QUORRAND"));
  EXPECT_EQ(Int("first"), Int("second"));
  EXPECT_FALSE(Assemble(" QUOREMULATE"));
}

TEST(SymbolListing, FormsAndFilters) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Sources.SetMainText("main.asm", SplitLines("plain EQU $12\npr PROC\ninner EQU 7\n PEND\nnum = 42\n"
                                                       "real = 1.5\nstr = \"hi\"\nm MACRO(p1, q1)\n MEND\n"
                                                       "var1 VARIABLE(\"v\")\n SEGMENT seg = $2000, $100\n"));
  const TAssemblyResult Result = Workspace.Assembler.Assemble();
  ASSERT_TRUE(Result.Succeeded());
  const auto& Symbols = Result.SymbolTable();
  const auto& Segments = Result.Segments;
  // Each flag word selects a different form of listing. In this form every name is padded to the
  // same width before its value.
  const Lines Normal = ListSymbols(Symbols, Segments, 0x85FC);
  auto Has = [](const Lines& Listing, const std::string& Line) {
    return std::find(Listing.begin(), Listing.end(), Line) != Listing.end();
  };
  EXPECT_TRUE(Has(Normal, "plain                           EQU $0012"));
  EXPECT_TRUE(Has(Normal, "pr.inner                        EQU $0007"));
  EXPECT_TRUE(Has(Normal, "num                             EQU $002A"));
  EXPECT_TRUE(Has(Normal, "real                            EQU 1.5"));
  EXPECT_TRUE(Has(Normal, "str                             EQU \"hi\""));
  // A segment line adds its length, final PC and estimated size. Nothing is assembled into seg
  // here, so its PC stays at the start and the size is 0.
  EXPECT_TRUE(Has(Normal, "seg                             EQU $02000; Length = $00100, Final PC = $02000, Est. size = $00000"));
  EXPECT_FALSE(Has(Normal, "true                            EQU $0001"));  // internal
  EXPECT_TRUE(std::is_sorted(Normal.begin(), Normal.end()));
  // Under this flag word, internal symbols such as true appear, in another form.
  EXPECT_TRUE(Has(ListSymbols(Symbols, Segments, 0x1283), "true                            1"));
  EXPECT_TRUE(Has(ListSymbols(Symbols, Segments, 0x0200), "m                               MACRO (p1[],q1[])"));
  EXPECT_EQ(ListSymbols(Symbols, Segments, 0x2000), Lines{"v,00000000,00000000"});
  // Label file lines hold one symbol per value. Procedure locals are left out, and of pr and var1,
  // both at 0, only pr appears.
  const Lines LabelFile = ListSymbols(Symbols, Segments, 0xC000);
  EXPECT_TRUE(Has(LabelFile, "L0012 plain"));
  EXPECT_TRUE(Has(LabelFile, "L002A num"));
  EXPECT_FALSE(Has(LabelFile, "L0007 pr.inner"));
  EXPECT_TRUE(Has(LabelFile, "L0000 pr"));
  EXPECT_FALSE(Has(LabelFile, "L0000 var1"));  // a second line for the same value
}

}  // namespace
}  // namespace quor
