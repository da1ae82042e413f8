// Replaying items: an item read once from a line is recorded, and reading from the same
// position of the same line again gives it back without reading the text, as long as the
// settings it depends on are as they were. The reports an item owes and the parameter
// substitution of macro bodies happen on every reading all the same (FinishItem).
#include "assembler/lexer.h"
#include "common/text.h"

namespace quor {

namespace {

constexpr uint16_t ReportFlags = ifIllegalString | ifOctalWarning | ifBackslash;

bool EqualsUpperCased(std::string_view Line, std::string_view Upper) {
  if (Line.size() != Upper.size()) return false;
  for (size_t i = 0; i < Line.size(); ++i) {
    if (UpperAscii(Line[i]) != Upper[i]) return false;
  }
  return true;
}

}  // namespace

void TLexer::StartItemReplay(bool bOn) {
  ItemCache.Clear();
  bReplayItems = bOn;
  ReplayKeywordGeneration = Keywords.Generation();
}

bool TLexer::ReadUnderSettingsNow(const TItemRecord& Record) const {
  if (Record.Has(ifQuoteDependent) && Record.Has(ifQuoteIsNumber) != bQuoteIsNumber) return false;
  if (Record.Has(ifEscapeDependent) && Record.Has(ifEscapes) != (*pSupportStringEscapes != 0)) return false;
  return !Record.Has(ifRadixDependent) || Record.Extra == RadixKey();
}

// Any item of a line, the reading position being inside it.
bool TLexer::ReplayItem() {
  if (Keywords.Generation() != ReplayKeywordGeneration) {
    // Another processor's keywords: every identifier may read differently now.
    ItemCache.Clear();
    ReplayKeywordGeneration = Keywords.Generation();
    return false;
  }
  const TItemRecord* Found = ItemCache.Find(Lex.cSourceListPos, Lex.Line, Lex.LPos);
  if (!Found) return false;
  const TItemRecord Record = *Found;  // reading on may record more, which may move it
  if (Record.Bits & (ifLineEnd | ifBackslash | ifTextStored | ifTextUpper | ifDependencyFlags)) {
    if (Record.Has(ifLineEnd)) {
      Lex.LPos = Lex.LEnd + 1;
      return false;
    }
    if (!ReadUnderSameSettings(Record)) return false;  // read again, and recorded anew
    if (Record.Bits & ifDependencyFlags) ++nSettingDependentReads;
    if (Record.Has(ifBackslash) && Lex.pActiveMacro != 0 && !bSkipping) {
      Lex.LPos = Record.End - 1;
      ReadKeywordFromExpression();
      return true;
    }
    if (Record.Has(ifTextStored)) {
      Lex.ITxt.assign(ItemCache.StoredText(Record.Value, Record.TextLength));
    } else if (Record.Has(ifTextUpper)) {
      Lex.ITxt.assign(lTxt.data() + Record.TextStart - 1, Record.TextLength);
      for (char& c : Lex.ITxt) c = UpperAscii(c);
    }
  }
  if (!(Record.Bits & (ifTextStored | ifTextUpper))) {
    PendingText = lTxt.data() + Record.TextStart - 1;
    PendingLength = Record.TextLength;
  }
  Lex.LPos = Record.End;
  Lex.Item = Record.Kind();
  switch (Lex.Item) {
    case I_TokenN:
      Lex.ITokVal = static_cast<TToken>(Record.Extra);
      Lex.IHash = Record.Value;
      return true;
    case I_Ident:
      Lex.IHash = Record.Value;
      if (!bSkipping && Lex.pActiveMacro >= 1) SubstituteParameter();
      return true;
    case I_Char:
      Lex.ICharCode = static_cast<uint16_t>(Record.Value);
      if (Record.Has(ifTerminator)) AfterTerminator();
      return true;
    case I_Float:
      Lex.INumVal = static_cast<int32_t>(Record.Value);
      IFltVal = DecimalValue(ItemText());
      return true;
    case I_Integer:
    case I_Unknown:
      Lex.INumVal = static_cast<int32_t>(Record.Value);
      break;
    default:
      break;
  }
  if (Record.Bits & (ifOctalWarning | ifIllegalString)) {
    ScanFlags = Record.Bits;
    FinishItem();
  }
  return true;
}

// Records the item just read from the text. TextStart is where it begins after blanks.
void TLexer::RememberItem(int32_t TextStart) {
  const std::string_view Text = Lex.ITxt;
  if (Lex.LPos > TItemCache::MaxPosition || Text.size() > TItemCache::MaxPosition) return;
  TItemRecord Record;
  Record.Start = static_cast<uint16_t>(Lex.LastLPos);
  Record.End = static_cast<uint16_t>(Lex.LPos);
  Record.TextLength = static_cast<uint16_t>(Text.size());
  Record.Bits = static_cast<uint16_t>(Lex.Item | (ScanFlags & (ReportFlags | ifDependencyFlags)));
  if ((ScanFlags & ifQuoteDependent) && bQuoteIsNumber) Record.Bits |= ifQuoteIsNumber;
  if ((ScanFlags & ifEscapeDependent) && *pSupportStringEscapes != 0) Record.Bits |= ifEscapes;
  if (ScanFlags & ifRadixDependent) {
    if (RadixKey() < 0 || RadixKey() > 0xFFFF) return;
    Record.Extra = static_cast<uint16_t>(RadixKey());
  }
  switch (Lex.Item) {
    case I_TokenN:
      Record.Extra = static_cast<uint16_t>(Lex.ITokVal);
      Record.Value = Lex.IHash;
      break;
    case I_Ident:
      Record.Value = Lex.IHash;
      break;
    case I_Char:
      Record.Value = Lex.ICharCode;
      if (Lex.ICharCode == CharCode(',') || Lex.ICharCode == CharCode(')')) Record.Bits |= ifTerminator;
      break;
    case I_Integer:
    case I_Unknown:
    case I_Float:
      Record.Value = static_cast<uint32_t>(Lex.INumVal);
      break;
    default:
      break;
  }
  // The text is nearly always the line's own, as it stands or upper-cased (numbers); a
  // string's starts after its quote. Names and punctuation are read as they stand.
  const std::string_view Line = lTxt;
  auto LineText = [&](int32_t From) { return Line.substr(From - 1, Text.size()); };
  if (Lex.Item == I_Ident || Lex.Item == I_TokenN || Lex.Item == I_Char || LineText(TextStart) == Text) {
    Record.TextStart = static_cast<uint16_t>(TextStart);
  } else if (TextStart < Lex.LEnd && LineText(TextStart + 1) == Text) {
    Record.TextStart = static_cast<uint16_t>(TextStart + 1);
  } else if (EqualsUpperCased(LineText(TextStart), Text)) {
    Record.TextStart = static_cast<uint16_t>(TextStart);
    Record.Bits |= ifTextUpper;
  } else if (Lex.Item == I_String) {
    Record.Value = ItemCache.StoreText(Text);
    Record.Bits |= ifTextStored;
  } else {
    return;  // a number whose text was rearranged (blanks in a binary number): read each time
  }
  StoreRecord(Record);
}

// Only blanks are left after the item before.
void TLexer::RememberLineEnd() {
  TItemRecord Record;
  Record.Start = static_cast<uint16_t>(Lex.LastLPos);
  Record.Bits = ifLineEnd;
  StoreRecord(Record);
}

// A "\" read as the start of a keyword built from an expression: outside a macro body it
// reads as punctuation, which is what is recorded.
void TLexer::RememberBackslash(int32_t TextStart) {
  if (TextStart >= TItemCache::MaxPosition) return;
  TItemRecord Record;
  Record.Start = static_cast<uint16_t>(Lex.LastLPos);
  Record.End = static_cast<uint16_t>(TextStart + 1);
  Record.TextStart = static_cast<uint16_t>(TextStart);
  Record.TextLength = 1;
  Record.Value = CharCode('\\');
  Record.Bits = static_cast<uint16_t>(uint16_t{I_Char} | ifBackslash);
  StoreRecord(Record);
}

void TLexer::StoreRecord(const TItemRecord& Record) {
  const TSourceLines* Lines = Sources[Lex.cSourceListPos];
  if (!Lines || Lex.LastLPos > TItemCache::MaxPosition) return;
  ItemCache.Store(Lex.cSourceListPos, Lex.Line, Lines->size(), Record);
}

}  // namespace quor
