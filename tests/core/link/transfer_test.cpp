// Files read from and written to the target in 240-byte chunks, lost and spoiled replies,
// the progress, and the block list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "link_fixture.h"
#include "scratch_folder.h"

namespace quor {
namespace {

using test::TLinkFixture;
using test::TScratchFolder;

// Each byte is k*7 + k/256, kept to the low byte. Byte 256 is therefore 0x01 while byte 0 is 0x00,
// so a chunk that lands at the wrong offset shows up.
std::string Pattern(size_t Length) {
  std::string Bytes(Length, '\0');
  for (size_t k = 0; k < Length; ++k) Bytes[k] = static_cast<char>((k * 7 + k / 256) & 0xFF);
  return Bytes;
}

// Copies Length bytes of the monitor's memory from Start into a string, so they compare directly
// with a file's contents.
std::string MonitorBytes(const TLinkFixture& Fixture, uint32_t Start, size_t Length) {
  return {Fixture.Monitor.Memory.begin() + Start, Fixture.Monitor.Memory.begin() + Start + static_cast<long>(Length)};
}

TEST(Transfer, WriteAndReadAThousandByteFileInChunksWithADroppedReplyResent) {
  TScratchFolder Folder;
  const std::string Bytes = Pattern(1000);
  TScratchFolder::Write(Folder.Path("out.bin"), Bytes);
  TLinkFixture Fixture;
  // Faults count requests from 1.
  Fixture.Monitor.Faults.Dropped = {2};  // the reply to the second chunk is lost
  Fixture.Command("w 4000 3E8 " + Folder.Path("out.bin").string());
  // Right after the command only two requests have gone out: the first chunk was acknowledged, and
  // the second waits for a reply that will not come.
  EXPECT_EQ(Fixture.Monitor.nRequests, 2);
  EXPECT_TRUE(Fixture.Link.Busy());
  Fixture.TimeOut();  // the second chunk again, then the rest
  EXPECT_FALSE(Fixture.Link.Busy());
  // 0x3E8 is 1000 bytes: four 240-byte chunks and one of 40, plus the resend, make six requests.
  EXPECT_EQ(Fixture.Monitor.nRequests, 6);  // 240, 240 twice, 240, 240, 40
  EXPECT_EQ(MonitorBytes(Fixture, 0x4000, 1000), Bytes);
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
  EXPECT_EQ(Fixture.Hosts.Shell.Progress.back(), (std::pair<uint32_t, uint32_t>(1000, 1000)));
  // Progress entries 1 to 6 step by 240 from 0 up to 1000; entry 0 is not checked here.
  const std::vector<std::pair<uint32_t, uint32_t>> Steps(Fixture.Hosts.Shell.Progress.begin() + 1,
                                                         Fixture.Hosts.Shell.Progress.begin() + 7);
  EXPECT_EQ(Steps, (std::vector<std::pair<uint32_t, uint32_t>>{
                       {0, 1000}, {240, 1000}, {480, 1000}, {720, 1000}, {960, 1000}, {1000, 1000}}));

  Fixture.Command("r 4000 3E8 " + Folder.Path("in.bin").string());
  // Reading the 1000 bytes back takes five more requests, 6 + 5 = 11, and no faults are set for
  // them.
  EXPECT_EQ(Fixture.Monitor.nRequests, 11);
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("in.bin")), Bytes);
  EXPECT_EQ(Fixture.TakeTerminal(), "");
}

TEST(Transfer, AFailedReadLeavesAnEarlierFileAsItWas) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("keep.bin"), "earlier");
  TLinkFixture Fixture;
  Fixture.Monitor.Faults.Corrupted = {3};
  Fixture.Command("r 0 3E8 " + Folder.Path("keep.bin").string());
  EXPECT_TRUE(Fixture.Link.Busy());
  Fixture.TimeOut();
  // Here a single timeout after the spoiled third reply is enough for "failed".
  EXPECT_EQ(Fixture.TakeTerminal(), "failed\r\n");
  EXPECT_EQ(Fixture.Link.FailedRequests(), 1);
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("keep.bin")), "earlier");
  // The folder still holds only that one file, so the failed read left nothing else behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")), {}), 1);
}

TEST(Transfer, AWriteGivesUpAfterFiveResends) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("out.bin"), Pattern(300));
  TLinkFixture Fixture;
  // 300 bytes make a 240-byte chunk and a 60-byte one. Requests 2 to 7 are the second chunk and
  // its five resends, and every one of their replies is lost.
  Fixture.Monitor.Faults.Dropped = {2, 3, 4, 5, 6, 7};
  Fixture.Command("w 100 12C " + Folder.Path("out.bin").string());
  for (int k = 0; k < 5; ++k) {
    Fixture.TimeOut();
    EXPECT_TRUE(Fixture.Link.Busy()) << k;
  }
  // The sixth timeout comes after the fifth resend, and the write gives up.
  Fixture.TimeOut();
  EXPECT_FALSE(Fixture.Link.Busy());
  EXPECT_EQ(Fixture.Monitor.nRequests, 7);  // the first chunk, the second one 1 + 5 times
  EXPECT_EQ(Fixture.TakeTerminal(), "failed\r\n");
  EXPECT_EQ(Fixture.Link.FailedRequests(), 1);
}

