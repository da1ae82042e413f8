#pragma once
// Where an editor learns the time for its stamps: the local wall-clock time, broken down.
// The desktop program and the command line use the system clock; tests use a fixed one.
#include <ctime>

#include "common/local_time.h"

namespace quor {

class TClock {
 public:
  virtual std::tm LocalNow() const = 0;

 protected:
  ~TClock() = default;
};

class TSystemClock final : public TClock {
 public:
  std::tm LocalNow() const override;
};

// A clock that shows whatever time it was last given.
class TFixedClock final : public TClock {
 public:
  TFixedClock(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    Set(Year, Month, Day, Hour, Minute, Second);
  }
  void Set(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    Now = MakeLocalTime(Year, Month, Day, Hour, Minute, Second);
  }
  std::tm LocalNow() const override { return Now; }

  std::tm Now{};
};

}  // namespace quor
