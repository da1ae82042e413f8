/*
 * Measures cycle periods between memory marks: a start opens a timer, a stop closes it, and the
 * timer keeps its last, shortest and longest period, while Timer1To2 records how far timer 2's
 * start comes after timer 1's.
 */
#include "emulator/period_timer.h"

namespace quor {

void TPeriodTimer::MarkStart(uint64_t Counter) {
  MarkStop(Counter);  // a second start closes the open period first
  Start = Counter;
  bOpen = true;
}

void TPeriodTimer::MarkStop(uint64_t Counter) {
  if (!bOpen) return;
  const int64_t Period = static_cast<int64_t>(Counter - Start);
  // The first period seeds both extremes: a start at 100 and a stop at 350 set shortest and
  // longest to 250.
  if (LastPeriod < 0) {
    ShortestPeriod = LongestPeriod = Period;
  } else {
    if (Period < ShortestPeriod) ShortestPeriod = Period;
    if (Period > LongestPeriod) LongestPeriod = Period;
  }
  LastPeriod = Period;
  bOpen = false;
}

void TPeriodTimers::Apply(uint8_t Marks, uint64_t Counter) {
  if (Marks & tmTimer1Start) Timer1.MarkStart(Counter);
  if (Marks & tmTimer2Start) {
    Timer2.MarkStart(Counter);
    Timer1To2 = static_cast<int64_t>(Counter - Timer1.Start);
  }
  if (Marks & tmTimer1Stop) Timer1.MarkStop(Counter);
  if (Marks & tmTimer2Stop) Timer2.MarkStop(Counter);
}

}  // namespace quor
