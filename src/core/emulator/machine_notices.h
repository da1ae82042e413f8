#pragma once
// What the machine tells the program around it while an EmuExecute runs: console output,
// the stop, messages (a breakpoint's names its source line), code-panel requests. They are
// kept in order and handed to the host only after the engine has returned, so the host may
// refresh windows, read memory or start another run in answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "emulator/emulator_host.h"

namespace quor {

class TMachineNotices {
 public:
  void ConsoleOut(uint8_t Ch);
  void Halted() { Pending.emplace_back(nkHalted); }
  void Message(std::string Text) { Pending.emplace_back(nkMessage, 0, std::move(Text)); }
  // The breakpoint message of the instruction at Address: its place text (asked of the
  // host at delivery) and " breakpoint!".
  void BreakpointMessage(uint16_t Address) { Pending.emplace_back(nkBreakpointMessage, Address); }
  void CodePanelAddress(int Panel, uint16_t Address) {
    Pending.emplace_back(nkCodePanel, Address, std::string(), static_cast<uint8_t>(Panel));
  }

  // Hands everything pending to Host, oldest first.
  void Deliver(TEmulatorHost& Host);
  bool Empty() const { return Pending.empty(); }

 private:
  enum TNoticeKind : uint8_t { nkConsole, nkHalted, nkMessage, nkBreakpointMessage, nkCodePanel };
  struct TNotice {
    explicit TNotice(TNoticeKind Kind, uint16_t Address = 0, std::string Text = {}, uint8_t Panel = 0)
        : Kind(Kind), Address(Address), Text(std::move(Text)), Panel(Panel) {}
    TNoticeKind Kind;
    uint16_t Address;
    std::string Text;  // a message, or a run of console characters
    uint8_t Panel;
  };
  std::vector<TNotice> Pending;
  std::vector<TNotice> Delivering;  // kept to reuse its storage
};

}  // namespace quor
