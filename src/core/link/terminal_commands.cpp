// The terminal's command lines and the memory display with its paging keys.
#include <algorithm>

#include "common/text.h"
#include "link/tandor_link.h"

namespace quor {

namespace {

// Dispatches the terminal's one-letter command lines to link requests and runs the memory display.
// MemoryDisplay reads DumpBytes (16) bytes with laShowDump, ShowDumpLine prints the reply, and
// while DumpRepeat counts down it calls PageStep for the next line. TerminalKey takes the paging
// keys while bDumpKeys is set. bDumpBusy refuses a second display read until the outstanding one's
// reply has run ShowDumpLine, so lines appear one per reply and in order. Every command shares the
// one Eval, which starts at the text after the letter with a default radix of 16.
constexpr uint32_t DumpBytes = 16;
constexpr int32_t PageLines = 9;  // Ctrl-E and Ctrl-F move this many lines

// Control codes as the terminal delivers them, so Ctrl-A arrives as 1 and Ctrl-E as 5; any key not
// listed here ends paging.
enum TPagingKey : uint8_t {
  pkBack = 1,        // Ctrl-A
  pkForward = 2,     // Ctrl-B
  pkPageBack = 5,    // Ctrl-E
  pkPageForward = 6, // Ctrl-F
  pkEnter = 13,
  pkSame = ' ',
};

}  // namespace

void TTandorLink::TerminalCommand(std::string_view Line) {
  if (Line.empty()) return;
  const char Command = Line.front();
  const std::string_view Arguments = Line.substr(1);
  // The letter is not part of the expression and the radix is 16, so "t100" displays address
  // 0x100.
  Eval.SetExpr(Arguments);
  Eval.SetDefRadix(16);
  switch (Command) {
    case 't':
    case 'T': MemoryDisplay(); return;
    case 'm':
    case 'M': StartModify(); return;
    case 'c':
    case 'C':
      // Go is sent with laNothing for both outcomes, so nothing runs when the target answers or
      // the timer runs out.
      if (Eval.Evaluate()) Go(static_cast<uint32_t>(Eval.Result()), laNothing, laNothing);
      else WriteTerminal("Invalid address\r\n");
      return;
    case 'b':
    // b always starts the target at address 0.
    case 'B': Go(0, laNothing, laNothing); return;
    case 'x':
    case 'X':
      if (Eval.Evaluate()) SetOptions(static_cast<uint32_t>(Eval.Result()), laNothing, laNothing);
      else WriteTerminal("Invalid options\r\n");
      return;
    case 'u':
    case 'U':
    case 'd':
    case 'D': {
      int64_t Values[3];
      if (!ReadNumbers(Values)) return;
      // u and d take the same three numbers (source, destination, count, in that order) and differ
      // only in the request sent; each value is truncated to 32 bits.
      const auto Copy = UpperAscii(Command) == 'U' ? &TTandorLink::CopyUp : &TTandorLink::CopyDown;
      (this->*Copy)(static_cast<uint32_t>(Values[0]), static_cast<uint32_t>(Values[1]),
                    static_cast<uint32_t>(Values[2]), laNothing, laNothing);
      return;
    }
    case '/': {
      const size_t First = Arguments.find_first_not_of(" \t");
      // Leading blanks and tabs are dropped, and an all-blank argument sends empty text; the
      // reply's collected text is shown on the terminal.
      SendText(First == std::string_view::npos ? std::string_view() : Arguments.substr(First), laShowText, laNothing);
      return;
    }
    case '?': Identify(laShowText, laNothing); return;
    case 'r':
    // Only the lower-case letters are accepted; "R" and "W" fall through to the unknown-command
    // message.
    case 'w': {
      int64_t Values[2];
      std::string_view Name = Arguments;
      // The length must be 1 to MaxTransferLength and a file name must follow; any failure returns
      // without a message.
      if (!ReadWordNumbers(Name, Values) || Name.empty() || Values[1] < 1 || Values[1] > MaxTransferLength) return;
      const auto Start = static_cast<uint32_t>(Values[0]);
      const auto Length = static_cast<uint32_t>(Values[1]);
      if (Command == 'r') ReadToFile(Start, Length, std::string(Name));
      else WriteFromFile(Start, Length, std::string(Name));
      return;
    }
    case 'e':
    case 'E':
      // Without connected hosts e does nothing.
      if (Hosts) Hosts->Shell.ShowSourcePage();
      return;
    default: WriteTerminal("Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\r\n"); return;
  }
}

// Expressions separated by blanks or commas; false when one cannot be read.
bool TTandorLink::ReadNumbers(std::span<int64_t> Values) {
  for (size_t k = 0; k < Values.size(); ++k) {
    // The first value needs no separator; each later one skips a single comma if there is one.
    if (k > 0) Eval.SkipCommaIfPresent();
    if (!Eval.Evaluate()) return false;
    Values[k] = Eval.Result();
  }
  return true;
}

// Numbers that are one word each (ended by a blank or a comma), so that a file name after
// them may start with "/"; Text is left at the rest of the line after the blanks.
bool TTandorLink::ReadWordNumbers(std::string_view& Text, std::span<int64_t> Values) {
  for (int64_t& Value : Values) {
    // Each word ends at a blank, tab or comma, and Eval must consume all of it (Item at eiEOL), so
    // "10/x" fails instead of reading 10. Example: " 100,20 /f" gives 0x100 and 0x20 and leaves
    // Text at "/f". Eval is left holding the last word, not the whole line.
    Text.remove_prefix(std::min(Text.find_first_not_of(" \t"), Text.size()));
    const std::string_view Word = Text.substr(0, Text.find_first_of(" \t,"));
    Eval.SetExpr(Word);
    if (Word.empty() || !Eval.Evaluate() || Eval.Item() != eiEOL) return false;
    Value = Eval.Result();
    Text.remove_prefix(Word.size());
    if (Text.starts_with(',')) Text.remove_prefix(1);
  }
  Text.remove_prefix(std::min(Text.find_first_not_of(" \t"), Text.size()));
  return true;
}

// t [address]: the 16 bytes at the address (or the last one given), then paging mode.
void TTandorLink::MemoryDisplay() {
  // LookItem only peeks, so an empty argument reuses LastDumpAddr; a bad expression returns before
  // paging starts. Setting DumpRepeat to 0 cancels any page still in progress.
  Eval.LookItem();
  if (Eval.Item() != eiEOL) {
    if (!Eval.Evaluate()) return;
    LastDumpAddr = static_cast<uint32_t>(Eval.Result());
  }
  DumpAddr = LastDumpAddr;
  DumpRepeat = 0;
  bDumpKeys = true;
  bDumpBusy = true;
  ReadMem(DumpAddr, DumpBytes, laShowDump, laNothing);
}

void TTandorLink::ShowDumpLine() {
  // A reply for another address prints nothing but still clears bDumpBusy and continues a page. A
  // byte of 0x41 adds "41 " to the hex part and "A" after the " ; "; bytes below 32 or above 127
  // show as ".".
  if (ReplyAddr == DumpAddr) {
    std::string Line = "\r\x1B" + HexText(DumpAddr, 6) + " ";
    std::string Characters;
    for (uint32_t k = 0; k < DumpBytes && k < ReplyData.size(); ++k) {
      const uint8_t Byte = ReplyData[k];
      Line += HexText(Byte, 2) + " ";
      Characters += Byte < 32 || Byte > 127 ? '.' : static_cast<char>(Byte);
    }
    WriteTerminal(Line + " ; " + Characters);
  }
  bDumpBusy = false;
  // Each reply starts the next step until DumpRepeat reaches zero, so a page shows PageLines
  // lines, one per reply.
  if (DumpRepeat > 0) {
    --DumpRepeat;
    PageStep(DumpDir);
  }
}

// One line back (-1) or forward (+1); nothing while a display request is outstanding.
void TTandorLink::PageStep(int32_t Direction) {
  if (bDumpBusy) return;
  WriteTerminal(Direction < 0 ? "\x01" : "\x02");
  // Direction is cast to unsigned, so -1 subtracts 16 modulo 2^32: from address 0 the display
  // moves to 0xFFFFFFF0.
  DumpAddr += static_cast<uint32_t>(Direction) * DumpBytes;
  bDumpBusy = true;
  ReadMem(DumpAddr, DumpBytes, laShowDump, laNothing);
}

bool TTandorLink::TerminalKey(uint8_t Key) {
  // Every key is claimed while paging, so the terminal's line editing receives none of them until
  // a key outside the table ends paging.
  if (!bDumpKeys) return false;
  switch (Key) {
    case pkBack: PageStep(-1); break;
    case pkForward:
    case pkEnter: PageStep(1); break;
    case pkPageBack:
    case pkPageForward:
      if (bDumpBusy) break;
      DumpDir = Key == pkPageBack ? -1 : 1;
      // The first step is taken here and PageLines - 1 (8) more follow from ShowDumpLine; a page
      // is refused while a read is outstanding.
      DumpRepeat = PageLines - 1;
      PageStep(DumpDir);
      break;
    case pkSame:
      // Space reads the same 16 bytes again without moving.
      if (bDumpBusy) break;
      bDumpBusy = true;
      ReadMem(DumpAddr, DumpBytes, laShowDump, laNothing);
      break;
    default: LeavePaging(); break;
  }
  return true;
}

void TTandorLink::LeavePaging() {
  // bDumpBusy is not cleared here; a read still outstanding clears it, and prints its line, when
  // its reply runs ShowDumpLine.
  bDumpKeys = false;
  DumpRepeat = 0;
  WriteTerminal("\n\x1B");
}

}  // namespace quor
