/*
 * Keeps each source line's item records contiguous and sorted by reading position inside a block
 * store. A binary search or a moving hint pointer finds them there. Adding to a line that is not
 * at the store's end, or inserting into its middle, copies the line to the end. This leaves dead
 * copies behind, which Compact removes once they outweigh the live records. The hint points into
 * the store, so every move of records resets or refreshes it.
 */
#include "assembler/item_cache.h"

#include <algorithm>

namespace quor {

void TItemCache::Clear() {
  Records.Clear();
  // Swapping with empty containers gives the memory back, which clear alone would keep.
  for (auto& Table : Lines) std::vector<TLineItems>().swap(Table);
  std::string().swap(Texts);
  nLive = 0;
  HintSlot = -1;
}

void TItemCache::ForgetSource(int cSlot) {
  if (cSlot < 0 || cSlot >= MaxSources) return;
  // Taking the counts off nLive keeps Compact's threshold right. The dropped records stay in the
  // store until the next Compact.
  for (const TLineItems& Line : Lines[cSlot]) nLive -= Line.Count;
  std::vector<TLineItems>().swap(Lines[cSlot]);
  HintSlot = -1;
}

const TItemRecord* TItemCache::Search(int cSlot, int32_t Line, int32_t Start) {
  const std::vector<TLineItems>& Table = Lines[cSlot];
  if (Line < 1 || static_cast<size_t>(Line) > Table.size()) return nullptr;
  const TLineItems& Items = Table[Line - 1];
  if (Items.Count == 0) return nullptr;
  const TItemRecord* Begin = &Records[Items.First];
  const TItemRecord* End = Begin + Items.Count;
  const TItemRecord* Found = std::lower_bound(
      Begin, End, Start, [](const TItemRecord& Record, int32_t Position) { return Record.Start < Position; });
  if (Found == End || Found->Start != Start) return nullptr;
  SetHint(cSlot, Line, Items, Items.First + static_cast<uint32_t>(Found - Begin) + 1);
  return Found;
}

void TItemCache::MoveToEnd(TLineItems& Items) {
  constexpr uint32_t InBlock = TItemRecordStore::BlockSize - 1;
  const bool bLast = Items.First + Items.Count == Records.Size();
  // Example: with BlockSize 16384, First 16380 and Count 3, the sum 16383 fits, so the next
  // PushBack lands right after the line and nothing moves.
  if (bLast && (Items.First & InBlock) + Items.Count < TItemRecordStore::BlockSize) return;  // room after it
  // Room for one extra record keeps the line and its new record in a single block.
  const uint32_t First = Records.RoomFor(Items.Count + 1);
  for (uint32_t c = 0; c < Items.Count; ++c) Records.PushBack(Records[Items.First + c]);
  Items.First = First;
}

void TItemCache::Store(int cSlot, int32_t Line, size_t nLines, const TItemRecord& Record) {
  std::vector<TLineItems>& Table = Lines[cSlot];
  if (Table.size() < nLines) Table.resize(nLines);
  if (Line < 1 || static_cast<size_t>(Line) > Table.size()) return;
  TLineItems& Items = Table[Line - 1];
  TItemRecord* Last = Items.Count > 0 ? &Records[Items.First + Items.Count - 1] : nullptr;
  if (!Last || Last->Start < Record.Start) {
    // The way a line is first read: each item after the last.
    if (Items.Count == 0) {
      Items.First = Records.RoomFor(1);
    } else {
      MoveToEnd(Items);
    }
    Records.PushBack(Record);
    ++Items.Count;
    ++nLive;
    SetHint(cSlot, Line, Items, Items.First + Items.Count);
    return;
  }
  // An insertion moves records, so the hint's pointers can no longer be trusted.
  HintSlot = -1;
  TItemRecord* Begin = &Records[Items.First];
  TItemRecord* End = Begin + Items.Count;
  TItemRecord* At = std::lower_bound(
      Begin, End, Record.Start, [](const TItemRecord& Stored, int32_t Position) { return Stored.Start < Position; });
  if (At != End && At->Start == Record.Start) {
    *At = Record;  // read again under other settings
    return;
  }
  const auto cInsert = static_cast<uint32_t>(At - Begin);
  MoveToEnd(Items);
  Records.PushBack(Record);
  TItemRecord* Moved = &Records[Items.First];
  // PushBack added a spare slot at the end; shifting right opens slot cInsert for the new record.
  for (uint32_t c = Items.Count; c > cInsert; --c) Moved[c] = Moved[c - 1];
  Moved[cInsert] = Record;
  ++Items.Count;
  ++nLive;
  // Example: with 10000 live records, compaction starts once the store passes 24096 slots.
  if (Records.Size() > 2 * nLive + 4096) Compact();
}

void TItemCache::Compact() {
  TItemRecordStore Kept;
  // Rebuilding table by table drops dead copies and skipped block tails. Swap then frees the old
  // blocks when Kept goes out of scope.
  for (auto& Table : Lines) {
    for (TLineItems& Items : Table) {
      if (Items.Count == 0) continue;
      const uint32_t First = Kept.RoomFor(Items.Count);
      for (uint32_t c = 0; c < Items.Count; ++c) Kept.PushBack(Records[Items.First + c]);
      Items.First = First;
    }
  }
  Records.Swap(Kept);
  HintSlot = -1;
}

uint32_t TItemCache::StoreText(std::string_view Text) {
  const auto Offset = static_cast<uint32_t>(Texts.size());
  Texts += Text;
  return Offset;
}

}  // namespace quor
