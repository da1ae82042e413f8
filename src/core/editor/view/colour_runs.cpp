/*
 * Reads a line's colouring stream, where each record is a kind byte followed by a kind-specific
 * payload, and turns it into runs of columns. TStreamReader reads little-endian values, and Has
 * reports whether enough bytes remain. DecodeColourRuns checks each record's size before reading
 * it, so a truncated stream stops after its last complete record. The Add lambda advances the
 * column and merges a new run into the previous one when style and blank flag match.
 */
#include "editor/view/colour_runs.h"

#include "editor/scanner/syntax_scanner.h"

namespace quor {
namespace {

class TStreamReader {
 public:
  explicit TStreamReader(std::string_view Data) : Data(Data) {}

  bool AtEnd() const { return Position >= Data.size(); }
  // This holds as long as every read and skip is preceded by a Has check, which keeps Position at
  // or below Data.size().
  bool Has(size_t Count) const { return Data.size() - Position >= Count; }
  uint32_t Byte() { return static_cast<uint8_t>(Data[Position++]); }
  // Little-endian: bytes 0x34 then 0x12 give 0x1234.
  uint32_t Word() {
    const uint32_t Low = Byte();
    return Low | Byte() << 8;
  }
  uint32_t Long() {
    const uint32_t Low = Word();
    return Low | Word() << 16;
  }
  void Skip(size_t Count) { Position += Count; }

 private:
  std::string_view Data;
  size_t Position = 0;
};

}  // namespace

void DecodeColourRuns(std::string_view Data, std::vector<TColourRun>& Runs) {
  Runs.clear();
  int32_t Column = 1;
  // A zero or negative length adds nothing and leaves Column unchanged. Two identifier records of
  // lengths 3 and 2, starting at column 1, merge into one run {1, 5, OvIdent}.
  auto Add = [&](int32_t Length, TOverride Style, bool bBlank) {
    if (Length <= 0) return;
    if (!Runs.empty() && Runs.back().Style == Style && Runs.back().bBlank == bBlank) {
      Runs.back().Length += Length;
    } else {
      Runs.push_back({Column, Length, Style, bBlank});
    }
    Column += Length;
  };
  TStreamReader Reader(Data);
  while (!Reader.AtEnd()) {
    const uint32_t Kind = Reader.Byte();
    switch (Kind) {
      // These records carry only a two-byte length. Blanks use the identifier style with bBlank
      // set, so they never merge with identifier text.
      case srBlanks:
      case srError:
      case srComment: {
        if (!Reader.Has(2)) return;
        const int32_t Length = static_cast<int32_t>(Reader.Word());
        Add(Length, Kind == srError ? OvError : Kind == srComment ? OvComment : OvIdent, Kind == srBlanks);
        break;
      }
      // A length byte followed by that many bytes of text; the text is skipped, and its length is
      // the column count.
      case srIdentifier: {
        if (!Reader.Has(1)) return;
        const uint32_t Length = Reader.Byte();
        if (!Reader.Has(Length)) return;
        Reader.Skip(Length);
        Add(static_cast<int32_t>(Length), OvIdent, false);
        break;
      }
      case srInteger:
      case srFloat:
      case srString: {
        if (!Reader.Has(1)) return;
        const int32_t Length = static_cast<int32_t>(Reader.Byte());
        // Integers carry a four-byte value and floats eight; strings carry their own size byte.
        // Only the first length byte sets the columns.
        size_t ValueSize = Kind == srInteger ? 4 : 8;
        if (Kind == srString) {
          if (!Reader.Has(1)) return;
          ValueSize = Reader.Byte();
        }
        if (!Reader.Has(ValueSize)) return;
        Reader.Skip(ValueSize);
        Add(Length, OvConstant, false);
        break;
      }
      case srToken: {
        // One length byte plus a four-byte value; only the keyword bit of the value picks the
        // style.
        if (!Reader.Has(5)) return;
        const int32_t Length = static_cast<int32_t>(Reader.Byte());
        const uint32_t Value = Reader.Long();
        Add(Length, (Value & TokenKeyword) != 0 ? OvToken : OvIdent, false);
        break;
      }
      // An unknown kind consumes just its kind byte and colours one column.
      default: Add(1, OvIdent, false); break;
    }
  }
}

}  // namespace quor
