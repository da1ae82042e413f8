#pragma once
// The two period timers that memory marks start and stop, measured on the total cycle
// counter.
#include <cstdint>

namespace quor {

struct TPeriodTimer {
  uint64_t Start = 0;
  bool bOpen = false;
  int64_t LastPeriod = -1;  // -1: no period measured yet
  int64_t ShortestPeriod = -1;
  int64_t LongestPeriod = -1;

  void MarkStart(uint64_t Counter);
  void MarkStop(uint64_t Counter);
};

// The timer bits of a cell's Marks.
enum TTimerMark : uint8_t {
  tmTimer1Start = 0x10,
  tmTimer1Stop = 0x20,
  tmTimer2Start = 0x40,
  tmTimer2Stop = 0x80,
};

struct TPeriodTimers {
  TPeriodTimer Timer1;
  TPeriodTimer Timer2;
  int64_t Timer1To2 = -1;  // timer 2's last start minus timer 1's start

  // Applies the timer bits of Marks in the order start 1, start 2, stop 1, stop 2.
  void Apply(uint8_t Marks, uint64_t Counter);
};

}  // namespace quor
