// The link's protocol: the port, requests on the line, replies and their actions, the reply
// timer, text replies, traces and the emulated target.
#include <gtest/gtest.h>

#include "link_fixture.h"

namespace quor {
namespace {

using test::FrameOf;
using test::TLinkFixture;

// Each request goes out as its payload wrapped in a frame. The first case is spelled out byte for
// byte, and the others build the expected frame with FrameOf. Addresses, counts and options go
// little-endian, so 0x1234 becomes 34 12 00 00 and 0x01020304 becomes 04 03 02 01.
TEST(LinkProtocol, RequestsAreFramedAsTheTargetExpectsThem) {
  TLinkFixture Fixture(false);
  TTandorLink& Link = Fixture.Link;
  const uint8_t A7 = 0xA7;
  // One byte 0xA7 written at 0x1234 gives the payload 02 34 12 00 00 01 A7. On the line that data
  // byte shows as A6 01, yet the second byte of the frame stays 07, the count of payload bytes
  // before that change.
  Link.WriteMem(0x1234, {&A7, 1}, laNothing, laNothing);
  EXPECT_EQ(Fixture.TakeWritten(),
            (std::vector<uint8_t>{0xA7, 0x07, 0x02, 0x34, 0x12, 0x00, 0x00, 0x01, 0xA6, 0x01, 0x09}));
  struct TCase {
    std::function<void()> Send;
    std::vector<uint8_t> Frame;
  };
  const TCase Cases[] = {
      {[&] { Link.SetOptions(0x01020304, laNothing, laNothing); }, FrameOf({0x00, 0x04, 0x03, 0x02, 0x01})},
      {[&] { Link.ReadMem(0x12345678, 16, laNothing, laNothing); }, FrameOf({0x01, 0x78, 0x56, 0x34, 0x12, 0x10})},
      {[&] { Link.Go(0xC000, laNothing, laNothing); }, FrameOf({0x03, 0x00, 0xC0, 0x00, 0x00})},
      {[&] { Link.Identify(laNothing, laNothing); }, FrameOf({0x05})},
      {[&] { Link.SendText("hi", laNothing, laNothing); }, FrameOf({0x0A, 'h', 'i', 0x00})},
      {[&] { Link.CopyUp(1, 2, 3, laNothing, laNothing); }, FrameOf({0x08, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0})},
      {[&] { Link.CopyDown(1, 2, 3, laNothing, laNothing); }, FrameOf({0x09, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0})},
  };
  for (const TCase& Case : Cases) {
    Case.Send();
    EXPECT_EQ(Fixture.TakeWritten(), Case.Frame);
  }
  // At most 252 characters of text go out.
  Link.SendText(std::string(300, 'x'), laNothing, laNothing);
  // The 300 characters are cut to 252, which makes 256 bytes in all: the leading 0xA7, the length,
  // the command, the 252 characters, the closing zero and the frame's final byte.
  EXPECT_EQ(Fixture.TakeWritten().size(), size_t{1 + 1 + 1 + 252 + 1 + 1});
}

// "t 1000" sends a 16-byte read at 0x1000 and starts the reply timer. The reply 0x81 carries the
// address 0x1000, the count 2 and the two data bytes 41 00.
TEST(LinkProtocol, AReplyRunsItsActionAndStopsTheTimer) {
  TLinkFixture Fixture(false);
  Fixture.Link.TerminalCommand("t 1000");
  EXPECT_TRUE(Fixture.Hosts.Timer.bRunning);
  EXPECT_TRUE(Fixture.Link.Busy());
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x02, 0x41, 0x00}));
  EXPECT_FALSE(Fixture.Hosts.Timer.bRunning);
  EXPECT_FALSE(Fixture.Link.Busy());
  EXPECT_EQ(Fixture.Link.ReplyAddr, 0x1000u);
  EXPECT_EQ(Fixture.Link.ReplyCount, 2u);
  EXPECT_EQ(Fixture.Link.ReplyData, (std::vector<uint8_t>{0x41, 0x00}));
  // The display line is the address in six hex digits, then the bytes, then the bytes as
  // characters, with 0x00 shown as a dot.
  EXPECT_EQ(Fixture.TakeTerminal(), "\r\x1B" "001000 41 00  ; A.");
}

