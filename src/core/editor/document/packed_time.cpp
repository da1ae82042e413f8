/*
 * Converts local broken-down times to and from the 32-bit packed stamp. Packing clamps years
 * outside the range the layout holds, and unpacking rejects impossible fields. Pack does the
 * shifting, while IsLeapYear and DaysInMonth check day numbers on the way back.
 */
#include "editor/document/packed_time.h"

#include "common/local_time.h"

namespace quor {
namespace {

constexpr int FirstYear = 1980;
// The year field has 7 bits, so offsets run from 0 to 127, which gives 1980 to 2107.
constexpr int LastYear = FirstYear + 127;

constexpr bool IsLeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

constexpr int DaysInMonth(int Year, int Month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

constexpr uint32_t Pack(int Year, int Month, int Day, int Hour, int Minute, int Second) {
  const auto Date = static_cast<uint32_t>(((Year - FirstYear) << 9) | (Month << 5) | Day);
  // Seconds are halved, so odd seconds round down. For example, 13:45:31 packs as
  // (13<<11)|(45<<5)|15 = 28079 and unpacks as 13:45:30.
  const auto Time = static_cast<uint32_t>((Hour << 11) | (Minute << 5) | (Second / 2));
  return (Date << 16) | Time;
}

}  // namespace

uint32_t PackDosDateTime(const std::tm& Local) {
  const int Year = Local.tm_year + 1900;
  if (Year < FirstYear) return Pack(FirstYear, 1, 1, 0, 0, 0);
  // 58 is the largest even second, the last one the halved field can show.
  if (Year > LastYear) return Pack(LastYear, 12, 31, 23, 59, 58);
  // A leap second (tm_sec 60) stays within the minute.
  const int Second = Local.tm_sec > 59 ? 59 : Local.tm_sec;
  return Pack(Year, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Second);
}

bool UnpackDosDateTime(uint32_t Stamp, std::tm& Local) {
  const uint32_t Date = Stamp >> 16;
  const uint32_t Time = Stamp & 0xFFFF;
  const int Year = static_cast<int>(Date >> 9) + FirstYear;
  const int Month = static_cast<int>((Date >> 5) & 15);
  const int Day = static_cast<int>(Date & 31);
  const int Hour = static_cast<int>(Time >> 11);
  const int Minute = static_cast<int>((Time >> 5) & 63);
  // The 5-bit field can hold up to 31, which would read as 62 seconds; the check below rejects
  // that.
  const int Second = static_cast<int>(Time & 31) * 2;
  // A stamp of 0 has month 0, so it fails here. Day 29 of February passes only in leap years.
  if (Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month)) return false;
  if (Hour > 23 || Minute > 59 || Second > 59) return false;
  Local = MakeLocalTime(Year, Month, Day, Hour, Minute, Second);
  return true;
}

}  // namespace quor
