#pragma once
// A link connected to headless hosts: the near end of a memory port pair is its serial
// port, and the far end either serves an in-process target monitor or is left to the test,
// which then plays the target itself.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "image/memory_image.h"
#include "link/frame.h"
#include "link/headless_link_hosts.h"
#include "link/tandor_link.h"
#include "tandor_monitor.h"

namespace quor::test {

class TRecordingLinkMachine final : public TLinkMachine {
 public:
  void SetProgramCounter(uint16_t Address) override { ProgramCounters.push_back(Address); }
  std::vector<uint16_t> ProgramCounters;
};

// The frame of a payload given as its bytes after the length byte.
inline std::vector<uint8_t> FrameOf(std::initializer_list<uint8_t> Body) {
  TPayload Payload;
  for (const uint8_t Byte : Body) Payload.Add(Byte);
  std::vector<uint8_t> Frame;
  AppendFrame(Payload.View(), Frame);
  return Frame;
}

class TLinkFixture {
 public:
  // With bMonitor the far end is served by Monitor; otherwise the test answers by hand.
  explicit TLinkFixture(bool bMonitor = true) {
    Link.Connect(Hosts.Hosts());
    std::string Error;
    Hosts.Ports.Far.Open("target", Error);
    Hosts.Ports.Near.OnReceive = [this](std::span<const uint8_t> Bytes) { Link.OnReceivedBytes(Bytes); };
    if (bMonitor) Hosts.Ports.Far.OnReceive = [this](std::span<const uint8_t> Bytes) { Monitor.Receive(Bytes); };
    EXPECT_TRUE(Link.OpenPort(1, "/dev/ttyTEST"));
  }

  // Both ends exchange what they wrote until nothing is left; only the timer can go on.
  void Settle() {
    Hosts.Ports.Deliver();
    while (Link.Settings.bEmulated && Link.Busy()) Link.IdleTick();
  }
  void Command(std::string_view Line) {
    Link.TerminalCommand(Line);
    Settle();
  }
  void Key(uint8_t Code) {
    EXPECT_TRUE(Link.TerminalKey(Code));
    Settle();
  }
  // The reply timer runs out.
  void TimeOut() {
    Hosts.Timer.Advance(TTandorLink::ReplyTime);
    Settle();
  }
  // What the link has written since the last call.
  std::vector<uint8_t> TakeWritten() {
    std::vector<uint8_t> Bytes;
    Bytes.swap(Hosts.Ports.Near.Written);
    return Bytes;
  }
  // The target's part by hand: Frame arrives at the link.
  void Receive(const std::vector<uint8_t>& Frame) { Link.OnReceivedBytes(Frame); }
  std::string TakeTerminal() {
    std::string Text;
    Text.swap(Hosts.Terminal.Text);
    return Text;
  }

  TMemoryImage Memory;
  TRecordingLinkMachine Machine;
  THeadlessLinkHosts Hosts;
  TTandorLink Link{Memory, Machine};
  TTandorMonitor Monitor{[this](std::span<const uint8_t> Bytes) { Hosts.Ports.Far.Write(Bytes); }};
};

}  // namespace quor::test
