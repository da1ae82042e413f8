/*
 * Returns either the current time or the given calendar fields as a broken-down std::tm, using
 * each platform's reentrant localtime variant.
 */
#include "common/local_time.h"

namespace quor {

std::tm CurrentLocalTime() {
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
#ifdef _WIN32
  localtime_s(&Local, &Now);
#else
  localtime_r(&Now, &Local);
#endif
  return Local;
}

std::tm MakeLocalTime(int Year, int Month, int Day, int Hour, int Minute, int Second) {
  std::tm Local{};
  Local.tm_year = Year - 1900;
  Local.tm_mon = Month - 1;
  Local.tm_mday = Day;
  Local.tm_hour = Hour;
  Local.tm_min = Minute;
  Local.tm_sec = Second;
  // -1 leaves mktime to decide whether daylight saving applies.
  Local.tm_isdst = -1;
  return Local;
}

}  // namespace quor
