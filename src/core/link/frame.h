#pragma once
// The link's frames, both directions: the start byte $A7, then the payload (its first byte
// the number of payload bytes after it), then a checksum that makes the 8-bit sum of the
// payload and the checksum 0. Payload and checksum are escaped: $A6 goes as $A6 $00 and $A7
// as $A6 $01. The receiver takes one byte at a time, as the serial port delivers them.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quor {

inline constexpr uint8_t FrameStart = 0xA7;
inline constexpr uint8_t FrameEscape = 0xA6;
// The length byte and at most 255 bytes after it.
inline constexpr size_t MaxPayload = 256;

// A payload being built: the length byte is kept up to date as bytes are added; bytes
// beyond MaxPayload are dropped (callers size their requests to fit).
class TPayload {
 public:
  TPayload() { Bytes[0] = 0; }
  explicit TPayload(uint8_t Code) : TPayload() { Add(Code); }

  void Add(uint8_t Byte) {
    if (nBytes == MaxPayload) return;
    Bytes[nBytes++] = Byte;
    Bytes[0] = static_cast<uint8_t>(nBytes - 1);
  }
  // Little-endian, as every number of the protocol.
  void Add32(uint32_t Value) {
    for (int Shift = 0; Shift < 32; Shift += 8) Add(static_cast<uint8_t>(Value >> Shift));
  }
  void Add(std::span<const uint8_t> Data) {
    for (const uint8_t Byte : Data) Add(Byte);
  }
  std::span<const uint8_t> View() const { return {Bytes.data(), nBytes}; }

 private:
  std::array<uint8_t, MaxPayload> Bytes;
  size_t nBytes = 1;
};

// The little-endian 32-bit number at Offset (missing bytes read as 0).
uint32_t ReadNumber32(std::span<const uint8_t> Bytes, size_t Offset);

// The checksum byte for Payload: 256 - sum, modulo 256.
uint8_t FrameChecksum(std::span<const uint8_t> Payload);

// Appends the frame of Payload to Frame.
void AppendFrame(std::span<const uint8_t> Payload, std::vector<uint8_t>& Frame);

class TFrameReceiver {
 public:
  // What one byte was.
  enum TEvent : uint8_t {
    feOutside,     // a byte outside any frame
    feEscape,      // the escape byte outside a frame: it only sets the escape flag
    feFrameStart,  // the start byte: a new frame (any unfinished one is abandoned)
    feFrameByte,   // a byte inside a frame
    fePacket,      // the checksum byte of a frame whose sum is 0: Payload() holds the packet
    feDropped,     // the checksum byte of a frame whose sum is not 0
  };

  TEvent Take(uint8_t Byte);
  // The last packet, its length byte first.
  std::span<const uint8_t> Payload() const { return {Bytes.data(), nBytes}; }
  bool InFrame() const { return State != rsIdle; }

 private:
  enum TState : uint8_t { rsIdle, rsLength, rsData, rsChecksum };

  std::array<uint8_t, MaxPayload> Bytes{};
  size_t nBytes = 0;
  size_t nExpected = 0;
  TState State = rsIdle;
  uint8_t Sum = 0;
  bool bEscape = false;
};

}  // namespace quor
