/*
 * Connects two in-memory ports through their peer pointers and moves written bytes only when
 * Deliver is called. The manual timer fires only inside Advance.
 */
#include "link/headless_link_hosts.h"

namespace quor {

bool TMemoryPort::Open(const std::string& Name, std::string& Error) {
  if (Unavailable.contains(Name)) {
    Error = "No such file or directory";
    return false;
  }
  bOpen = true;
  OpenName = Name;
  return true;
}

void TMemoryPort::Write(std::span<const uint8_t> Bytes) {
  Written.insert(Written.end(), Bytes.begin(), Bytes.end());
  // The bytes are queued whether or not either end is open; Deliver checks openness only on the
  // receiving side.
  Peer->Inbox.insert(Peer->Inbox.end(), Bytes.begin(), Bytes.end());
}

TMemoryPortPair::TMemoryPortPair() {
  Near.Peer = &Far;
  Far.Peer = &Near;
}

void TMemoryPortPair::Deliver() {
  std::vector<uint8_t> Bytes;
  // Repeats passes until a pass moves nothing, so replies written during callbacks are delivered
  // too.
  for (bool bMoved = true; bMoved;) {
    bMoved = false;
    for (TMemoryPort* End : {&Near, &Far}) {
      if (End->Inbox.empty()) continue;
      // The inbox is taken out before the callback runs, so bytes written during the callback wait
      // for the next pass instead of being lost. A closed end's bytes are discarded.
      Bytes.swap(End->Inbox);
      End->Inbox.clear();
      bMoved = true;
      if (End->bOpen && End->OnReceive) End->OnReceive(Bytes);
      Bytes.clear();
    }
  }
}

void TManualTimer::Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) {
  Left = Interval;
  Expired = std::move(OnExpired);
  bRunning = true;
  ++nStarts;
}

void TManualTimer::Advance(std::chrono::milliseconds Time) {
  if (!bRunning) return;
  if (Time < Left) {
    Left -= Time;
    return;
  }
  // With Start(100 ms), Advance(60) leaves 40 and Advance(40) fires. Running is cleared first, so
  // the callback may restart the timer.
  bRunning = false;
  Expired();
}

}  // namespace quor
