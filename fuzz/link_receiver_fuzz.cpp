// Arbitrary bytes as what a target sends back: the link's receiver, its replies, actions and
// traces must neither crash nor hang. The first byte chooses the outstanding request (a
// memory display, a modify, an identification, a block transfer) and the trace options; the
// rest arrives in pieces, and the reply timer runs out between them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "image/memory_image.h"
#include "link/headless_link_hosts.h"
#include "link/tandor_link.h"

namespace {

class TIgnoredMachine final : public quor::TLinkMachine {
 public:
  void SetProgramCounter(uint16_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  if (Size == 0) return 0;
  static TMemoryImage Memory;  // read only here: the blocks are sent from it
  TIgnoredMachine Machine;
  THeadlessLinkHosts Hosts;
  TTandorLink Link(Memory, Machine);
  Link.Connect(Hosts.Hosts());
  Link.OpenPort(1, "fuzz");
  const uint8_t Choice = Data[0];
  Link.Settings.bShowCommsBytes = (Choice & 0x10) != 0;
  Link.Settings.bShowAll = (Choice & 0x20) != 0;
  switch (Choice & 7) {
    case 0: Link.TerminalCommand("t 1000"); break;
    case 1: Link.TerminalCommand("m 1000 1 [ 2 ] 3 \"text\""); break;
    case 2: Link.TerminalCommand("?"); break;
    case 3: Link.TerminalCommand("/ run"); break;
    case 4:
      Link.AddBlock(0x1000, 0x300);
      Link.AddBlock(0x2000, 0x10);
      Link.SendBlocks();
      break;
    case 5: Link.TerminalCommand("c 1000"); break;
    default: Link.TerminalCommand("m 1000"); break;
  }
  std::span<const uint8_t> Rest(Data + 1, Size - 1);
  // Pieces of up to 64 bytes; the timer runs out after every fourth.
  for (int Piece = 1; !Rest.empty(); ++Piece) {
    const size_t n = std::min<size_t>(Rest.size(), 64);
    Link.OnReceivedBytes(Rest.first(n));
    Rest = Rest.subspan(n);
    if (Piece % 4 == 0) Hosts.Timer.Advance(TTandorLink::ReplyTime);
    if (Link.bPaging()) Link.TerminalKey(static_cast<uint8_t>(Piece % 7));
  }
  Hosts.Timer.Advance(TTandorLink::ReplyTime);
  return 0;
}
