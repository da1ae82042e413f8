#pragma once
// The stack machine's evaluation stack: 999 slots of 32-bit values. Slot 0 holds 0 below the
// first value, so an empty program yields 0. Reading below the bottom gives 0 and never
// leaves the slots; a push that fills the last slot reports it.
#include <array>
#include <cstdint>

namespace quor {

class TEvaluationStack {
 public:
  static constexpr int SlotCount = 999;

  TEvaluationStack() { Reset(); }

  void Reset() {
    Slots[0] = 0;
    Count = 1;
  }
  int32_t Pop() { return Count > 0 ? Slots[--Count] : 0; }
  // False when the stack is now full (or was already, and the value was not stored).
  bool Push(int32_t Value) {
    if (Count >= SlotCount) return false;
    Slots[Count++] = Value;
    return Count < SlotCount;
  }
  int32_t Top() const { return Below(0); }
  // The entry Depth places below the top (0: the top); 0 when there is none.
  int32_t Below(int Depth) const { return (Depth >= 0 && Depth < Count) ? Slots[Count - 1 - Depth] : 0; }
  // Removes n entries, or all there are.
  void Drop(int n) { Count = n < Count ? Count - n : 0; }

 private:
  // Left uninitialised: a stack is made for every run of a program, and only slots below
  // Count are ever read.
  std::array<int32_t, SlotCount> Slots;
  int Count = 1;
};

}  // namespace quor
