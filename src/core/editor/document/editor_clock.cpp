/*
 * The system clock reads the current broken-down local time from CurrentLocalTime.
 */
#include "editor/document/editor_clock.h"

#include "common/local_time.h"

namespace quor {

std::tm TSystemClock::LocalNow() const { return CurrentLocalTime(); }

}  // namespace quor
