#pragma once
// Time stamps of lines and documents in the packed file date-time layout that the formatted
// file stores: the date in the high 16 bits (years since 1980 in bits 9-15, month in 5-8, day
// in 0-4) and the time in the low 16 bits (hours in 11-15, minutes in 5-10, seconds halved in
// 0-4), so a stamp has a resolution of 2 seconds.
#include <cstdint>
#include <ctime>

namespace quor {

// Packs a local broken-down time. Times before 1980 pack as the first moment of 1980 and
// times after 2107 as the last stamp of 2107, the range the layout can hold.
uint32_t PackDosDateTime(const std::tm& Local);

// Unpacks a stamp into Local (tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec). False when
// the fields do not form a real date and time (0 is not one), so the display shows its
// placeholder instead.
bool UnpackDosDateTime(uint32_t Stamp, std::tm& Local);

}  // namespace quor
