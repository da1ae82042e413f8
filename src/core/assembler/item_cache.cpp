#include "assembler/item_cache.h"

#include <algorithm>

namespace quor {

void TItemCache::Clear() {
  std::vector<TItemRecord>().swap(Records);
  for (auto& Table : Lines) std::vector<TLineItems>().swap(Table);
  std::string().swap(Texts);
  nLive = 0;
  HintSlot = -1;
}

void TItemCache::ForgetSource(int cSlot) {
  if (cSlot < 0 || cSlot >= MaxSources) return;
  for (const TLineItems& Line : Lines[cSlot]) nLive -= Line.Count;
  std::vector<TLineItems>().swap(Lines[cSlot]);
  HintSlot = -1;
}

const TItemRecord* TItemCache::Search(int cSlot, int32_t Line, int32_t Start) {
  const std::vector<TLineItems>& Table = Lines[cSlot];
  if (Line < 1 || static_cast<size_t>(Line) > Table.size()) return nullptr;
  const TLineItems& Items = Table[Line - 1];
  const auto Begin = Records.begin() + Items.First;
  const auto End = Begin + Items.Count;
  const auto Found = std::lower_bound(Begin, End, Start,
                                      [](const TItemRecord& Record, int32_t Position) { return Record.Start < Position; });
  if (Found == End || Found->Start != Start) return nullptr;
  const auto c = static_cast<uint32_t>(Found - Records.begin());
  SetHint(cSlot, Line, Items, c + 1);
  return &Records[c];
}

void TItemCache::Store(int cSlot, int32_t Line, size_t nLines, const TItemRecord& Record) {
  std::vector<TLineItems>& Table = Lines[cSlot];
  if (Table.size() < nLines) Table.resize(nLines);
  if (Line < 1 || static_cast<size_t>(Line) > Table.size()) return;
  TLineItems& Items = Table[Line - 1];
  if (Items.Count == 0) Items.First = static_cast<uint32_t>(Records.size());
  const bool bLast = Items.First + Items.Count == Records.size();
  if (bLast && (Items.Count == 0 || Records.back().Start < Record.Start)) {
    // The way a line is first read: each item after the last.
    Records.push_back(Record);
    ++Items.Count;
    ++nLive;
    SetHint(cSlot, Line, Items, Items.First + Items.Count);
    return;
  }
  HintSlot = -1;
  const auto Begin = Records.begin() + Items.First;
  const auto End = Begin + Items.Count;
  const auto At = std::lower_bound(Begin, End, Record.Start,
                                   [](const TItemRecord& Stored, int32_t Position) { return Stored.Start < Position; });
  if (At != End && At->Start == Record.Start) {
    *At = Record;  // read again under other settings
    return;
  }
  const auto cInsert = static_cast<size_t>(At - Begin);
  if (!bLast) {
    // Only the last line's records can grow in place: move this line's to the end.
    const auto First = static_cast<uint32_t>(Records.size());
    for (uint32_t c = 0; c < Items.Count; ++c) Records.push_back(Records[Items.First + c]);
    Items.First = First;
  }
  Records.insert(Records.begin() + Items.First + cInsert, Record);
  ++Items.Count;
  ++nLive;
  if (Records.size() > 2 * nLive + 4096) Compact();
}

void TItemCache::Compact() {
  std::vector<TItemRecord> Kept;
  Kept.reserve(nLive);
  for (auto& Table : Lines) {
    for (TLineItems& Items : Table) {
      const auto First = static_cast<uint32_t>(Kept.size());
      Kept.insert(Kept.end(), Records.begin() + Items.First, Records.begin() + Items.First + Items.Count);
      Items.First = First;
    }
  }
  Records.swap(Kept);
}

uint32_t TItemCache::StoreText(std::string_view Text) {
  const auto Offset = static_cast<uint32_t>(Texts.size());
  Texts += Text;
  return Offset;
}

}  // namespace quor
