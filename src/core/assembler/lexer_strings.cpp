// Quoted text: double-quoted strings, single-quoted character constants, escapes.
#include "assembler/lexer.h"
#include "common/text.h"

namespace quor {

// Reads from the opening quote at Lex.LPos up to the matching quote or the end of the line;
// Lex.LPos ends just past the closing quote, or at LEnd+1 when none was found. A single-quoted
// item is flagged as depending on bQuoteIsNumber because that setting decides whether it becomes a
// number or a string.
void TLexer::ReadQuoted(char Quote) {
  const bool bEscapes = *pSupportStringEscapes != 0;
  if (Quote == '\'') ScanFlags |= ifQuoteDependent;
  std::string& Text = Lex.ITxt;
  int32_t p = Lex.LPos + 1;
  bool bBackslash = false;  // only text with a backslash reads differently with escapes on
  bool bClosed = false;
  while (p <= Lex.LEnd) {
    const char c = lTxt[p - 1];
    if (c == Quote) {
      // A doubled quote adds one quote and reading goes on, so 'it''s' reads as it's.
      if (At(p + 1) == Quote) {  // a doubled quote stands for one
        Text += Quote;
        p += 2;
        continue;
      }
      ++p;
      bClosed = true;
      break;
    }
    bBackslash |= c == '\\';
    // "\\" and "\<quote>" are kept whole for the escape pass, when a character follows them.
    if (bEscapes && c == '\\' && p + 2 <= Lex.LEnd) {
      const char Next = lTxt[p];
      if (Next == '\\' || Next == Quote) {
        Text += c;
        Text += Next;
        p += 2;
        continue;
      }
    }
    Text += c;
    ++p;
  }
  Lex.LPos = p;
  if (bBackslash) ScanFlags |= ifEscapeDependent;
  if (bEscapes) ApplyStringEscapes(Text);
  // Each character becomes one byte of the value, so 'AB' gives 0x41*256 + 0x42 = 16706.
  if (Quote == '\'' && bQuoteIsNumber) {
    Lex.Item = I_Integer;
    Lex.INumVal = CharacterConstantValue(Text);
  } else {
    Lex.Item = I_String;
  }
  if (!bClosed) ScanFlags |= ifIllegalString;
}

void ApplyStringEscapes(std::string& Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c != '\\') {
      Result += c;
      continue;
    }
    if (i + 1 == Text.size()) break;  // a backslash at the very end is dropped
    const char Next = Text[++i];
    switch (LowerAscii(Next)) {
      case 'a': Result += '\a'; continue;
      case 'b': Result += '\b'; continue;
      case 'e': Result += '\x1B'; continue;
      case 'f': Result += '\f'; continue;
      case 'n': Result += '\n'; continue;
      case 'r': Result += '\r'; continue;
      case 't': Result += '\t'; continue;
      case 'v': Result += '\v'; continue;
      case 'z': Result += '\0'; continue;
      case 'x': {
        uint32_t Value = 0;
        while (i + 1 < Text.size() && IsHexDigit(Text[i + 1])) {
          Value = Value * 16 + static_cast<uint32_t>(DigitValue(Text[++i]));
        }
        Result += static_cast<char>(Value & 0xFF);
        continue;
      }
      default:
        break;
    }
    if (Next >= '0' && Next <= '7') {
      uint32_t Value = static_cast<uint32_t>(Next - '0');
      while (i + 1 < Text.size() && Text[i + 1] >= '0' && Text[i + 1] <= '7') {
        Value = Value * 8 + static_cast<uint32_t>(Text[++i] - '0');
      }
      Result += static_cast<char>(Value & 0xFF);
      continue;
    }
    Result += Next;
  }
  Text = std::move(Result);
}

// Each byte shifts the earlier ones up by 8 bits, so only the last four characters survive in a
// longer text. An empty text gives 0.
int32_t CharacterConstantValue(std::string_view Text) {
  uint32_t Value = 0;
  for (unsigned char c : Text) Value = (Value << 8) + c;
  return static_cast<int32_t>(Value);
}

}  // namespace quor