TEST(Transfer, ARecoveredResendIsNoFailure) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("out.bin"), Pattern(300));
  TLinkFixture Fixture;
  // The first chunk's reply is spoiled and the second chunk's first reply is lost. Each timeout
  // resends one chunk, and both resends are answered.
  Fixture.Monitor.Faults.Corrupted = {1};
  Fixture.Monitor.Faults.Dropped = {3};
  Fixture.Command("w 100 12C " + Folder.Path("out.bin").string());
  Fixture.TimeOut();
  Fixture.TimeOut();
  EXPECT_FALSE(Fixture.Link.Busy());
  EXPECT_EQ(MonitorBytes(Fixture, 0x100, 300), Pattern(300));
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
}

TEST(Transfer, FilesThatCannotBeReadOrWritten) {
  TScratchFolder Folder;
  TLinkFixture Fixture;
  const std::string Missing = Folder.Path("missing.bin").string();
  Fixture.Command("w 100 10 " + Missing);
  EXPECT_EQ(Fixture.TakeTerminal(), "Cannot read \"" + Missing + "\": No such file or directory\r\n");
  const std::string Folderish = Folder.Path("").string();
  Fixture.Command("r 100 10 " + Folderish);
  EXPECT_TRUE(Fixture.TakeTerminal().starts_with("Error writing file \"" + Folderish + "\": "));
  // Both file errors count as failed requests.
  EXPECT_EQ(Fixture.Link.FailedRequests(), 2);
  // A file shorter than the length: what it holds is written.
  TScratchFolder::Write(Folder.Path("short.bin"), "abc");
  Fixture.Command("w 100 10 " + Folder.Path("short.bin").string());
  // Only the three bytes of "abc" go out, so the fourth byte stays 0.
  EXPECT_EQ(MonitorBytes(Fixture, 0x100, 4), std::string("abc\0", 4));
  // A name with blanks is taken as it stands.
  TScratchFolder::Write(Folder.Path("a b.bin"), "xy");
  // Commas separate the numbers, and everything after the last one is the name, blanks included.
  Fixture.Command("w 200,2, " + Folder.Path("a b.bin").string());
  EXPECT_EQ(MonitorBytes(Fixture, 0x200, 2), "xy");
}

TEST(Transfer, SendBlocksWritesEachBlockUpToTheFirstEmptyOne) {
  TLinkFixture Fixture;
  for (uint32_t k = 0; k < 0x1000; ++k) Fixture.Memory.Value[0x1000 + k] = static_cast<uint8_t>(k * 3);
  TTandorLink& Link = Fixture.Link;
  Link.AddBlock(0x1000, 0x300);
  Link.AddBlock(0x1800, 0x10);
  Link.AddBlock(0x1900, 0);
  Link.AddBlock(0x1A00, 0x10);
  // 0x300 bytes are three chunks of 240 and one of 48. Request 4 is that 48-byte chunk, so its
  // reply is lost and the chunk is resent after the timeout.
  Fixture.Monitor.Faults.Dropped = {4};
  Link.SendBlocks();
  Fixture.Settle();
  Fixture.TimeOut();
  EXPECT_EQ(Fixture.Monitor.nRequests, 6);  // 240, 240, 240, 48 twice, 16
  for (const auto& [Start, Length] : {std::pair<uint32_t, size_t>{0x1000, 0x300}, {0x1800, 0x10}}) {
    EXPECT_EQ(MonitorBytes(Fixture, Start, Length),
              std::string(Fixture.Memory.Value.begin() + Start, Fixture.Memory.Value.begin() + Start + Length));
  }
  // The empty block at 0x1900 ends the list, so the block at 0x1A00 is never sent and stays zero.
  EXPECT_EQ(MonitorBytes(Fixture, 0x1A00, 0x10), std::string(0x10, '\0'));

  // The list holds up to 1000 blocks.
  Link.ClearBlocks();
  for (uint32_t k = 0; k < 1005; ++k) Link.AddBlock(k, 1);
  // The five additions past MaxBlocks are not kept.
  EXPECT_EQ(Link.BlockList().size(), TTandorLink::MaxBlocks);
  // An empty list sends nothing.
  Link.ClearBlocks();
  Link.SendBlocks();
  EXPECT_FALSE(Link.Busy());
}

TEST(Transfer, BlocksThroughTheEmulatedTargetLandInTheImage) {
  TLinkFixture Fixture;
  Fixture.Link.Settings.bEmulated = true;
  // Image cells from 0x10000 upwards are sent, and they land on the target from address 0.
  for (uint32_t k = 0; k < 0x200; ++k) Fixture.Memory.Value[0x10000 + k] = static_cast<uint8_t>(k);
  // A block above $FFFF comes from the image's overflow cells and wraps on the target.
  Fixture.Link.AddBlock(0x10000, 0x200);
  Fixture.Link.SendBlocks();
  Fixture.Settle();
  for (uint32_t k = 0; k < 0x200; ++k) EXPECT_EQ(Fixture.Memory.Value[k], static_cast<uint8_t>(k));
  // A length beyond the image is cut to the image.
  Fixture.Link.ClearBlocks();
  Fixture.Link.AddBlock(0, 0xFFFFFFFF);
  Fixture.Link.SendBlocks();
  Fixture.Settle();
  // The length 0xFFFFFFFF is cut to CellCount, so the last progress entry reads CellCount of
  // CellCount.
  EXPECT_EQ(Fixture.Hosts.Shell.Progress.back(),
            (std::pair<uint32_t, uint32_t>(TMemoryImage::CellCount, TMemoryImage::CellCount)));
}

}  // namespace
}  // namespace quor
