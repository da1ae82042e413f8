#pragma once
// The event loop of the link without a window: the serial port's received bytes, the reply
// timer and the emulated target's idle handler, run until the link has nothing outstanding.
#include <chrono>
#include <functional>
#include <optional>

#include "link/tandor_link.h"
#include "serial_port.h"

namespace quor::cli {

// A one-shot timer on the steady clock; the loop runs its expiry when the time has come.
class TDeadlineTimer final : public TOneShotTimer {
 public:
  void Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) override;
  void Stop() override { Deadline.reset(); }

  // Milliseconds until the expiry (0 when due), or -1 when the timer is not running.
  int MillisecondsLeft() const;
  // Runs the expiry when it is due.
  void RunIfDue();

 private:
  std::optional<std::chrono::steady_clock::time_point> Deadline;
  std::function<void()> Expired;
};

// Runs the link's events until it is no longer busy.
void RunLinkUntilIdle(TTandorLink& Link, TSerialPort& Port, TDeadlineTimer& Timer);

}  // namespace quor::cli
