/*
 * Builds and searches a hash table that maps keyword text to tokens. RegisterTokens empties the
 * table, then adds the common keyword set and, when asked, the 6309 set, each keyword once in
 * upper case and once in lower case. Entries live in one vector, and each of the 256 buckets heads
 * a chain of entry indices linked through ListNext. Every change bumps the generation counter.
 */
#include "assembler/keyword_table.h"

#include "common/crc32.h"
#include "common/text.h"
#include "keywords/keyword_texts.h"

namespace quor {

void TKeywordTable::InitTokens() {
  ClearTokens();
  RegisterTokens(false);
}

void TKeywordTable::ClearTokens() {
  Buckets.fill(-1);
  Entries.clear();
  bIncludes6309 = false;
  MaxLength = 0;
  // Bumped even on a clear, so a table that was emptied and then filled the same way still counts
  // as changed.
  ++nGeneration;
}

void TKeywordTable::RegisterTokens(bool Include6309) {
  ClearTokens();
  for (const TKeywordText& Keyword : CommonKeywords()) RegisterKeyword(Keyword.Text, Keyword.Token);
  if (Include6309) {
    for (const TKeywordText& Keyword : Keywords6309()) RegisterKeyword(Keyword.Text, Keyword.Token);
  }
  bIncludes6309 = Include6309;
}

void TKeywordTable::RegisterKeyword(std::string_view Text, TToken Token) {
  InsertToken(UpperCaseAscii(Text), Token);
  InsertToken(LowerCaseAscii(Text), Token);
}

void TKeywordTable::InsertToken(std::string_view Text, TToken Token) {
  const uint32_t Hash = NameHash(Text);
  // A second registration of the same text is dropped, so a 6309 keyword cannot override a common
  // one.
  if (FindEntry(Text, Hash)) return;  // the first registration of a text wins
  TTokenEntry Entry;
  Entry.Name.assign(Text);
  Entry.Len = static_cast<int32_t>(Text.size());
  Entry.CRC = static_cast<int32_t>(Hash);
  Entry.Value = Token;
  int32_t& Head = Buckets[Hash & (BucketCount - 1)];
  Entry.ListNext = Head;
  // The new entry's index is the vector size before push_back, so the bucket head must be set
  // before pushing.
  Head = static_cast<int32_t>(Entries.size());
  Entries.push_back(std::move(Entry));
  if (Text.size() > MaxLength) MaxLength = Text.size();
  ++nGeneration;
}

const TTokenEntry* TKeywordTable::FindEntry(std::string_view Text, uint32_t Hash) const {
  const auto CRC = static_cast<int32_t>(Hash);
  const auto Len = static_cast<int32_t>(Text.size());
  for (int32_t c = Buckets[Hash & (BucketCount - 1)]; c >= 0;) {
    const TTokenEntry& Entry = Entries[c];
    if (Entry.CRC == CRC && Entry.Len == Len && Entry.Name == Text) return &Entry;
    c = Entry.ListNext;
  }
  return nullptr;
}

}  // namespace quor
