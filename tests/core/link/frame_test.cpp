// Frames both ways: the escapes, the checksum, and the receiver taking one byte at a time.
#include "link/frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "link_fixture.h"

namespace quor {
namespace {

using test::FrameOf;

std::vector<uint8_t> Framed(std::span<const uint8_t> Payload) {
  std::vector<uint8_t> Frame;
  AppendFrame(Payload, Frame);
  return Frame;
}

// Every byte through a receiver; the payloads of the valid packets.
std::vector<std::vector<uint8_t>> ReceiveAll(std::span<const uint8_t> Bytes) {
  TFrameReceiver Receiver;
  std::vector<std::vector<uint8_t>> Packets;
  for (const uint8_t Byte : Bytes) {
    if (Receiver.Take(Byte) == TFrameReceiver::fePacket) {
      Packets.emplace_back(Receiver.Payload().begin(), Receiver.Payload().end());
    }
  }
  return Packets;
}

TEST(Frame, WriteMemOfA7To1234) {
  // The payload bytes sum to 247, so the checksum is 9.
  EXPECT_EQ(FrameOf({0x02, 0x34, 0x12, 0x00, 0x00, 0x01, 0xA7}),
            (std::vector<uint8_t>{0xA7, 0x07, 0x02, 0x34, 0x12, 0x00, 0x00, 0x01, 0xA6, 0x01, 0x09}));
}

TEST(Frame, EscapesInEveryPositionSurviveTheRoundTrip) {
  struct TCase {
    std::vector<uint8_t> Payload;
    std::vector<uint8_t> Frame;
  };
  const TCase Cases[] = {
      {{0x00}, {0xA7, 0x00, 0x00}},
      // first, middle and last data bytes
      {{0x03, 0xA6, 0x10, 0x20}, {0xA7, 0x03, 0xA6, 0x00, 0x10, 0x20, 0x27}},
      {{0x03, 0x10, 0xA7, 0x20}, {0xA7, 0x03, 0x10, 0xA6, 0x01, 0x20, 0x26}},
      {{0x03, 0x10, 0x20, 0xA6}, {0xA7, 0x03, 0x10, 0x20, 0xA6, 0x00, 0x27}},
      // checksums that need escaping: 256 - $5A = $A6, 256 - $59 = $A7
      {{0x01, 0x59}, {0xA7, 0x01, 0x59, 0xA6, 0x00}},
      {{0x01, 0x58}, {0xA7, 0x01, 0x58, 0xA6, 0x01}},
      // both escapes in a row
      {{0x02, 0xA7, 0xA6}, {0xA7, 0x02, 0xA6, 0x01, 0xA6, 0x00, 0xB1}},
  };
  for (const TCase& Case : Cases) {
    const std::vector<uint8_t> Frame = Framed(Case.Payload);
    EXPECT_EQ(Frame, Case.Frame) << testing::PrintToString(Case.Payload);
    EXPECT_EQ(ReceiveAll(Frame), std::vector<std::vector<uint8_t>>{Case.Payload});
  }
  // A length byte that is an escape: 166 data bytes after it.
  std::vector<uint8_t> Long(0xA7, 0xA6);
  Long[0] = 0xA6;
  EXPECT_EQ(ReceiveAll(Framed(Long)), std::vector<std::vector<uint8_t>>{Long});
}

TEST(Frame, EveryByteValueInEveryPositionComesBack) {
  std::vector<uint8_t> Stream;
  std::vector<std::vector<uint8_t>> Sent;
  for (int Value = 0; Value < 256; ++Value) {
    std::vector<uint8_t> Payload{0x03, static_cast<uint8_t>(Value), static_cast<uint8_t>(255 - Value),
                                 static_cast<uint8_t>(Value ^ 0x5A)};
    AppendFrame(Payload, Stream);
    Sent.push_back(std::move(Payload));
  }
  EXPECT_EQ(ReceiveAll(Stream), Sent);
}

TEST(Frame, ReceiverReportsEachByte) {
  TFrameReceiver Receiver;
  const std::vector<uint8_t> Frame = FrameOf({0x83, 0x00, 0x10, 0x00, 0x00});
  std::vector<TFrameReceiver::TEvent> Events;
  for (const uint8_t Byte : std::vector<uint8_t>{0x41, 0xA6}) Events.push_back(Receiver.Take(Byte));
  for (const uint8_t Byte : Frame) Events.push_back(Receiver.Take(Byte));
  using R = TFrameReceiver;
  EXPECT_EQ(Events, (std::vector<R::TEvent>{R::feOutside, R::feEscape, R::feFrameStart, R::feFrameByte, R::feFrameByte,
                                            R::feFrameByte, R::feFrameByte, R::feFrameByte, R::feFrameByte,
                                            R::fePacket}));
  EXPECT_FALSE(Receiver.InFrame());
}

TEST(Frame, BadChecksumsAndCutFramesGiveNoPacket) {
  std::vector<uint8_t> Bad = FrameOf({0x82, 0x00, 0x10, 0x00, 0x00, 0x01});
  Bad.back() ^= 0x01;
  EXPECT_TRUE(ReceiveAll(Bad).empty());
  // A start byte inside a frame abandons it; the new frame counts.
  std::vector<uint8_t> Cut = FrameOf({0x81, 0x00, 0x10});
  Cut.resize(3);
  const std::vector<uint8_t> Good = FrameOf({0x83, 0x00, 0x20, 0x00, 0x00});
  Cut.insert(Cut.end(), Good.begin(), Good.end());
  EXPECT_EQ(ReceiveAll(Cut), (std::vector<std::vector<uint8_t>>{{0x05, 0x83, 0x00, 0x20, 0x00, 0x00}}));
  // An empty payload (length 0) is a packet of its own.
  EXPECT_EQ(ReceiveAll(std::vector<uint8_t>{0xA7, 0x00, 0x00}), (std::vector<std::vector<uint8_t>>{{0x00}}));
}

}  // namespace
}  // namespace quor
