#pragma once
// The local time, broken down, on every platform.
#include <ctime>

namespace quor {

std::tm CurrentLocalTime();

// A broken-down local time of the calendar fields given (months 1-12), daylight saving
// left for the library to decide.
std::tm MakeLocalTime(int Year, int Month, int Day, int Hour, int Minute, int Second);

}  // namespace quor
