// The terminal's commands with their messages, the m command's items and repeat groups, and
// the memory display's paging keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/text.h"
#include "link_fixture.h"

namespace quor {
namespace {

using test::FrameOf;
using test::TLinkFixture;

TEST(Terminal, ModifyWritesOneByteAtATimeEachAfterTheLastIsAcknowledged) {
  TLinkFixture Fixture(false);
  Fixture.Link.TerminalCommand("m 1000 1 2 3 .");
  for (uint8_t k = 0; k < 3; ++k) {
    const uint8_t Low = static_cast<uint8_t>(k);
    EXPECT_EQ(Fixture.TakeWritten(), FrameOf({0x02, Low, 0x10, 0x00, 0x00, 0x01, static_cast<uint8_t>(k + 1)}));
    EXPECT_TRUE(Fixture.TakeWritten().empty());  // nothing more until the reply
    Fixture.Receive(FrameOf({0x82, Low, 0x10, 0x00, 0x00, 0x01}));
  }
  EXPECT_TRUE(Fixture.TakeWritten().empty());  // "." ends it without showing the byte
  EXPECT_FALSE(Fixture.Link.Busy());
  EXPECT_EQ(Fixture.TakeTerminal(), "");
}

TEST(Terminal, ModifyItems) {
  struct TCase {
    const char* Line;
    std::vector<uint8_t> Bytes;  // at $2000 afterwards
    const char* Terminal;
  };
  const TCase Cases[] = {
      {"m 2000 [ 0 ] 4", {0, 0, 0, 0, 0xEE}, "\r\x1Bm 002004 EE"},
      {"m 2000 'A' \"bc\" 64 .", {'A', 'b', 'c', 'd', 0xEE}, ""},
      {"m 2000 1 [ 2 [ 3 ] 2 ] 2 .", {1, 2, 3, 3, 2, 3, 3, 0xEE}, ""},
      {"m 2000 1 m 2002 2 .", {1, 0xEE, 2, 0xEE}, ""},
      {"M m 2000 \"\" 5 .", {5, 0xEE}, ""},
      {"m 2000 FF+2 (-1) .", {0x01, 0xFF, 0xEE}, ""},
      {"m 2000 [ ] 7FFFFFFFFFFFFFFF 1 .", {1, 0xEE}, ""},  // a group that writes nothing ends at once
      {"m 2000 [ m 2001 ] 100 .", {0xEE, 0xEE}, ""},
      {"m 2000 9 ] 3", {9, 0xEE}, "MODIFY ERROR! wanted data and had unexpected Char {]}\r\n"},
      {"m 2000 [ 9 ]", {9, 0xEE}, "MODIFY ERROR! missing repeat count\r\n"},
      {"m 2000 1 xyz 2", {1, 0xEE}, "MODIFY ERROR! wanted data and had unexpected Ident{xyz}\r\n"},
      {"m 2000 1 \"open", {1, 0xEE}, "MODIFY ERROR! wanted data and had unexpected String {open}\r\n"},
      {"m 2000 1 %x", {1, 0xEE}, "MODIFY ERROR! wanted data and had unexpected Unknown\r\n"},
      {"m 2000 [[[[[[[[[[[[[[[[[ 1", {0xEE}, "MODIFY ERROR! too many repeat groups\r\n"},
  };
  for (const TCase& Case : Cases) {
    TLinkFixture Fixture;
    std::fill(Fixture.Monitor.Memory.begin() + 0x2000, Fixture.Monitor.Memory.begin() + 0x2010, 0xEE);
    Fixture.Command(Case.Line);
    const std::vector<uint8_t> Bytes(Fixture.Monitor.Memory.begin() + 0x2000,
                                     Fixture.Monitor.Memory.begin() + 0x2000 + static_cast<long>(Case.Bytes.size()));
    EXPECT_EQ(Bytes, Case.Bytes) << Case.Line;
    EXPECT_EQ(Fixture.TakeTerminal(), Case.Terminal) << Case.Line;
    EXPECT_FALSE(Fixture.Link.Busy()) << Case.Line;
  }
}

TEST(Terminal, ModifyWithoutDataShowsTheByteAndLongStringsGoInPieces) {
  TLinkFixture Fixture;
  Fixture.Monitor.Memory[0x3000] = 0x42;
  Fixture.Command("m 3000");
  EXPECT_EQ(Fixture.TakeTerminal(), "\r\x1Bm 003000 42");
  Fixture.Command("m");  // the same address again
  EXPECT_EQ(Fixture.TakeTerminal(), "\r\x1Bm 003000 42");
  // The shown line, edited and entered again, writes at its address.
  Fixture.Command("m 003000 42 43");
  EXPECT_EQ(Fixture.Monitor.Memory[0x3001], 0x43);
  EXPECT_EQ(Fixture.TakeTerminal(), "\r\x1Bm 003002 00");
  const int32_t Before = Fixture.Monitor.nRequests;
  Fixture.Command("m 4000 \"" + std::string(300, 'z') + "\" .");
  EXPECT_EQ(Fixture.Monitor.nRequests - Before, 2);
  EXPECT_EQ(Fixture.Monitor.Memory[0x4000 + 299], 'z');
  EXPECT_EQ(Fixture.Monitor.Memory[0x4000 + 300], 0);
}

TEST(Terminal, CommandsAndTheirMessages) {
  TLinkFixture Fixture;
  struct TCase {
    const char* Line;
    const char* Terminal;
    bool bRequest;
  };
  const TCase Cases[] = {
      {"c", "Invalid address\r\n", false},
      {"c (1", "Invalid address\r\n", false},
      {"C 1000", "", true},
      {"x", "Invalid options\r\n", false},
      {"X 3", "", true},
      {"b", "", true},
      {"q", "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\r\n", false},
      {"R 0 10 f", "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\r\n", false},
      {" t", "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\r\n", false},
      {"", "", false},
      // other commands with bad numbers do nothing
      {"u 1000 1001", "", false},
      {"d xyz 1 1", "", false},
      {"t zz", "", false},
      {"r 1000", "", false},
      {"r 1000 0 file", "", false},
      {"w 1000 1000001 file", "", false},
      {"r 1000 10", "", false},
      {"r 1000 10+ file", "", false},
      {"u 1000, 2000, 10", "", true},
  };
  for (const TCase& Case : Cases) {
    const int32_t Before = Fixture.Monitor.nRequests;
    Fixture.Command(Case.Line);
    EXPECT_EQ(Fixture.TakeTerminal(), Case.Terminal) << Case.Line;
    EXPECT_EQ(Fixture.Monitor.nRequests - Before, Case.bRequest ? 1 : 0) << Case.Line;
  }
  EXPECT_EQ(Fixture.Monitor.GoAddress, 0u);  // b after C 1000
  EXPECT_EQ(Fixture.Monitor.Options, 3u);
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
  Fixture.Command("e");
  EXPECT_EQ(Fixture.Hosts.Shell.nSourcePageRequests, 1);
}

TEST(Terminal, MemoryDisplayAndItsPagingKeys) {
  TLinkFixture Fixture;
  // Each byte holds its address's row number, so a line shows which row it is.
  for (uint32_t k = 0; k < 0x300; ++k) Fixture.Monitor.Memory[k] = static_cast<uint8_t>(k >> 4);
  const auto Line = [](uint32_t Address) {
    std::string Text = "\r\x1B" + HexText(Address, 6) + " ";
    for (int k = 0; k < 16; ++k) Text += HexText(Address >> 4, 2) + " ";
    return Text + " ; ................";
  };
  Fixture.Command("t 100");
  EXPECT_TRUE(Fixture.Link.bPaging());
  EXPECT_EQ(Fixture.TakeTerminal(), Line(0x100));
  // Ctrl-F: nine further lines, one per reply.
  const int32_t Before = Fixture.Monitor.nRequests;
  Fixture.Key(6);
  EXPECT_EQ(Fixture.Monitor.nRequests - Before, 9);
  std::string Expected;
  for (uint32_t Address = 0x110; Address <= 0x190; Address += 0x10) Expected += "\x02" + Line(Address);
  EXPECT_EQ(Fixture.TakeTerminal(), Expected);
  // Ctrl-A one line back, Ctrl-E nine, space the same line, Enter and Ctrl-B forward.
  Fixture.Key(1);
  EXPECT_EQ(Fixture.TakeTerminal(), "\x01" + Line(0x180));
  Fixture.Key(5);
  Expected.clear();
  for (uint32_t Address = 0x170; Address >= 0xF0; Address -= 0x10) Expected += "\x01" + Line(Address);
  EXPECT_EQ(Fixture.TakeTerminal(), Expected);
  Fixture.Key(' ');
  EXPECT_EQ(Fixture.TakeTerminal(), Line(0xF0));
  Fixture.Key(13);
  Fixture.Key(2);
  EXPECT_EQ(Fixture.TakeTerminal(), "\x02" + Line(0x100) + "\x02" + Line(0x110));
  // t without an address starts again at the last one given.
  Fixture.Command("t");
  EXPECT_EQ(Fixture.TakeTerminal(), Line(0x100));
  // Any other key leaves paging mode; keys then belong to the terminal's line editing.
  Fixture.Key('q');
  EXPECT_EQ(Fixture.TakeTerminal(), "\n\x1B");
  EXPECT_FALSE(Fixture.Link.bPaging());
  EXPECT_FALSE(Fixture.Link.TerminalKey(6));
}

TEST(Terminal, PagingWaitsForTheOutstandingDisplayRequest) {
  TLinkFixture Fixture(false);
  Fixture.Link.TerminalCommand("t 200");
  Fixture.TakeWritten();
  EXPECT_TRUE(Fixture.Link.TerminalKey(2));
  EXPECT_TRUE(Fixture.Link.TerminalKey(6));
  EXPECT_TRUE(Fixture.TakeWritten().empty());
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  // A reply for another address shows nothing but ends the wait.
  Fixture.Receive(FrameOf({0x81, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  Fixture.Link.TerminalKey(2);
  EXPECT_EQ(Fixture.TakeWritten(), FrameOf({0x01, 0x10, 0x02, 0x00, 0x00, 0x10}));
}

}  // namespace
}  // namespace quor
