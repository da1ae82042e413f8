#pragma once
// The keyword table: maps the exact text of a keyword (upper or lower case) to its token.
// Buckets are chosen by the low 8 bits of the name hash; the hash and the length filter out
// nearly every non-matching entry before any text is compared, so a look-up never allocates.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/crc32.h"
#include "keywords/tokens.h"

namespace quor {

struct TTokenEntry {
  std::string Name;
  int32_t Len = 0;
  int32_t CRC = 0;
  int32_t Value = tNil;
  int32_t ListNext = -1;  // next entry of the same bucket (index into the entry list), newest first
};

class TKeywordTable {
 public:
  TKeywordTable() { InitTokens(); }

  void InitTokens();
  // Empties the table and registers the common set, then the 6309 set when asked.
  void RegisterTokens(bool Include6309);
  // Registers the text once in upper case and once in lower case.
  void RegisterKeyword(std::string_view Text, TToken Token);
  void InsertToken(std::string_view Text, TToken Token);
  const TTokenEntry* FindTokenEntry(std::string_view Text) const {
    return Text.size() > MaxLength ? nullptr : FindEntry(Text, NameHash(Text));
  }
  TToken LookupToken(std::string_view Text) const { return LookupToken(Text, NameHash(Text)); }
  // With the text's NameHash already known.
  TToken LookupToken(std::string_view Text, uint32_t Hash) const {
    const TTokenEntry* Entry = Text.size() > MaxLength ? nullptr : FindEntry(Text, Hash);
    return Entry ? static_cast<TToken>(Entry->Value & 0xFFFF) : tNil;
  }
  void ClearTokens();

  bool Includes6309() const { return bIncludes6309; }
  size_t EntryCount() const { return Entries.size(); }
  // Changes whenever the table does, so that what was looked up in it can be known stale.
  uint32_t Generation() const { return nGeneration; }

 private:
  static constexpr int BucketCount = 256;

  const TTokenEntry* FindEntry(std::string_view Text, uint32_t Hash) const;

  std::array<int32_t, BucketCount> Buckets{};
  std::vector<TTokenEntry> Entries;  // the table owns its entries; clearing frees them all
  bool bIncludes6309 = false;
  size_t MaxLength = 0;  // no longer text can be a keyword
  uint32_t nGeneration = 0;
};

}  // namespace quor
