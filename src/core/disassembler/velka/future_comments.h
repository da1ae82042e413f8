#pragma once
// The comments and header lines a definition attaches to addresses ahead of the output
// (commands C and H), kept in address order until the line of their item is written. At
// one address the headers come first, then the comments, each in the order of definition.
#include <cstdint>
#include <deque>
#include <string>

namespace quor {

struct TFutureComment {
  bool bIsHeader = false;  // a line of its own before the item, rather than part of its comment
  uint32_t Addr = 0;
  std::string S;
};

class TFutureComments {
 public:
  void Add(uint32_t Addr, bool bIsHeader, std::string Text);
  void Clear() { Entries.clear(); }

  bool Empty() const { return Entries.empty(); }
  const TFutureComment& First() const { return Entries.front(); }
  void DropFirst() { Entries.pop_front(); }

 private:
  std::deque<TFutureComment> Entries;
};

}  // namespace quor
