#include "workspace/source_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

TEST(SourceSlots, SplitLinesHandlesLineEnds) {
  EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (TSourceLines{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLines("a\n"), TSourceLines{"a"});
  EXPECT_EQ(SplitLines(""), TSourceLines{});
}

TEST(SourceSlots, MainFileIsReadWhenFirstNeeded) {
  const auto File = std::filesystem::temp_directory_path() / "quor_slots_main.asm";
  std::ofstream(File, std::ios::binary) << "one\r\ntwo\n";
  TSourceSlots Slots;
  Slots.SetMainFile(File.string());
  EXPECT_EQ(Slots.ShortName(0), "quor_slots_main.asm");
  EXPECT_EQ(Slots.MainFileName(), File.string());
  std::ofstream(File, std::ios::binary) << "changed\n";
  ASSERT_NE(Slots.SourceLines(0), nullptr);
  EXPECT_EQ(*Slots.SourceLines(0), TSourceLines{"changed"});
  EXPECT_EQ(Slots.SourceLines(1), nullptr);
  std::filesystem::remove(File);
}

TEST(SourceSlots, UnreadableFileGivesTheReason) {
  TSourceSlots Slots;
  Slots.SetMainFile("/nonexistent/folder/x.asm");
  std::string Error;
  EXPECT_FALSE(Slots.LoadSlot(0, Error));
  EXPECT_EQ(Error, "No such file or directory");
  Slots.SetMainFile(std::filesystem::temp_directory_path().string());
  EXPECT_FALSE(Slots.LoadSlot(0, Error));
  EXPECT_EQ(Error, "is a directory");
  ASSERT_NE(Slots.SourceLines(0), nullptr);
  EXPECT_TRUE(Slots.SourceLines(0)->empty());
}

TEST(SourceSlots, GivenTextNeedsNoFile) {
  TSourceSlots Slots;
  EXPECT_EQ(Slots.ShortName(0), "NEWFILE.ASM");
  Slots.SetMainText("t.asm", {"x"});
  EXPECT_EQ(*Slots.SourceLines(0), TSourceLines{"x"});
  EXPECT_TRUE(Slots.MainFileName().empty());
}

}  // namespace
}  // namespace quor