TEST(LinkProtocol, ABadChecksumRunsNoActionAndTheTimeoutActionRunsAfterThreeSeconds) {
  TLinkFixture Fixture(false);
  Fixture.Link.TerminalCommand("r 1000 10 never_written.bin");
  std::vector<uint8_t> Reply = FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x01, 0x55});
  // Flipping the lowest bit of the frame's final byte spoils its checksum, so the frame is
  // dropped: nothing is recorded and nothing is shown.
  Reply.back() ^= 0x01;
  Fixture.Receive(Reply);
  EXPECT_EQ(Fixture.Link.ReplyCount, 0u);
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  // The timer is fake and advanced by hand. At 2999 ms nothing has happened; one more millisecond
  // reaches 3000 ms, and the timeout action then prints "failed" and counts one failed request.
  Fixture.Hosts.Timer.Advance(std::chrono::milliseconds(2999));
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  Fixture.Hosts.Timer.Advance(std::chrono::milliseconds(1));
  EXPECT_EQ(Fixture.TakeTerminal(), "failed\r\n");
  EXPECT_EQ(Fixture.Link.FailedRequests(), 1);
  EXPECT_FALSE(Fixture.Link.Busy());
}

TEST(LinkProtocol, OnlyTheReplyToTheOutstandingRequestCounts) {
  TLinkFixture Fixture(false);
  Fixture.Link.TerminalCommand("t 1000");
  // A write reply, a reply too short for its kind, and a read reply with fewer data bytes
  // than its count are all ignored.
  Fixture.Receive(FrameOf({0x82, 0x00, 0x10, 0x00, 0x00, 0x10}));
  // This frame stops after two address bytes.
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10}));
  // This frame promises 0x10 data bytes but carries only one.
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x10, 0x01}));
  EXPECT_TRUE(Fixture.Link.Busy());
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  // An unanswered request is counted, and the paging keys work again afterwards.
  Fixture.TimeOut();
  EXPECT_EQ(Fixture.Link.UnansweredRequests(), 1);
  Fixture.TakeWritten();
  // Key 2 (Ctrl-B) asks for the next 16 bytes, at 0x1010, which shows that the timed-out request
  // no longer blocks paging.
  Fixture.Link.TerminalKey(2);
  EXPECT_EQ(Fixture.TakeWritten(), FrameOf({0x01, 0x10, 0x10, 0x00, 0x00, 0x10}));
  // A late reply after its time is ignored as well.
  Fixture.TimeOut();
  Fixture.Receive(FrameOf({0x81, 0x10, 0x10, 0x00, 0x00, 0x01, 0x33}));
  // The "\x02" comes from the Ctrl-B press above; the late reply for 0x1010 adds no line.
  EXPECT_EQ(Fixture.TakeTerminal(), "\x02");
}

TEST(LinkProtocol, TextRepliesCollectUntilTheLastByteIsZero) {
  TLinkFixture Fixture;
  Fixture.Command("?");
  // The text comes back in a reply whose last byte is zero, and once it has been shown the
  // collecting buffer is empty again.
  EXPECT_EQ(Fixture.TakeTerminal(), "Tandor test target 64K\r\n\x1B\r\n");
  EXPECT_TRUE(Fixture.Link.TextBuffer.empty());
  // The blanks after "/" are not part of the text, so the line shows "ran: print 1" with a single
  // space.
  Fixture.Command("/   print 1");
  EXPECT_EQ(Fixture.TakeTerminal(), "ran: print 1\r\n");
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
}

TEST(LinkProtocol, OptionsWaitForNoReply) {
  TLinkFixture Fixture;
  // The options are sent and the link is free at once. A later timeout counts no failure because
  // no reply was awaited.
  Fixture.Command("x 2A");
  EXPECT_EQ(Fixture.Monitor.Options, 0x2Au);
  EXPECT_FALSE(Fixture.Link.Busy());
  Fixture.TimeOut();
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
}

