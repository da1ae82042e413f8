// Arbitrary lines typed into the link's terminal: commands, their evaluator and the m
// command's items must neither crash nor hang. Lines end at LF; a line of one control
// character is a key. The first byte chooses the emulated target (served at idle moments,
// at most a bounded number of them per input) or a line on which nothing answers (the reply
// timer runs out). Lines of r and w are left out: they name files to read and write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "image/memory_image.h"
#include "link/headless_link_hosts.h"
#include "link/tandor_link.h"

namespace {

class TIgnoredMachine final : public quor::TLinkMachine {
 public:
  void SetProgramCounter(uint16_t) override {}
};

// Per input: a long repeat group is cut off after this many idle moments, and lines after
// this many (an emulated copy may move 64 KB each).
constexpr int MaxIdleTicks = 1000;
constexpr int MaxLines = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  if (Size == 0) return 0;
  // One image for every input (a fresh one costs more than an input): its bytes start at 0.
  static TMemoryImage Memory;
  std::memset(Memory.Value.data(), 0, Memory.Value.size());
  TIgnoredMachine Machine;
  THeadlessLinkHosts Hosts;
  TTandorLink Link(Memory, Machine);
  Link.Connect(Hosts.Hosts());
  Link.OpenPort(1, "fuzz");
  Link.Settings.bEmulated = (Data[0] & 1) != 0;
  Link.Settings.bShowCommsBytes = (Data[0] & 2) != 0;
  std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  int Ticks = 0;
  for (int Lines = 0; Lines < MaxLines && !Text.empty(); ++Lines) {
    const size_t End = std::min(Text.find('\n'), Text.size());
    const std::string_view Line = Text.substr(0, End);
    Text.remove_prefix(std::min(End + 1, Text.size()));
    if (Line.size() == 1 && static_cast<unsigned char>(Line[0]) < 32) {
      Link.TerminalKey(static_cast<uint8_t>(Line[0]));
    } else if (!Line.starts_with('r') && !Line.starts_with('w')) {
      Link.TerminalCommand(Line);
    }
    for (; Ticks < MaxIdleTicks && Link.Busy(); ++Ticks) {
      if (Link.Settings.bEmulated) Link.IdleTick();
      else Hosts.Timer.Advance(TTandorLink::ReplyTime);
    }
  }
  return 0;
}
