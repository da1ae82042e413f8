#include "disassembler/velka/future_comments.h"

#include <algorithm>
#include <utility>

namespace quor {

namespace {

// Entries are ordered by address, and at one address headers before comments.
uint64_t OrderKey(uint32_t Addr, bool bIsHeader) { return (uint64_t{Addr} << 1) | (bIsHeader ? 0u : 1u); }

}  // namespace

void TFutureComments::Add(uint32_t Addr, bool bIsHeader, std::string Text) {
  const uint64_t Key = OrderKey(Addr, bIsHeader);
  // After every entry of the same or a lower key: definitions keep their order.
  const auto At = std::upper_bound(Entries.begin(), Entries.end(), Key, [](uint64_t k, const TFutureComment& Entry) {
    return k < OrderKey(Entry.Addr, Entry.bIsHeader);
  });
  Entries.insert(At, TFutureComment{bIsHeader, Addr, std::move(Text)});
}

}  // namespace quor