TEST(LinkProtocol, OpeningPorts) {
  TLinkFixture Fixture(false);
  TTandorLink& Link = Fixture.Link;
  TMemoryPort& Port = Fixture.Hosts.Ports.Near;
  EXPECT_EQ(Port.OpenName, "/dev/ttyTEST");
  // Opening the port that is already open reports success.
  EXPECT_TRUE(Link.OpenPort(1, "/dev/ttyTEST"));  // already open
  Port.Unavailable.insert("/dev/ttyGONE");
  // The failed open leaves PortOK false and holds the system's error text, yet the previous port
  // is open again under its old number and name.
  EXPECT_FALSE(Link.OpenPort(2, "/dev/ttyGONE"));
  EXPECT_FALSE(Link.PortOK());
  EXPECT_EQ(Link.PortError(), "No such file or directory");
  // The previous port is open again, but with PortOK false what arrives is ignored.
  EXPECT_TRUE(Port.IsOpen());
  EXPECT_EQ(Link.PortNumber(), 1);
  EXPECT_EQ(Link.PortName(), "/dev/ttyTEST");
  Link.TerminalCommand("t 1000");
  // This reply is ignored while PortOK is false, so the read stays outstanding. Reopening the same
  // port sets PortOK again, and the same reply then completes the read.
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(Link.Busy());
  EXPECT_TRUE(Link.OpenPort(1, "/dev/ttyTEST"));
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x00}));
  EXPECT_FALSE(Link.Busy());
  // Port 0 with an empty name closes the port and returns false.
  EXPECT_FALSE(Link.OpenPort(0, ""));
  EXPECT_FALSE(Port.IsOpen());
  EXPECT_EQ(Link.PortNumber(), 0);
  // Without a port a request goes nowhere, and its time runs out.
  Fixture.TakeWritten();
  // "t" alone reuses the last address, 0x1000. With no port nothing is written, and the timeout
  // then counts the request as unanswered.
  Link.TerminalCommand("t");
  EXPECT_TRUE(Fixture.TakeWritten().empty());
  Fixture.TimeOut();
  EXPECT_EQ(Link.UnansweredRequests(), 1);
}

