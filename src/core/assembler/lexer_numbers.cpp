// Numbers: $hex, 0xhex, 0rROMAN, %binary, suffixed forms (H, Q/O, B), leading-zero octal,
// numbers in the SETRADIX radix, decimals and decimal fractions.
#include <charconv>

#include "assembler/lexer.h"
#include "common/text.h"

namespace quor {

namespace {

// Value keeps accumulating even after bValid turns false, so an invalid number still has a value.
struct TDigitsValue {
  uint32_t Value = 0;
  bool bValid = true;
};

// Value of Digits in Base, modulo 2^32; blanks are ignored.
TDigitsValue DigitsValue(std::string_view Digits, int Base) {
  TDigitsValue Result;
  for (char c : Digits) {
    if (c == ' ') continue;
    const int Digit = DigitValue(c);
    // A non-digit gives DigitValue 36, so it always invalidates; for example "19" in base 8 is
    // invalid, and its value is 1*8+9=17.
    if (Digit >= Base) Result.bValid = false;
    Result.Value = Result.Value * static_cast<uint32_t>(Base) + static_cast<uint32_t>(Digit);
  }
  return Result;
}

// Returns 0 for any other character, which is what ends ReadRoman's scan.
constexpr int RomanDigitValue(char c) {
  switch (UpperAscii(c)) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
  }
}

// Only the appended part is upper-cased; what Target already held stays as it was.
void AppendUpper(std::string& Target, std::string_view Text) {
  const size_t From = Target.size();
  Target += Text;
  for (size_t i = From; i < Target.size(); ++i) Target[i] = UpperAscii(Target[i]);
}

}  // namespace

// The value of digits with one decimal point. With up to 19 significant digits the digits
// and the power of ten are exact, so one division rounds correctly; longer texts take the
// general conversion.
long double DecimalValue(std::string_view Text) {
  uint64_t Digits = 0;
  int Significant = 0, Decimals = 0;
  bool bAfterPoint = false;
  for (char c : Text) {
    if (c == '.') {
      bAfterPoint = true;
      continue;
    }
    // Leading zeros are not significant: for "0.0125", Significant is 3, Decimals is 4 and Digits
    // is 125, so the result is 125/10^4.
    if (Significant > 0 || c != '0') ++Significant;
    Digits = Digits * 10 + static_cast<uint64_t>(c - '0');
    if (bAfterPoint) ++Decimals;
  }
  if (Significant <= 19) {
    long double Scale = 1;
    for (int i = 0; i < Decimals; ++i) Scale *= 10;
    if (Decimals <= 27) return static_cast<long double>(Digits) / Scale;
  }
  long double Value = 0;
  std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  return Value;
}

void TLexer::ReadNumber() {
  const int32_t Start = Lex.LPos;
  const char First = lTxt[Start - 1];
  const char Second = UpperAscii(At(Start + 1));
  if (First == '0' && Second == 'X') {
    ReadHexAfterPrefix(Start + 2);
    return;
  }
  if (First == '0' && Second == 'R') {
    ReadRoman(Start + 2);
    return;
  }
  // Any number that starts with 0 reads differently once SETRADIX is set, so the flag is raised
  // even when SETRADIX is off.
  if (First == '0') ScanFlags |= ifRadixDependent;
  if (bRadixSet && First == '0') {
    ReadInRadix();
    return;
  }
  if (ReadPlainDecimal()) return;

  int32_t End = Start;
  while (IsHexDigit(At(End))) ++End;
  const std::string_view Run = lTxt.substr(Start - 1, End - Start);
  Lex.LPos = End;
  AppendUpper(Lex.ITxt, Run);
  Lex.Item = I_Integer;

  const char Suffix = UpperAscii(At(End));
  TDigitsValue Number;
  if (Suffix == 'H') {
    Number = DigitsValue(Run, 16);
  } else if (Suffix == 'Q' || Suffix == 'O') {
    Number = DigitsValue(Run, 8);
  } else if (UpperAscii(Run.back()) == 'B') {
    Number = DigitsValue(Run.substr(0, Run.size() - 1), 2);
  } else if (!bRadixSet && Run.size() >= 2 && First == '0') {
    Number = DigitsValue(Run, 8);
    // Only a value above 7 warns: "010" reads as 8 and warns, while "07" is the same in either
    // base and does not.
    if (Number.bValid && Number.Value > 7) ScanFlags |= ifOctalWarning;
  } else {
    Number = DigitsValue(Run, 10);
    // A point followed by a second point is "..", so "1..5" stays an integer followed by that
    // punctuation.
    if (Number.bValid && At(End) == '.' && At(End + 1) != '.') {
      Lex.INumVal = static_cast<int32_t>(Number.Value);
      ReadDecimalFraction();
      return;
    }
  }
  // The suffix letter is consumed and kept in the text; a B suffix was already part of the run.
  if (Suffix == 'H' || Suffix == 'Q' || Suffix == 'O') {
    Lex.ITxt += Suffix;
    ++Lex.LPos;
  }
  Lex.INumVal = static_cast<int32_t>(Number.Value);
  if (!Number.bValid) Lex.Item = I_Unknown;
}

