#pragma once
// The items the lexer read from the source lines, kept for the rest of an assembly so that
// later passes, loop bodies and macro expansions replay them instead of reading the text
// again. An item is found by the line it is in and the reading position it starts from
// (blanks before it included): what a line yields from a position depends only on its text
// and on the few settings an item records, so a restored reading position finds its items
// as well as the sequential reading does.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assembler/lex_position.h"
#include "image/source_provider.h"

namespace quor {

// What an item record says besides its kind.
enum TItemFlag : uint16_t {
  ifIllegalString = 1 << 4,    // a string without its closing quote (error 203 when read)
  ifOctalWarning = 1 << 5,     // a leading-zero octal number above 7 (a warning when they are on)
  ifBackslash = 1 << 6,        // "\": builds a keyword inside a macro body, else punctuation
  ifLineEnd = 1 << 7,          // only blanks follow the start: the line ends here
  ifQuoteDependent = 1 << 8,   // single-quoted: a number or a string, by bQuoteIsNumber
  ifQuoteIsNumber = 1 << 9,    // ... and bQuoteIsNumber was set when it was read
  ifEscapeDependent = 1 << 10, // quoted text, which the string-escape option changes
  ifEscapes = 1 << 11,         // ... and escapes were on when it was read
  ifRadixDependent = 1 << 12,  // a number starting with 0, which SETRADIX changes
  ifTextStored = 1 << 13,      // the text is in the text store, not in the line
  ifTextUpper = 1 << 14,       // the text is the line's, upper-cased
  ifTerminator = 1 << 15,      // "," or ")", which may end a substituted macro argument
  ifDependencyFlags = ifQuoteDependent | ifEscapeDependent | ifRadixDependent,
};

// One item as it was read: 16 bytes, so that every line of a large source fits.
struct TItemRecord {
  uint16_t Start = 0;       // the reading position the item is read from
  uint16_t End = 0;         // the reading position after it
  uint16_t TextStart = 0;   // where in the line its text is (1-based)
  uint16_t TextLength = 0;
  uint32_t Value = 0;       // INumVal, IHash or ICharCode by kind; a stored text's offset
  uint16_t Extra = 0;       // a keyword's token; the radix a number starting with 0 was read in
  uint16_t Bits = 0;        // the kind (low 4 bits) and TItemFlags

  TItem Kind() const { return static_cast<TItem>(Bits & 0x0F); }
  bool Has(TItemFlag Flag) const { return (Bits & Flag) != 0; }
};
static_assert(sizeof(TItemRecord) == 16);

// The records, in blocks that never move: the store grows without copying what it holds (a
// doubling array would hold its records twice at a time) and the records of a line, which
// never straddle two blocks, can be walked by pointer.
class TItemRecordStore {
 public:
  static constexpr uint32_t BlockBits = 14;
  static constexpr uint32_t BlockSize = 1u << BlockBits;

  TItemRecord& operator[](uint32_t c) { return Blocks[c >> BlockBits][c & (BlockSize - 1)]; }
  const TItemRecord& operator[](uint32_t c) const { return Blocks[c >> BlockBits][c & (BlockSize - 1)]; }
  uint32_t Size() const { return nSize; }
  // Where Count records in a row can go at the end: in the current block when they fit,
  // else at the start of the next (the slots skipped stay unused).
  uint32_t RoomFor(uint32_t Count) {
    const uint32_t Used = nSize & (BlockSize - 1);
    if (Used != 0 && Used + Count > BlockSize) nSize += BlockSize - Used;
    return nSize;
  }
  void PushBack(const TItemRecord& Record) {
    if ((nSize >> BlockBits) >= Blocks.size()) Blocks.push_back(std::make_unique<TItemRecord[]>(BlockSize));
    (*this)[nSize++] = Record;
  }
  void Clear() {
    Blocks.clear();
    Blocks.shrink_to_fit();
    nSize = 0;
  }
  void Swap(TItemRecordStore& Other) {
    Blocks.swap(Other.Blocks);
    std::swap(nSize, Other.nSize);
  }

