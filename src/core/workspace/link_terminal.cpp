#include "workspace/link_terminal.h"

#include <string>

namespace quor {

namespace {

// Keys above this (the function keys) type nothing on the terminal.
constexpr int LastTerminalKey = 127;

}  // namespace

void TLinkConsoleGrid::Write(std::string_view Text) {
  Grid.Write(Text);
  if (OnWritten) OnWritten();
}

void AttachLinkTerminal(TConsole& Terminal, TTandorLink& Link) {
  Terminal.OnKey = [&Terminal, &Link](int Code) {
    if (Code < 0 || Code > LastTerminalKey) return;
    if (Link.TerminalKey(static_cast<uint8_t>(Code))) return;
    Terminal.EditLine(Code);
  };
  Terminal.OnCommand = [&Link](const std::string& Line) { Link.TerminalCommand(Line); };
}

}  // namespace quor