TEST(LinkProtocol, TracesShowTheBytesOnTheLine) {
  TLinkFixture Fixture(false);
  TTandorLink& Link = Fixture.Link;
  Link.Settings.bShowCommsBytes = true;
  Link.TerminalCommand("t 1000");
  // The txb line shows the frame as written: A7, the length 06, the read command 01, the address
  // 00 10 00 00, the count 10 and the final byte D9.
  EXPECT_EQ(Fixture.Hosts.Trace.Text, "txb: A7 06 01 00 10 00 00 10 D9 \r\n");
  Fixture.Hosts.Trace.Text.clear();
  // Noise comes before the frame. The first two 0xFF bytes don't show, while 41 FF are traced
  // under rxu.
  std::vector<uint8_t> Line{0xFF, 0xFF, 0x41, 0xFF};
  const std::vector<uint8_t> Reply = FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x02, 0xA7, 0x42});
  Line.insert(Line.end(), Reply.begin(), Reply.end());
  Fixture.Receive(Line);
  // The rxb line shows the frame as received, with the data byte A7 as A6 01. The rx line shows
  // only the length and the first five payload bytes, and "..." marks the cut because bShowAll is
  // off.
  EXPECT_EQ(Fixture.Hosts.Trace.Text,
            "rxu: 41 FF\r\n"
            "rxb: A7 08 81 00 10 00 00 02 A6 01 42 7C\r\n"
            "rx: 08 81 00 10 00 00 \r\n"
            "...\r\n");
  Fixture.Hosts.Trace.Text.clear();
  // Show All: every byte, 12 to a line; long frames wrap at 16 bytes sent, 51 received.
  Link.Settings.bShowAll = true;
  Link.TerminalCommand("t 1000");
  Fixture.Hosts.Trace.Text.clear();
  // With bShowAll on, rx prints the length and the payload 12 to a line, so the thirteenth byte,
  // 06, goes on an indented second line.
  Fixture.Receive(FrameOf({0x81, 0x00, 0x10, 0x00, 0x00, 0x06, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Fixture.Hosts.Trace.Text,
            "rxb: A7 0C 81 00 10 00 00 06 01 02 03 04 05 06 48\r\n"
            "rx: 0C 81 00 10 00 00 06 01 02 03 04 05 \r\n"
            "    06 \r\n");
  Fixture.Hosts.Trace.Text.clear();
  std::vector<uint8_t> Long(200, 0x11);
  Link.WriteMem(0x2000, Long, laNothing, laNothing);
  const std::string& Sent = Fixture.Hosts.Trace.Text;
  // 200 data bytes make a payload of 206 (0xCE). Each txb line holds 16 bytes, so the eight frame
  // and header bytes and the first eight data bytes fill the first line.
  EXPECT_TRUE(Sent.starts_with("txb: A7 CE 02 00 20 00 00 C8 11 11 11 11 11 11 11 11 \r\n     11 11"));
  Fixture.Hosts.Trace.Text.clear();
  TPayload Big(0x81);
  for (int k = 0; k < 60; ++k) Big.Add(0x22);
  std::vector<uint8_t> Frame;
  AppendFrame(Big.View(), Frame);
  Fixture.Receive(Frame);
  const std::string& Received = Fixture.Hosts.Trace.Text;
  ASSERT_GE(Received.size(), size_t{160});
  // The 60-byte reply makes a frame longer than 51 bytes, so rxb wraps. An rxb line has no
  // trailing blank, so the line holds "rxb: " (5 characters), 50 bytes at 3 characters each and
  // the last 2 digits, which is 157 characters before the first line break.
  EXPECT_EQ(Received.find("\r\n"), size_t{157});
}

TEST(LinkProtocol, TheEmulatedTargetServesFromTheImageAtTheNextIdleMoment) {
  TLinkFixture Fixture;
  TTandorLink& Link = Fixture.Link;
  Link.Settings.bEmulated = true;
  Fixture.Memory.Value[0x1000] = 0x7E;
  Link.TerminalCommand("t 1000");
  EXPECT_TRUE(Link.Busy());  // the reply's action waits for the idle handler
  EXPECT_EQ(Fixture.TakeTerminal(), "");
  // With bEmulated on, the read is served from Fixture.Memory and not from the port. No bytes are
  // written, no timer runs, and the reply's action runs only in IdleTick.
  Link.IdleTick();
  EXPECT_FALSE(Link.Busy());
  EXPECT_EQ(Fixture.TakeTerminal(), "\r\x1B" "001000 7E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ; ~...............");
  EXPECT_TRUE(Fixture.Hosts.Ports.Near.Written.empty());
  EXPECT_FALSE(Fixture.Hosts.Timer.bRunning);
  // Escape (27) leaves the memory display.
  Fixture.Key(27);
  EXPECT_EQ(Fixture.TakeTerminal(), "\n\x1B");

  // Addresses are taken modulo $10000.
  Fixture.Command("m 1FFFF 5A .");
  EXPECT_EQ(Fixture.Memory.Value[0xFFFF], 0x5A);
  Fixture.Command("?");
  EXPECT_EQ(Fixture.TakeTerminal(), "EMULATED Tandor\r\n\x1B\r\n");
  Fixture.Command("c 12345");
  Fixture.Command("b");
  // The go address for c is 0x12345 taken modulo 0x10000, which is 0x2345; b records 0x0000.
  EXPECT_EQ(Fixture.Machine.ProgramCounters, (std::vector<uint16_t>{0x2345, 0x0000}));

  // u copies upwards byte by byte, so the byte at $1000 fills $1001-$1010; d downwards.
  for (uint32_t k = 0; k < 0x20; ++k) Fixture.Memory.Value[0x1000 + k] = static_cast<uint8_t>(k + 1);
  // Worked numbers: $1000 holds 01 and $1001 holds 02, and so on. Copying upwards one byte at a
  // time from $1000 to $1001 carries the 01 into each next byte, so $1001 through $1010 all become
  // 01 and $1011 keeps 0x12.
  Fixture.Command("u 1000 1001 10");
  for (uint32_t k = 0x1000; k <= 0x1010; ++k) EXPECT_EQ(Fixture.Memory.Value[k], 0x01) << std::hex << k;
  EXPECT_EQ(Fixture.Memory.Value[0x1011], 0x12);
  // $101F holds 0x20. Copying downwards from $101F to $101E carries it through four bytes down to
  // $101B, and $101A keeps 0x1B.
  Fixture.Command("d 101F 101E 4");
  for (uint32_t k = 0x101B; k <= 0x101F; ++k) EXPECT_EQ(Fixture.Memory.Value[k], 0x20) << std::hex << k;
  EXPECT_EQ(Fixture.Memory.Value[0x101A], 0x1B);
  // A huge count stays within one pass over the 64 KB space.
  Fixture.Command("u 0 1 FFFFFFFF");
  EXPECT_EQ(Fixture.Link.FailedRequests(), 0);
}

}  // namespace
}  // namespace quor