 private:
  std::vector<std::unique_ptr<TItemRecord[]>> Blocks;
  uint32_t nSize = 0;
};

class TItemCache {
 public:
  // Reading positions and texts beyond this are not recorded (they are read from the text).
  static constexpr int32_t MaxPosition = 0xFFFF;

  // Forgets every item, and gives their memory back.
  void Clear();
  // Forgets the items of one source (its lines were read again from the disk).
  void ForgetSource(int cSlot);

  // The item of line Line (1-based) of source cSlot that is read from position Start, or
  // null. Valid until the next Store.
  const TItemRecord* Find(int cSlot, int32_t Line, int32_t Start) {
    if (const TItemRecord* Next = FindNext(cSlot, Line, Start)) return Next;
    return Search(cSlot, Line, Start);
  }
  // The same, when the item is the one after the last found (or the first of a line named
  // by ExpectLine): the way lines are read nearly always.
  const TItemRecord* FindNext(int cSlot, int32_t Line, int32_t Start) {
    if (Line == HintLine && cSlot == HintSlot && pHint < pHintEnd && pHint->Start == Start) return pHint++;
    return nullptr;
  }
  // Whether the line certainly has no item read from Start: the last one found or recorded
  // is its last and starts before Start (the way a line is read the first time).
  bool KnownAbsent(int cSlot, int32_t Line, int32_t Start) const {
    return Line == HintLine && cSlot == HintSlot && pHint == pHintEnd &&
           (pHint == pHintBegin || pHint[-1].Start < Start);
  }
  // Reading goes on further along the line of the last item found, at Start: the next item
  // found is the one read from there, when the line has one.
  void SkipTo(int cSlot, int32_t Line, int32_t Start) {
    if (Line != HintLine || cSlot != HintSlot) return;
    while (pHint < pHintEnd && pHint->Start < Start) ++pHint;
  }
  // Reading goes on at the start of this line.
  void ExpectLine(int cSlot, int32_t Line) {
    const std::vector<TLineItems>& Table = Lines[cSlot];
    const TLineItems Items = (Line >= 1 && static_cast<size_t>(Line) <= Table.size()) ? Table[Line - 1] : TLineItems{};
    SetHint(cSlot, Line, Items, Items.First);
  }
  // Records an item of a line of a source that has nLines lines, replacing one read from
  // the same position before.
  void Store(int cSlot, int32_t Line, size_t nLines, const TItemRecord& Record);

  // Text that is not found in the line (strings with escapes or doubled quotes).
  uint32_t StoreText(std::string_view Text);
  std::string_view StoredText(uint32_t Offset, uint16_t Length) const {
    return std::string_view(Texts).substr(Offset, Length);
  }

 private:
  struct TLineItems {
    uint32_t First = 0;  // index of the line's first record; its records are sorted by Start
    uint32_t Count = 0;
  };

  const TItemRecord* Search(int cSlot, int32_t Line, int32_t Start);
  void SetHint(int cSlot, int32_t Line, const TLineItems& Items, uint32_t cNext) {
    HintSlot = cSlot;
    HintLine = Line;
    if (Items.Count == 0) {
      pHintBegin = pHint = pHintEnd = nullptr;
      return;
    }
    pHintBegin = &Records[Items.First];
    pHint = pHintBegin + (cNext - Items.First);
    pHintEnd = pHintBegin + Items.Count;
  }
  // Moves the line's records to the end, with room for one more in the same block.
  void MoveToEnd(TLineItems& Items);
  // Copies the live records together when moved lines have left too much behind.
  void Compact();

  TItemRecordStore Records;
  std::array<std::vector<TLineItems>, MaxSources> Lines;
  std::string Texts;
  size_t nLive = 0;
  // Where the record after the last one found is: sequential reading finds it first.
  int HintSlot = -1;
  int32_t HintLine = 0;
  const TItemRecord* pHintBegin = nullptr;  // the line's records
  const TItemRecord* pHint = nullptr;
  const TItemRecord* pHintEnd = nullptr;
};

}  // namespace quor
