/*
 * Formats a broken-down local time as the assembly's time text, and supplies the default clock and
 * seed sources, which read the system local time and the system random device.
 */
#include "assembler/assembly_time.h"

#include <cstdio>
#include <random>

#include "common/local_time.h"

namespace quor {

std::string FormatAssemblyTime(const std::tm& Time) {
  static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Hours 0 and 12 both show as 12, so 00:05 becomes 12:05 am and 13:05 becomes 01:05 pm.
  const int Hour12 = Time.tm_hour % 12 == 0 ? 12 : Time.tm_hour % 12;
  char Text[64];
  std::snprintf(Text, sizeof Text, "%02d:%02d %s %s %d/%s/%d", Hour12, Time.tm_min,
                Time.tm_hour < 12 ? "am" : "pm", Days[Time.tm_wday % 7], Time.tm_mday,
                Months[Time.tm_mon % 12], Time.tm_year + 1900);
  return Text;
}

std::tm TSystemWallClock::LocalTime() const { return CurrentLocalTime(); }

uint32_t TRandomDeviceSeeds::NewSeed() { return std::random_device{}(); }

}  // namespace quor
