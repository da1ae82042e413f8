#pragma once
// A target board's monitor as the link expects it: 64 KB of memory, every request answered
// with its reply packet. Chosen replies can be left out or sent with a bad checksum, to
// show how the link recovers. The test target program serves it on a pseudo-terminal; the
// link's tests run it in-process on the other end of a memory port pair.
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "link/frame.h"

namespace quor::test {

struct TMonitorFaults {
  std::set<int32_t> Dropped;    // numbers of the replies (from 1) that are not sent
  std::set<int32_t> Corrupted;  // numbers of the replies sent with a wrong checksum
};

class TTandorMonitor {
 public:
  static constexpr uint32_t MemorySize = 0x10000;
  // The identification, sent as two text packets (the second ends with the 0 byte).
  static constexpr std::string_view IdentityStart = "Tandor test target";
  static constexpr std::string_view IdentityEnd = " 64K\r";

  // Send writes a reply's frame to the line.
  explicit TTandorMonitor(std::function<void(std::span<const uint8_t>)> Send) : Send(std::move(Send)) {}

  // What arrived from the line.
  void Receive(std::span<const uint8_t> Bytes);

  std::vector<uint8_t> Memory = std::vector<uint8_t>(MemorySize, 0);
  TMonitorFaults Faults;
  int32_t nRequests = 0;
  int32_t nReplies = 0;  // replies due, including those left out
  uint32_t Options = 0;  // the last SetOptions value
  uint32_t GoAddress = 0;

 private:
  void Serve(std::span<const uint8_t> Payload);
  void Reply(const TPayload& Payload);

  std::function<void(std::span<const uint8_t>)> Send;
  TFrameReceiver Receiver;
  std::vector<uint8_t> Frame;
};

}  // namespace quor::test
