/*
 * Tests PackDosDateTime and UnpackDosDateTime, which hold a local time in 32 bits. The high 16
 * bits are years since 1980 shifted by 9, the month shifted by 5 and the day; the low 16 bits are
 * the hour shifted by 11, the minute shifted by 5 and the seconds halved. Local builds the std::tm
 * through a TFixedClock. The cases cover clamping outside 1980 to 2107, rounding odd seconds down,
 * refusing stamps that are no real date, and the system clock.
 */
#include "editor/document/packed_time.h"

#include <gtest/gtest.h>

#include "editor/document/editor_clock.h"

namespace quor {
namespace {

// Goes through the clock so that the std::tm has the same fields as a real clock would give.
std::tm Local(int Year, int Month, int Day, int Hour, int Minute, int Second) {
  return TFixedClock(Year, Month, Day, Hour, Minute, Second).LocalNow();
}

TEST(PackedTime, DateInTheHighWordTimeInTheLowWord) {
  struct TCase {
    std::tm Time;
    uint32_t Expected;
  };
  // Worked example: 2024-05-17 gives 44*512 + 5*32 + 17 = 22705 in the high word, and 10:30:00
  // gives 10*2048 + 30*32 = 21440 in the low word.
  const TCase Cases[] = {
      // 2024-05-17 10:30:00: date (44 << 9 | 5 << 5 | 17), time (10 << 11 | 30 << 5 | 0)
      {Local(2024, 5, 17, 10, 30, 0), (uint32_t{(44 << 9) | (5 << 5) | 17} << 16) | ((10 << 11) | (30 << 5))},
      {Local(1980, 1, 1, 0, 0, 0), (uint32_t{(1 << 5) | 1} << 16)},
      {Local(2107, 12, 31, 23, 59, 58), (uint32_t{(127 << 9) | (12 << 5) | 31} << 16) | ((23 << 11) | (59 << 5) | 29)},
      // Two-second resolution: odd seconds round down.
      {Local(2000, 2, 29, 12, 0, 59), (uint32_t{(20 << 9) | (2 << 5) | 29} << 16) | ((12 << 11) | 29)},
      {Local(2000, 2, 29, 12, 0, 58), (uint32_t{(20 << 9) | (2 << 5) | 29} << 16) | ((12 << 11) | 29)},
      // Outside the layout's years: clamped to its first and last moments.
      {Local(1970, 6, 1, 8, 0, 0), PackDosDateTime(Local(1980, 1, 1, 0, 0, 0))},
      {Local(2200, 6, 1, 8, 0, 0), PackDosDateTime(Local(2107, 12, 31, 23, 59, 58))},
  };
  for (const auto& [Time, Expected] : Cases) {
    // The message prints the date of the failing case, since the packed value alone is hard to
    // read.
    EXPECT_EQ(PackDosDateTime(Time), Expected) << Time.tm_year + 1900 << "-" << Time.tm_mon + 1 << "-" << Time.tm_mday;
  }
}

TEST(PackedTime, UnpackGivesBackTheEvenSecond) {
  std::tm Back{};
  // 33 seconds are stored as 16 two-second units, so unpacking gives 32.
  ASSERT_TRUE(UnpackDosDateTime(PackDosDateTime(Local(2031, 11, 3, 17, 45, 33)), Back));
  EXPECT_EQ(Back.tm_year + 1900, 2031);
  EXPECT_EQ(Back.tm_mon + 1, 11);
  EXPECT_EQ(Back.tm_mday, 3);
  EXPECT_EQ(Back.tm_hour, 17);
  EXPECT_EQ(Back.tm_min, 45);
  EXPECT_EQ(Back.tm_sec, 32);
}

TEST(PackedTime, StampsThatAreNoRealDateDoNotUnpack) {
  std::tm Back{};
  // A zero stamp fails because month 0 and day 0 are no date. A seconds field of 30 would mean
  // second 60. Year field 45 is 2025, which has no 29 February.
  const uint32_t NotDates[] = {
      0,                                         // no stamp
      (uint32_t{(44 << 9) | (13 << 5) | 1} << 16),  // month 13
      (uint32_t{(44 << 9) | (2 << 5) | 30} << 16),  // 30 February
      (uint32_t{(45 << 9) | (2 << 5) | 29} << 16),  // 29 February 2025
      (uint32_t{(44 << 9) | (1 << 5) | 1} << 16) | (24 << 11),  // hour 24
      (uint32_t{(44 << 9) | (1 << 5) | 1} << 16) | 30,          // second 60
  };
  for (const uint32_t Stamp : NotDates) EXPECT_FALSE(UnpackDosDateTime(Stamp, Back)) << std::hex << Stamp;
  // The same day in 2024, a leap year, unpacks.
  EXPECT_TRUE(UnpackDosDateTime(uint32_t{(44 << 9) | (2 << 5) | 29} << 16, Back));  // 29 February 2024
}

TEST(PackedTime, SystemClockGivesATimeThatPacks) {
  const TSystemClock Clock;
  std::tm Back{};
  // Only checks that a real current time lies inside the packable range and unpacks again.
  EXPECT_TRUE(UnpackDosDateTime(PackDosDateTime(Clock.LocalNow()), Back));
}

}  // namespace
}  // namespace quor
