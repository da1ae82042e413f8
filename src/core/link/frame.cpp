/*
 * Implements the link's framing. AppendFrame serialises a payload with escaping and a checksum.
 * TFrameReceiver reassembles frames one byte at a time and checks their sums.
 */
#include "link/frame.h"

namespace quor {

uint32_t ReadNumber32(std::span<const uint8_t> Bytes, size_t Offset) {
  uint32_t Value = 0;
  // Reads four bytes little-endian, for example bytes 01 02 03 04 give 0x04030201.
  for (size_t k = 0; k < 4 && Offset + k < Bytes.size(); ++k) Value |= uint32_t{Bytes[Offset + k]} << (8 * k);
  return Value;
}

uint8_t FrameChecksum(std::span<const uint8_t> Payload) {
  uint8_t Sum = 0;
  for (const uint8_t Byte : Payload) Sum = static_cast<uint8_t>(Sum + Byte);
  // For the payload 02 10 20 the sum is 0x32, so the checksum is 0xCE and the total wraps to 0.
  return static_cast<uint8_t>(-Sum);
}

void AppendFrame(std::span<const uint8_t> Payload, std::vector<uint8_t>& Frame) {
  // The checksum byte is escaped as well, since it can equal either special byte.
  const auto AddEscaped = [&Frame](uint8_t Byte) {
    if (Byte == FrameEscape || Byte == FrameStart) {
      Frame.push_back(FrameEscape);
      Frame.push_back(Byte == FrameEscape ? 0x00 : 0x01);
    } else {
      Frame.push_back(Byte);
    }
  };
  Frame.push_back(FrameStart);
  for (const uint8_t Byte : Payload) AddEscaped(Byte);
  AddEscaped(FrameChecksum(Payload));
}

TFrameReceiver::TEvent TFrameReceiver::Take(uint8_t Byte) {
  // A start byte resets the receiver even in the middle of a frame.
  if (Byte == FrameStart) {
    State = rsLength;
    Sum = 0;
    bEscape = false;
    nBytes = 0;
    return feFrameStart;
  }
  if (Byte == FrameEscape) {
    bEscape = true;
    return State == rsIdle ? feEscape : feFrameByte;
  }
  if (State == rsIdle) return feOutside;
  // After an escape, 0x00 and 0x01 become the special bytes and any other byte passes through
  // unchanged.
  if (bEscape) {
    if (Byte == 0x00) Byte = FrameEscape;
    else if (Byte == 0x01) Byte = FrameStart;
    bEscape = false;
  }
  Sum = static_cast<uint8_t>(Sum + Byte);
  switch (State) {
    case rsLength:
      Bytes[0] = Byte;
      nBytes = 1;
      nExpected = Byte;
      // A length of 0 skips straight to the checksum.
      State = nExpected == 0 ? rsChecksum : rsData;
      return feFrameByte;
    case rsData:
      Bytes[nBytes++] = Byte;
      // Bytes[0] holds the length, so a length of 2 ends the data when nBytes reaches 3.
      if (nBytes == nExpected + 1) State = rsChecksum;
      return feFrameByte;
    case rsChecksum:
    case rsIdle: break;
  }
  State = rsIdle;
  return Sum == 0 ? fePacket : feDropped;
}

}  // namespace quor
