#pragma once
// Headless versions of the link's hosts, for the command line, tests, benchmarks and fuzz
// targets: two ports joined like the ends of a cable (what one writes, the other receives
// when the owner delivers it), a timer driven by hand, consoles that keep their text, and
// a shell that records the progress and the source-page requests.
#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "link/link_hosts.h"

namespace quor {

class TMemoryPortPair;

class TMemoryPort final : public TBytePort {
 public:
  bool Open(const std::string& Name, std::string& Error) override;
  void Close() override { bOpen = false; }
  bool IsOpen() const override { return bOpen; }
  void Write(std::span<const uint8_t> Bytes) override;

  std::set<std::string> Unavailable;  // names that cannot be opened
  std::string OpenName;               // the name of the last successful open
  std::vector<uint8_t> Written;       // every byte written, in order
  // Receives what the other end wrote, at TMemoryPortPair::Deliver.
  std::function<void(std::span<const uint8_t>)> OnReceive;

 private:
  friend class TMemoryPortPair;
  TMemoryPort* Peer = nullptr;
  std::vector<uint8_t> Inbox;
  bool bOpen = false;
};

class TMemoryPortPair {
 public:
  TMemoryPortPair();
  TMemoryPortPair(const TMemoryPortPair&) = delete;
  TMemoryPortPair& operator=(const TMemoryPortPair&) = delete;

  // Hands each end what the other wrote, until neither has anything waiting (what a
  // receiver writes in answer is delivered too). A closed end receives nothing.
  void Deliver();

  TMemoryPort Near;
  TMemoryPort Far;
};

// A one-shot timer whose time passes only when Advance is called.
class TManualTimer final : public TOneShotTimer {
 public:
  void Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) override;
  void Stop() override { bRunning = false; }
  // Time passes; an expiry that falls within it runs.
  void Advance(std::chrono::milliseconds Time);

  bool bRunning = false;
  int32_t nStarts = 0;

 private:
  std::chrono::milliseconds Left{0};
  std::function<void()> Expired;
};

class TTextConsole final : public TLinkConsole {
 public:
  void Write(std::string_view More) override { Text.append(More); }
  std::string Text;
};

class TRecordingLinkShell final : public TLinkShell {
 public:
  void ShowProgress(uint32_t Done, uint32_t Total) override { Progress.emplace_back(Done, Total); }
  void ShowSourcePage() override { ++nSourcePageRequests; }

  std::vector<std::pair<uint32_t, uint32_t>> Progress;
  int32_t nSourcePageRequests = 0;
};

// One of each, for a link without a window.
struct THeadlessLinkHosts {
  TMemoryPortPair Ports;
  TManualTimer Timer;
  TTextConsole Terminal;
  TTextConsole Trace;
  TRecordingLinkShell Shell;

  TLinkHosts Hosts() { return TLinkHosts{Ports.Near, Timer, Terminal, Trace, Shell}; }
};

}  // namespace quor
