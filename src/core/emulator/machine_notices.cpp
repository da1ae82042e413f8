#include "emulator/machine_notices.h"

namespace quor {

void TMachineNotices::ConsoleOut(uint8_t Ch) {
  if (Pending.empty() || Pending.back().Kind != nkConsole) Pending.emplace_back(nkConsole);
  Pending.back().Text.push_back(static_cast<char>(Ch));
}

void TMachineNotices::Deliver(TEmulatorHost& Host) {
  // The host may run the machine again in answer; what that run posts waits for its own
  // delivery.
  Delivering.clear();
  Delivering.swap(Pending);
  for (const TNotice& Notice : Delivering) {
    switch (Notice.Kind) {
      case nkConsole:
        for (char Ch : Notice.Text) Host.ConsoleOut(static_cast<uint8_t>(Ch));
        break;
      case nkHalted: Host.Halted(); break;
      case nkMessage: Host.EmulationMsg(Notice.Text); break;
      case nkBreakpointMessage: Host.EmulationMsg(Host.SourcePlaceText(Notice.Address) + " breakpoint!"); break;
      case nkCodePanel: Host.SetCodePanelAddress(Notice.Panel, Notice.Address); break;
    }
  }
  Delivering.clear();
}

}  // namespace quor
