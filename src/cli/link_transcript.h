#pragma once
// What the link's terminal and trace consoles show, as lines on an output stream. The
// terminal's console codes are followed as a row of a console would: CR returns to the
// start of the row, ESC clears it, BS steps back; LF and the cursor moves up (1) and down (2)
// end the row. A trace line first ends any row the terminal has begun.
#include <ostream>
#include <string>
#include <string_view>

#include "link/link_hosts.h"

namespace quor::cli {

class TLinkTranscript {
 public:
  explicit TLinkTranscript(std::ostream& Out) : Out(Out), Terminal(*this), Trace(*this) {}
  TLinkTranscript(const TLinkTranscript&) = delete;
  TLinkTranscript& operator=(const TLinkTranscript&) = delete;

  // Writes a row the terminal has begun, so that what follows starts a line of its own
  // (the terminal's own next move down, if it comes first, then adds no empty line).
  void EndRow();

  class TTerminal final : public TLinkConsole {
   public:
    explicit TTerminal(TLinkTranscript& Owner) : Owner(Owner) {}
    void Write(std::string_view Text) override { Owner.WriteTerminal(Text); }

   private:
    TLinkTranscript& Owner;
  };
  class TTrace final : public TLinkConsole {
   public:
    explicit TTrace(TLinkTranscript& Owner) : Owner(Owner) {}
    void Write(std::string_view Text) override { Owner.WriteTrace(Text); }
    bool bShown = false;  // without it the traces are dropped

   private:
    TLinkTranscript& Owner;
  };

 private:
  void WriteTerminal(std::string_view Text);
  void WriteTrace(std::string_view Text);
  void NextRow();

  std::ostream& Out;
  std::string Row;
  size_t Column = 0;
  // The row was written out early by EndRow: the console's next move down has happened.
  bool bRowEnded = false;

 public:
  TTerminal Terminal;
  TTrace Trace;
};

}  // namespace quor::cli
