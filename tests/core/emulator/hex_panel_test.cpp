// The hex panel's model: its layout, the fade table, the byte cache that names what changed,
// navigation by keys, drags and the wheel, and the memory provider's ages.
#include <gtest/gtest.h>

#include <vector>

#include "emulator/console.h"
#include "emulator/hex_memory_data.h"
#include "emulator/hex_panel.h"
#include "machine_fixture.h"

namespace quor::test {
namespace {

// A provider over a plain array whose bytes the test changes.
class TArrayData final : public THexDataProvider {
 public:
  void Fetch(uint32_t Address, std::span<THexByte> Out) override {
    for (THexByte& Byte : Out) Byte = Bytes[Address++ & 0xFFFF];
  }
  std::vector<THexByte> Bytes = std::vector<THexByte>(0x10000);
};

TEST(HexPanelLayout, RowsAddressesAndAreas) {
  THexPanelModel Panel;
  EXPECT_EQ(Panel.CharsPerRow(), 69);  // 16 bytes, 4 address digits, text shown
  Panel.SetbShowText(false);
  EXPECT_EQ(Panel.CharsPerRow(), 53);
  Panel.SetbShowAddr(false);
  EXPECT_EQ(Panel.CharsPerRow(), 48);

  Panel.SetbShowAddr(true);
  Panel.SetAddrDigits(5);
  Panel.SetRows(2);
  Panel.SetDataStartAddr(0xFFFF0);
  EXPECT_EQ(Panel.AddressText(0), "FFFF0");
  EXPECT_EQ(Panel.AddressText(1), "00000");  // wraps within 5 digits
  for (const auto& [Digits, Mask] : {std::pair{1, 0xFu}, {2, 0xFFu}, {4, 0xFFFFu}, {7, 0xFFFFFFFu}, {8, 0xFFFFFFFFu},
                                    {0, 0xFFFFFFFFu}, {9, 0xFFFFFFFFu}}) {
    Panel.SetAddrDigits(Digits);
    EXPECT_EQ(Panel.AddressMask(), Mask) << Digits;
  }

  Panel.SetAddrDigits(4);
  Panel.SetbShowText(true);
  Panel.SetDataStartAddr(0x1000);
  EXPECT_EQ(Panel.AreaAt(0), THexArea::haAddress);
  EXPECT_EQ(Panel.AreaAt(5), THexArea::haHex);
  EXPECT_EQ(Panel.AreaAt(53), THexArea::haText);
  EXPECT_EQ(Panel.AreaAt(69), THexArea::haNone);
  EXPECT_EQ(Panel.AddressAt(2, 1), 0x1010u);        // over the address: the row's first byte
  EXPECT_EQ(Panel.AddressAt(5 + 3 * 7 + 2, 1), 0x1017u);
  EXPECT_EQ(Panel.AddressAt(53 + 9, 0), 0x1009u);
}

TEST(HexPanelFade, EndsAndRoundedSteps) {
  THexPanelModel Panel;
  EXPECT_EQ(Panel.FadeColours(255), (THexColours{0x800000, 0xC0C0C0}));
  EXPECT_EQ(Panel.FadeColours(0), (THexColours{0x0000FF, 0xC0C0C0}));
  // Red 255 -> 0 and blue 0 -> 128 in 255 steps: age 1 is 254 red, 0.50 blue (rounds to 1).
  EXPECT_EQ(Panel.FadeColours(1).Fore, 0x0100FEu);
  EXPECT_EQ(Panel.FadeColours(128).Fore, 0x40007Fu);  // 127.0 red, 64.25 blue
  Panel.SetDataColours({0xFFFFFF, 0x000000});
  Panel.SetNewDataColours({0x000000, 0xFFFFFF});
  EXPECT_EQ(Panel.FadeColours(51), (THexColours{0x333333, 0xCCCCCC}));
}

TEST(HexPanelCache, OnlyChangedBytesAreNamed) {
  THexPanelModel Panel;
  Panel.SetRows(2);
  TArrayData Data;
  Data.Bytes[0x0007] = {7, 0};
  Panel.Refresh(Data);
  EXPECT_TRUE(Panel.bAllChanged());
  EXPECT_EQ(Panel.Byte(7), (THexByte{7, 0}));

  Panel.Refresh(Data);
  EXPECT_FALSE(Panel.bAllChanged());
  EXPECT_FALSE(Panel.RowChanged(0));

  Data.Bytes[0x0012] = {0x12, 0};  // a value
  Data.Bytes[0x0003] = {0, 9};     // an age
  Panel.Refresh(Data);
  EXPECT_TRUE(Panel.ByteChanged(0x12));
  EXPECT_TRUE(Panel.ByteChanged(3));
  EXPECT_FALSE(Panel.ByteChanged(4));
  EXPECT_TRUE(Panel.RowChanged(0) && Panel.RowChanged(1));

  // A new start, a colour or a layout change redraws everything.
  for (auto Change : std::vector<std::function<void()>>{
           [&] { Panel.SetDataStartAddr(0x10); }, [&] { Panel.SetDataColours({0x123456, 0}); },
           [&] { Panel.SetbShowText(false); }, [&] { Panel.SetRows(3); }, [&] { Panel.SetDataBytesPerLine(8); }}) {
    Panel.Refresh(Data);
    Change();
    Panel.Refresh(Data);
    EXPECT_TRUE(Panel.bAllChanged());
  }
}

TEST(HexPanelNavigation, KeysDragAndWheel) {
  THexPanelModel Panel;
  Panel.SetRows(8);
  Panel.SetDataStartAddr(0x1000);
  EXPECT_TRUE(Panel.NavigateKey(TConsole::kPageDown));
  EXPECT_EQ(Panel.DataStartAddr(), 0x1080u);
  const std::pair<int, uint32_t> Keys[] = {{TConsole::kUp, 0x1070}, {TConsole::kDown, 0x1080},
                                           {TConsole::kLeft, 0x107F}, {TConsole::kRight, 0x1080},
                                           {TConsole::kPageUp, 0x1000}};
  for (const auto& [Key, Start] : Keys) {
    EXPECT_TRUE(Panel.NavigateKey(Key));
    EXPECT_EQ(Panel.DataStartAddr(), Start) << Key;
  }
  EXPECT_FALSE(Panel.NavigateKey('A'));

  // The grabbed byte follows the pointer: two rows down and two bytes right in the hex area.
  Panel.Press(5 + 3 * 4, 3);
  EXPECT_TRUE(Panel.DragTo(5 + 3 * 6, 5));
  EXPECT_EQ(Panel.DataStartAddr(), 0x1000u - 32 - 2);
  Panel.Release();
  EXPECT_FALSE(Panel.DragTo(0, 0));

  Panel.SetDataStartAddr(0x1000);
  EXPECT_TRUE(Panel.Wheel(240));
  EXPECT_EQ(Panel.DataStartAddr(), 0x1000u - 32);
  EXPECT_FALSE(Panel.Wheel(60));
  EXPECT_TRUE(Panel.Wheel(60));
  EXPECT_EQ(Panel.DataStartAddr(), 0x1000u - 48);
  EXPECT_TRUE(Panel.Wheel(-120));
  EXPECT_EQ(Panel.DataStartAddr(), 0x1000u - 32);
}

TEST(HexPanelData, CountingProviderAndPhosphorAges) {
  TCountingHexData Counting;
  Counting.Base = 0x1FE;
  std::vector<THexByte> Bytes(3);
  Counting.Fetch(0, Bytes);
  EXPECT_EQ(Bytes, (std::vector<THexByte>{{0xFE, 0}, {0xFF, 0}, {0x00, 0}}));

  EXPECT_EQ(PhosphorAge(1000, 1000, 2048), 0);
  EXPECT_EQ(PhosphorAge(2048 * 16 * 5 + 7, 7, 2048), 5);
  EXPECT_EQ(PhosphorAge(2048 * 16 * 256, 0, 2048), 255);
  EXPECT_EQ(PhosphorAge(5, 100, 1), 0);  // stamped before the counters were reset
}

class HexMemoryDataTest : public MachineFixture {};

TEST_F(HexMemoryDataTest, ReadsCellsWithoutTouchingThem) {
  TMemoryImage& Memory = Workspace->Memory;
  Memory.Value[0xFFFF] = 0x11;
  Memory.Value[0x10000] = 0x22;
  Memory.Value[0x11000] = 0x33;
  Memory.AgeStamp[0xFFFF] = 0;
  Workspace->Machine.TotalCycles = 16 * 10 * 3;
  THexMemoryData Data(Workspace->Machine);
  Data.SetPersistence(10);
  const std::vector<uint8_t> FlagsBefore = Memory.Flags;
  std::vector<THexByte> Bytes(3);
  Data.Fetch(0xFFFF, Bytes);
  EXPECT_EQ(Bytes[0], (THexByte{0x11, 3}));
  EXPECT_EQ(Bytes[1].Raw, 0x22);
  Data.Fetch(0x20000, std::span(Bytes).first(1));
  EXPECT_EQ(Bytes[0].Raw, 0x33);  // every address above $11000 reads cell $11000
  EXPECT_EQ(Memory.Flags, FlagsBefore);
  Data.SetPersistence(0);
  EXPECT_EQ(Data.Persistence(), MinPhosphorPersistence);
}

}  // namespace
}  // namespace quor::test