// The common case, a decimal number of digits only that no suffix or letter follows; false
// (nothing read) for everything else.
bool TLexer::ReadPlainDecimal() {
  const int32_t Start = Lex.LPos;
  const char* Text = lTxt.data();
  int32_t End = Start;
  uint32_t Value = 0;
  while (End <= Lex.LEnd && HasClass(Text[End - 1], ccDigit)) {
    Value = Value * 10 + static_cast<uint32_t>(Text[End - 1] - '0');
    ++End;
  }
  // Nothing is changed when a letter follows, as in "12H", so ReadNumber can start again at the
  // same position.
  if (End <= Lex.LEnd && HasClass(Text[End - 1], ccLetter)) return false;  // hex, suffixes
  if (End - Start >= 2 && Text[Start - 1] == '0') return false;           // leading-zero octal
  Lex.ITxt.assign(Text + Start - 1, End - Start);
  Lex.INumVal = static_cast<int32_t>(Value);
  Lex.LPos = End;
  Lex.Item = I_Integer;
  // INumVal keeps the integer part, and ReadDecimalFraction adds the float value.
  if (At(End) == '.' && At(End + 1) != '.') ReadDecimalFraction();
  return true;
}

void TLexer::ReadDecimalFraction() {
  Lex.ITxt += '.';
  ++Lex.LPos;
  while (IsDigit(At(Lex.LPos))) Lex.ITxt += lTxt[Lex.LPos++ - 1];
  // The value is taken from the whole text, integer part included, so "3.25" gives 3.25.
  IFltVal = DecimalValue(Lex.ITxt);
  Lex.Item = I_Float;
}

// Hexadecimal digits and blanks after "$" or "0x". Without a digit, "$" is the location
// counter and "0x" is the number 0 followed by whatever starts at the "x".
void TLexer::ReadHexAfterPrefix(int32_t DigitsStart) {
  int32_t End = DigitsStart;
  bool bAnyDigit = false;
  while (At(End) == ' ' || IsHexDigit(At(End))) bAnyDigit |= At(End++) != ' ';
  const bool bDollar = lTxt[Lex.LPos - 1] == '$';
  if (!bAnyDigit) {
    Lex.ITxt.assign(bDollar ? "$" : "0");
    Lex.ICharCode = CharCode('$');
    // ICharCode is set for both cases, but it only matters for the I_Char "$". For "0x" only the
    // "0" is consumed.
    Lex.Item = bDollar ? I_Char : I_Integer;
    Lex.INumVal = 0;
    ++Lex.LPos;
    return;
  }
  const std::string_view Digits = lTxt.substr(DigitsStart - 1, End - DigitsStart);
  Lex.ITxt.assign(bDollar ? "$" : "0X");
  AppendUpper(Lex.ITxt, Digits);
  uint32_t Value = 0;
  for (char c : Digits) {
    if (c != ' ') Value = (Value << 4) | static_cast<uint32_t>(DigitValue(c));
  }
  Lex.INumVal = static_cast<int32_t>(Value);
  Lex.Item = I_Integer;
  Lex.LPos = End;
}

void TLexer::ReadRoman(int32_t DigitsStart) {
  int32_t End = DigitsStart;
  while (RomanDigitValue(At(End)) != 0) ++End;
  Lex.Item = I_Integer;
  // "0R" with no Roman digit reads as 0, and only the "0" is consumed.
  if (End == DigitsStart) {
    Lex.ITxt.assign("0");
    Lex.INumVal = 0;
    ++Lex.LPos;
    return;
  }
  const std::string_view Digits = lTxt.substr(DigitsStart - 1, End - DigitsStart);
  uint32_t Value = 0;
  int Right = 0;
  for (auto c = Digits.rbegin(); c != Digits.rend(); ++c) {
    const int Digit = RomanDigitValue(*c);
    // A digit smaller than the one to its right is subtracted. For "XIV", reading from the right:
    // V gives 5, I<5 gives 4, and X gives 14.
    Value = Digit < Right ? Value - static_cast<uint32_t>(Digit) : Value + static_cast<uint32_t>(Digit);
    Right = Digit;
  }
  Lex.ITxt.assign("0R");
  AppendUpper(Lex.ITxt, Digits);
  Lex.INumVal = static_cast<int32_t>(Value);
  Lex.LPos = End;
}

void TLexer::ReadInRadix() {
  const int32_t Start = Lex.LPos;
  // A character keeps the scan going only while its digit value is below Limit. In radix 16, "0FF"
  // gives 255.
  const int Limit = Radix < 36 ? Radix : 36;  // DigitValue gives 36 for a non-digit
  int32_t End = Start + 1;  // the leading zero is always part of the number
  while (DigitValue(At(End)) < Limit) ++End;
  const std::string_view Digits = lTxt.substr(Start - 1, End - Start);
  uint32_t Value = 0;
  for (char c : Digits) Value = Value * static_cast<uint32_t>(Radix) + static_cast<uint32_t>(DigitValue(c));
  AppendUpper(Lex.ITxt, Digits);
  Lex.INumVal = static_cast<int32_t>(Value);
  Lex.Item = I_Integer;
  Lex.LPos = End;
}

void TLexer::ReadBinaryPercent() {
  const char Next = At(Lex.LPos + 1);
  // Without a bit after it, "%" is punctuation.
  if (Next != '0' && Next != '1' && Next != 'X' && Next != 'x') {
    ReadPunctuation('%');
    return;
  }
  ++Lex.LPos;
  Lex.ITxt.assign("%");
  uint32_t Value = 0;
  for (char c = At(Lex.LPos); c == '0' || c == '1' || c == 'X' || c == 'x' || c == ' ';
       c = At(++Lex.LPos)) {
    if (c == ' ') continue;
    // An X or x counts as a 0 bit, and blanks are skipped and left out of the text. So "%1X1" is
    // 5.
    Value = (Value << 1) | (c == '1' ? 1u : 0u);
    Lex.ITxt += c;
  }
  Lex.INumVal = static_cast<int32_t>(Value);
  Lex.Item = I_Integer;
}

}  // namespace quor
