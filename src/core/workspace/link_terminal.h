#pragma once
// The link's consoles on character-cell consoles: what the link writes goes to a console's
// grid; a key typed into the terminal is a paging key of the memory display while that
// pages, else it goes to the console's own line editing, whose finished lines are the
// link's terminal commands.
#include <functional>
#include <string_view>

#include "emulator/console.h"
#include "link/link_hosts.h"
#include "link/tandor_link.h"

namespace quor {

class TLinkConsoleGrid final : public TLinkConsole {
 public:
  explicit TLinkConsoleGrid(TConsole& Grid) : Grid(Grid) {}
  void Write(std::string_view Text) override;

  // After each write: the view repaints.
  std::function<void()> OnWritten;

 private:
  TConsole& Grid;
};

// Gives the keys and lines of Terminal to Link; Link outlives the console's use of them.
void AttachLinkTerminal(TConsole& Terminal, TTandorLink& Link);

}  // namespace quor
