#pragma once
// Where an assembly takes its wall-clock time (the timestr symbol: "hh:mm am/pm ddd
// d/mmm/yyyy") and its random seed from. The workspace owns the sources; the defaults read
// the system clock and the system's random device, and fixed ones make an assembly
// reproducible.
#include <cstdint>
#include <ctime>
#include <string>

namespace quor {

std::string FormatAssemblyTime(const std::tm& Time);

class TWallClock {
 public:
  virtual ~TWallClock() = default;
  virtual std::tm LocalTime() const = 0;
};

class TSeedSource {
 public:
  virtual ~TSeedSource() = default;
  virtual uint32_t NewSeed() = 0;
};

class TSystemWallClock final : public TWallClock {
 public:
  std::tm LocalTime() const override;
};

class TRandomDeviceSeeds final : public TSeedSource {
 public:
  uint32_t NewSeed() override;
};

class TFixedWallClock final : public TWallClock {
 public:
  explicit TFixedWallClock(const std::tm& Time) : Time(Time) {}
  std::tm LocalTime() const override { return Time; }

 private:
  std::tm Time;
};

class TFixedSeed final : public TSeedSource {
 public:
  explicit TFixedSeed(uint32_t Seed) : Seed(Seed) {}
  uint32_t NewSeed() override { return Seed; }

 private:
  uint32_t Seed;
};

}  // namespace quor
