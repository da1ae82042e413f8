// The link's terminal on a character-cell console: typed lines become terminal commands,
// keys page the memory display while it pages and are edited on the line otherwise.
#include <gtest/gtest.h>

#include "image/memory_image.h"
#include "link/headless_link_hosts.h"
#include "workspace/link_terminal.h"

namespace quor {
namespace {

class TNoMachine final : public TLinkMachine {
 public:
  void SetProgramCounter(uint16_t) override {}
};

struct TTerminalRig {
  TTerminalRig() {
    Memory.Reset();
    Link.Connect(TLinkHosts{LinkHosts.Ports.Near, LinkHosts.Timer, Output, LinkHosts.Trace, LinkHosts.Shell});
    Link.Settings.bEmulated = true;
    AttachLinkTerminal(Console, Link);
  }
  void Type(std::string_view Keys) {
    for (const char Key : Keys) Console.KeyPressed(static_cast<unsigned char>(Key));
    while (Link.Busy()) Link.IdleTick();
  }

  TMemoryImage Memory;
  TNoMachine Machine;
  TTandorLink Link{Memory, Machine};
  THeadlessLinkHosts LinkHosts;
  TConsole Console;
  TLinkConsoleGrid Output{Console};
};

TEST(LinkTerminal, ALineTypedIsACommandAndItsAnswerIsShownBelow) {
  TTerminalRig Rig;
  int nWrites = 0;
  Rig.Output.OnWritten = [&] { ++nWrites; };
  Rig.Type("?\r");
  EXPECT_EQ(Rig.Console.ReadScreenLine(0), "?");
  EXPECT_EQ(Rig.Console.ReadScreenLine(1), "EMULATED Tandor");
  EXPECT_GT(nWrites, 0);
  // Backspace edits the line before it is sent.
  Rig.Type("x\bq\r");
  EXPECT_NE(Rig.Console.ReadScreenLine(4).find("Unknown command"), std::string::npos) << Rig.Console.ReadScreenLine(4);
}

TEST(LinkTerminal, KeysPageTheMemoryDisplayOnlyWhileItPages) {
  TTerminalRig Rig;
  Rig.Memory.Value[0x1010] = 0x41;
  Rig.Type("t 1000\r");
  ASSERT_TRUE(Rig.Link.bPaging());
  const int DumpRow = Rig.Console.CaretY();
  EXPECT_EQ(Rig.Console.ReadScreenLine(DumpRow).substr(0, 9), "001000 00");
  // Ctrl-B (the Down key's code) is the next line, not a cursor move.
  Rig.Type("\x02");
  EXPECT_EQ(Rig.Console.ReadScreenLine(DumpRow + 1).substr(0, 9), "001010 41");
  // A function key types nothing; Esc ends the paging; then keys are echoed again.
  Rig.Console.KeyPressed(TConsole::kF5);
  EXPECT_TRUE(Rig.Link.bPaging());
  Rig.Type("\x1B");
  EXPECT_FALSE(Rig.Link.bPaging());
  Rig.Type("m");
  EXPECT_EQ(Rig.Console.ReadScreenLine(Rig.Console.CaretY()), "m");
}

}  // namespace
}  // namespace quor
