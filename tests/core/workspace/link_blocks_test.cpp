// The assembler's OUTPUT_TANDOR blocks reach the workspace's link, which sends them from
// the memory image.
#include <gtest/gtest.h>

#include "link/headless_link_hosts.h"
#include "tandor_monitor.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

TEST(LinkBlocks, AnAssembledProgramGoesToTheTarget) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  THeadlessLinkHosts LinkHosts;
  TTandorLink& Link = Workspace.Link;
  Link.Connect(LinkHosts.Hosts());
  Workspace.Sources.SetMainText("prog.asm", {
                                                "        ORG $2000",
                                                "start:  LDX #$1234",
                                                "        LDA #$A7",
                                                "        STA ,X",
                                                "        RTS",
                                                "stop:",
                                                "        OUTPUT_TANDOR start, stop-start",
                                                "        OUTPUT_TANDOR $3000, 2",
                                                "        ORG $3000",
                                                "        DB $A6, $55",
                                            });
  ASSERT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  // Blocks are {length, address}. The four instructions from $2000 take 8 bytes, so stop-start is
  // 8. The second block is the two DB bytes at $3000.
  EXPECT_EQ(Link.BlockList(), (std::vector<TLinkBlock>{{8, 0x2000}, {2, 0x3000}}));
  // The program's own host still hears of them, and the terminal gets its empty line.
  EXPECT_EQ(Hosts.Environment.LinkBlocks.size(), size_t{2});
  EXPECT_EQ(LinkHosts.Terminal.Text, "\r\n");

  // The monitor plays the target on the far port, and the near port feeds the monitor's answers
  // back into the link.
  test::TTandorMonitor Monitor([&](std::span<const uint8_t> Bytes) { LinkHosts.Ports.Far.Write(Bytes); });
  std::string Error;
  LinkHosts.Ports.Far.Open("target", Error);
  LinkHosts.Ports.Far.OnReceive = [&](std::span<const uint8_t> Bytes) { Monitor.Receive(Bytes); };
  LinkHosts.Ports.Near.OnReceive = [&](std::span<const uint8_t> Bytes) { Link.OnReceivedBytes(Bytes); };
  ASSERT_TRUE(Link.OpenPort(1, "/dev/ttyTEST"));
  Link.SendBlocks();
  // Deliver passes the queued bytes between the ports. Afterwards the link is idle, and the
  // monitor has taken one request per block.
  LinkHosts.Ports.Deliver();
  EXPECT_FALSE(Link.Busy());
  EXPECT_EQ(Monitor.nRequests, 2);
  // The eight bytes that reach the target at $2000 are the assembled program, sent from the
  // workspace's memory image.
  const std::vector<uint8_t> Program(Monitor.Memory.begin() + 0x2000, Monitor.Memory.begin() + 0x2008);
  EXPECT_EQ(Program, (std::vector<uint8_t>{0x8E, 0x12, 0x34, 0x86, 0xA7, 0xA7, 0x84, 0x39}));
  EXPECT_EQ(Monitor.Memory[0x3000], 0xA6);
  EXPECT_EQ(Monitor.Memory[0x3001], 0x55);

  // The next assembly rebuilds the list; the emulated Go moves the machine.
  Workspace.Sources.SetMainText("prog.asm", {" ORG $1000", " NOP"});
  ASSERT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  // The new source has no OUTPUT_TANDOR, so the rebuilt list is empty.
  EXPECT_TRUE(Link.BlockList().empty());
  // With the link emulated, the Go command "c 1234" sets the workspace machine's PC.
  Link.Settings.bEmulated = true;
  Link.TerminalCommand("c 1234");
  EXPECT_EQ(Workspace.Machine.Registers.PC, 0x1234);
}

}  // namespace
}  // namespace quor
