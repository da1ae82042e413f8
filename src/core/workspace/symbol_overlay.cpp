/*
 * Finds the identifier under a 1-based column and, when the symbol table knows it, builds the
 * overlay from the symbol's record. SymbolOverlayAt takes both the word and its start column from
 * SymbolWordAt.
 */
#include "workspace/symbol_overlay.h"

#include "common/text.h"

namespace quor {

namespace {

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

}  // namespace

std::optional<TSymbolWord> SymbolWordAt(std::string_view Text, int32_t Column) {
  // Column is 1-based, so 0 or anything past the end gives nothing.
  if (Column < 1 || static_cast<size_t>(Column) > Text.size()) return std::nullopt;
  size_t Start = static_cast<size_t>(Column - 1);
  if (!IsWordChar(Text[Start])) return std::nullopt;
  size_t End = Start;
  while (Start > 0 && IsWordChar(Text[Start - 1])) --Start;
  while (End < Text.size() && IsWordChar(Text[End])) ++End;
  while (Start < End && !IsLetter(Text[Start]) && Text[Start] != '_') ++Start;
  // For Text "12ab" and Column 2 the run is "12ab", the leading digits are skipped and the result
  // is "ab" at column 3; for "123" nothing is left.
  if (Start == End) return std::nullopt;
  return TSymbolWord{std::string(Text.substr(Start, End - Start)), static_cast<int32_t>(Start + 1)};
}

std::optional<TSymbolOverlay> SymbolOverlayAt(const TSymbolTable& Symbols, std::string_view Text, int32_t Column) {
  const std::optional<TSymbolWord> Word = SymbolWordAt(Text, Column);
  if (!Word) return std::nullopt;
  const TRec* Symbol = Symbols.FindSymbol(Word->Text, false);
  if (!Symbol) return std::nullopt;
  TSymbolOverlay Overlay;
  // The value is shown as its 32-bit pattern in 8 hex digits, so -1 appears as $FFFFFFFF.
  Overlay.Text = Symbol->Name + " = $" + HexText(static_cast<uint32_t>(Symbol->IntValue), 8);
  Overlay.Column = Word->Column;
  Overlay.SourceID = Symbol->SourceID;
  Overlay.Line = Symbol->Line;
  return Overlay;
}

}  // namespace quor
