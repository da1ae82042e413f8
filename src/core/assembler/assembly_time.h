#pragma once
// The assembly's start time as sources see it in timestr: "hh:mm am/pm ddd d/mmm/yyyy".
#include <ctime>
#include <string>

namespace quor {

std::string FormatAssemblyTime(const std::tm& Time);
std::string CurrentAssemblyTime();

}  // namespace quor
