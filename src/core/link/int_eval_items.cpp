// The evaluator's tokenizer: one item at a time from FIndex.
#include "common/text.h"
#include "link/int_eval.h"

namespace quor {

void TIntEval::SetExpr(std::string_view Value) {
  FExpr.assign(Value);
  // FLength is the bound that At checks, so it is set before SetIndex reads the first item; the
  // error is cleared here and again by SetIndex.
  FLength = static_cast<int32_t>(FExpr.size());
  FError = eeNone;
  SetIndex(1);
}

void TIntEval::SetDefRadix(int32_t Value) {
  // Any value other than 16, including 0 or 8, gives radix 10.
  FDefRadix = Value == 16 ? 16 : 10;
  // An item already read is read again from where it began. For example, "FF" that was a name
  // under radix 10 becomes the integer 255 after switching to 16.
  if (FSValid) SetIndex(FPreviousIndex);
}

void TIntEval::SetIndex(int32_t Value) {
  // Positions below 1 are clamped to 1. Clearing FSValid makes LookItem read afresh from the new
  // position.
  FIndex = Value < 1 ? 1 : Value;
  FError = eeNone;
  FSValid = false;
  LookItem();
}

void TIntEval::LookItem() {
  if (!FSValid) NextItem();
}

void TIntEval::GetItem() {
  LookItem();
  // An unterminated string or character constant only becomes the evaluator's error when it is
  // consumed. Fail keeps the first error and ignores later ones.
  if (FItemError != eeNone) Fail(FItemError);
  FSValid = false;
}

bool TIntEval::IsIdent(std::string_view Text) const {
  return FItem == eiIdent && CompareNoCaseAscii(FITxt, Text) == 0;
}

void TIntEval::NextItem() {
  // With spaces reported, blanks are not skipped here; each one becomes a one-character eiChar
  // item in the branch below.
  if (!FReportSpacesF) {
    while (FIndex <= FLength && HasClass(At(FIndex), ccBlank)) ++FIndex;
  }
  FPreviousIndex = FIndex;
  FSValid = true;
  FITxt.clear();
  FIValue = 0;
  FItemError = eeNone;
  const char c = At(FIndex);
  // At returns '\0' past the end. A ";" is never consumed, so every later NextItem returns eiEOL
  // again.
  if (FIndex > FLength || c == ';') {
    FItem = eiEOL;  // a ";" starts a comment: the position stays on it
  } else if (HasClass(c, ccBlank)) {
    FItem = eiChar;
    FITxt.assign(1, c);
    ++FIndex;
  } else if (IsDigit(c)) {
    ReadRadixNumber(FDefRadix, false);
  } else if (c == '$') {
    // For example, under default radix 16, "$10" is decimal 10 with item text "10". Under default
    // radix 10, "$1F" is 31 with item text "$1F".
    ReadRadixNumber(FDefRadix == 16 ? 10 : 16, true);
  } else if (HasClass(c, ccIdentifierStart)) {
    ReadNameOrHexNumber();
  } else if (c == '%') {
    ReadBinaryNumber();
  } else if (c == '\'' || c == '"') {
    ReadQuoted(c);
  } else {
    ReadPunctuation();
  }
}

// Digits of Radix, after a "$" when bPrefixed. The item text names its radix the way the
// number text does: "$" for hexadecimal, plain digits for decimal.
void TIntEval::ReadRadixNumber(int32_t Radix, bool bPrefixed) {
  int32_t Position = FIndex + (bPrefixed ? 1 : 0);
  uint64_t Value = 0;
  const int32_t First = Position;
  // Digits are taken while DigitValue is below Radix, and the value wraps modulo 2^64. Under radix
  // 10, "12" gives 0*10+1 = 1, then 1*10+2 = 12.
  while (Position <= FLength && DigitValue(At(Position)) < Radix) {
    Value = Value * static_cast<uint64_t>(Radix) + static_cast<uint64_t>(DigitValue(At(Position)));
    ++Position;
  }
  // Only a "$" with no digit after it gets here. The item is eiUnknown with text "$", and reading
  // resumes after it.
  if (Position == First) {
    FItem = eiUnknown;
    FITxt.assign(1, At(FIndex));
    FIndex = Position;
    return;
  }
  FItem = eiInteger;
  FIValue = static_cast<int64_t>(Value);
  // The "$" marks radix 16 whether or not the text had one, so "FF" under radix 16 shows as "$FF".
  FITxt = Radix == 16 ? "$" : "";
  FITxt.append(FExpr, static_cast<size_t>(First - 1), static_cast<size_t>(Position - First));
  FIndex = Position;
}

// A name of letters, digits, "_", "$" and "%"; under radix 16 a name made only of
// hexadecimal digits is a number (FF, ABC).
void TIntEval::ReadNameOrHexNumber() {
  int32_t Position = FIndex;
  bool bAllHex = true;
  // Under radix 16, "ABC" is read again as the number 2748, while "ABCG" stays a name. Under radix
  // 10, "FF" is a name.
  while (Position <= FLength && HasClass(At(Position), ccIdentifierPart)) {
    bAllHex = bAllHex && IsHexDigit(At(Position));
    ++Position;
  }
  if (FDefRadix == 16 && bAllHex) {
    ReadRadixNumber(16, false);
    return;
  }
  FItem = eiIdent;
  FITxt.assign(FExpr, static_cast<size_t>(FIndex - 1), static_cast<size_t>(Position - FIndex));
  FIndex = Position;
}

// "%" and binary digits; blanks between the digits are allowed and ignored.
void TIntEval::ReadBinaryNumber() {
  int32_t Position = FIndex + 1;
  const char Next = At(Position);
  // A "%" at the end of the line, or followed by anything other than 0, 1 or a blank, is an
  // eiUnknown "%" item.
  if (Position > FLength || (Next != '0' && Next != '1' && !HasClass(Next, ccBlank))) {
    FItem = eiUnknown;
    FITxt = "%";
    FIndex = Position;
    return;
  }
  uint64_t Value = 0;
  FITxt = "%";
  // Blanks after the digits are consumed too. "%1 01" gives 5 with text "%101", and bits beyond 64
  // are shifted out.
  for (; Position <= FLength; ++Position) {
    const char c = At(Position);
    if (c == '0' || c == '1') {
      Value = Value << 1 | static_cast<uint64_t>(c - '0');
      FITxt += c;
    } else if (!HasClass(c, ccBlank)) {
      break;
    }
  }
  FItem = eiInteger;
  FIValue = static_cast<int64_t>(Value);
  FIndex = Position;
}

// A character constant ('AB' is $4142) or a string; a doubled quote inside stands for one.
void TIntEval::ReadQuoted(char Quote) {
  int32_t Position = FIndex + 1;
  std::string Text;
  bool bClosed = false;
  while (Position <= FLength) {
    const char c = At(Position++);
    if (c != Quote) {
      Text += c;
    } else if (At(Position) == Quote && Position <= FLength) {
      Text += c;
      ++Position;
    } else {
      bClosed = true;
      break;
    }
  }
  if (!bClosed) FItemError = eeUnterminatedString;
  FIndex = Position;
  if (Quote == '"') {
    FItem = eiString;
    FITxt = std::move(Text);
    return;
  }
  uint64_t Value = 0;
  // Only the last eight characters survive the shifts, and '' gives 0.
  for (const char c : Text) Value = Value << 8 | static_cast<unsigned char>(c);
  FItem = eiInteger;
  FIValue = static_cast<int64_t>(Value);
  FITxt = "'" + Text + "'";
}

void TIntEval::ReadPunctuation() {
  // Pairs are tried before single characters, so ">=" is one item while ">" followed by anything
  // else is one character.
  static constexpr std::string_view Pairs[] = {"(*", "*)", "<=", "<>", ">="};
  FItem = eiChar;
  for (const std::string_view Pair : Pairs) {
    // FIndex < FLength makes sure a second character exists before the pair is matched.
    if (At(FIndex) == Pair[0] && FIndex < FLength && At(FIndex + 1) == Pair[1]) {
      FITxt.assign(Pair);
      FIndex += 2;
      return;
    }
  }
  FITxt.assign(1, At(FIndex));
  ++FIndex;
}

void TIntEval::GetRemainingStr(std::string& Text) {
  LookItem();
  // The text starts where the current item began, so at a ";" it includes the ";". Past the end of
  // the line, it is empty.
  Text = FPreviousIndex <= FLength ? FExpr.substr(static_cast<size_t>(FPreviousIndex - 1)) : std::string();
}

void TIntEval::ShowItem(std::string& Text) const {
  switch (FItem) {
    case eiNull: Text = "Null"; return;
    case eiEOL: Text = "EOL"; return;
    case eiIdent: Text = "Ident{" + FITxt + "}"; return;
    case eiChar: Text = "Char {" + FITxt + "}"; return;
    case eiInteger: Text = "Integer {" + FITxt + "}"; return;
    case eiString: Text = "String {" + FITxt + "}"; return;
    case eiUnknown: Text = "Unknown"; return;
    case eiSpace: break;
  }
  Text = "WTF ?";
}

void TIntEval::SkipPunctuation(std::string_view Text, bool bRequired) {
  LookItem();
  // Missing required punctuation gives eeSyntax and leaves the current item unconsumed.
  if (IsChar(Text)) GetItem();
  else if (bRequired) Fail(eeSyntax);
}

void TIntEval::AddSymbol(std::string_view Name, int64_t Value) {
  std::string Key = UpperCaseAscii(Name);
  // An existing name is updated even when the table is full. New names are dropped once MaxSymbols
  // are held, and names differing only in case share one entry.
  if (const auto Found = FSymbols.find(Key); Found != FSymbols.end()) Found->second = Value;
  else if (FSymbols.size() < static_cast<size_t>(MaxSymbols)) FSymbols.emplace(std::move(Key), Value);
}

void TIntEval::ClearSymbols() { FSymbols.clear(); }

}  // namespace quor
