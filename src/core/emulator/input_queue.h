#pragma once
// The console input queue of an engine: a 65,536-byte ring with a 16-bit head (next free
// slot) and tail (next character to read). Indices wrap, and a full ring overwrites: the
// 65,536th unread key makes the queue look empty again, as the device does.
#include <array>
#include <cstdint>

namespace quor {

class TInputQueue {
 public:
  bool Empty() const { return Head == Tail; }
  // Characters waiting (modulo 65,536).
  uint16_t Count() const { return static_cast<uint16_t>(Head - Tail); }
  void Push(uint8_t Ch) { Buffer[Head++] = Ch; }
  uint8_t Pop() { return Buffer[Tail++]; }
  void Clear() { Head = Tail = 0; }

 private:
  std::array<uint8_t, 65536> Buffer{};
  uint16_t Head = 0;
  uint16_t Tail = 0;
};

}  // namespace quor
