/*
 * TDeadlineTimer holds at most one deadline and its callback. RunLinkUntilIdle repeats while the
 * link is busy: it polls the port with the timer's time left as the timeout, passes any received
 * bytes to the link, and then runs the timer's expiry if it is due. An emulated link is only
 * ticked and never touches the port or the timer.
 */
#include "link_runner.h"

#include <poll.h>

#include <array>

namespace quor::cli {

void TDeadlineTimer::Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) {
  Deadline = std::chrono::steady_clock::now() + Interval;
  Expired = std::move(OnExpired);
}

int TDeadlineTimer::MillisecondsLeft() const {
  if (!Deadline) return -1;
  // Rounding up means that, for example, 0.3 ms left waits 1 ms rather than 0, so poll does not
  // wake before the deadline.
  const auto Left = std::chrono::ceil<std::chrono::milliseconds>(*Deadline - std::chrono::steady_clock::now());
  return Left.count() > 0 ? static_cast<int>(Left.count()) : 0;
}

void TDeadlineTimer::RunIfDue() {
  if (!Deadline || std::chrono::steady_clock::now() < *Deadline) return;
  // Cleared before the callback runs, so the callback may Start the timer again without having
  // that undone.
  Deadline.reset();
  Expired();
}

void RunLinkUntilIdle(TTandorLink& Link, TSerialPort& Port, TDeadlineTimer& Timer) {
  std::array<uint8_t, 4096> Buffer;
  while (Link.Busy()) {
    if (Link.Settings.bEmulated) {
      Link.IdleTick();
      continue;
    }
    const int Wait = Timer.MillisecondsLeft();
    // With no timer running, the poll would wait forever for a reply that nothing is still
    // expecting.
    if (Wait < 0) return;  // nothing can answer any more
    pollfd Ready{Port.Descriptor(), POLLIN, 0};
    if (poll(&Ready, 1, Wait) > 0) {
      if (const size_t n = Port.ReadAvailable(Buffer)) Link.OnReceivedBytes(std::span(Buffer).first(n));
      // A line whose other end has gone: only the timer can end the wait.
      else if (Ready.revents & (POLLHUP | POLLERR | POLLNVAL)) poll(nullptr, 0, Wait);
    }
    Timer.RunIfDue();
  }
}

}  // namespace quor::cli
