/*
 * Turns a delimited text operand into Quor's list. ConvertTextOperand takes the text between the
 * delimiters and converts any comma list after them. It re-quotes the text through QuotedText and
 * adds the FCS last byte or the FCN zero. It reports a change only for plain FCC.
 */
#include "porting/text_operand.h"

#include <cstdio>

#include "porting/operand_fields.h"

namespace quor::porting {

namespace {

// Keeps the low 8 bits, so 0xC1 gives "$C1".
std::string HexByte(unsigned Value) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "$%02X", Value & 0xFF);
  return Text;
}

}  // namespace

// For a"b'c, which holds both quote kinds, the loop makes "a", then '"' for the quote at Start,
// then "b'c", giving "a",'"',"b'c". An empty text gives "".
std::string QuotedText(std::string_view Text) {
  if (Text.find('"') == std::string_view::npos) return "\"" + std::string(Text) + "\"";
  if (Text.find('\'') == std::string_view::npos) return "'" + std::string(Text) + "'";
  std::string List;
  size_t Start = 0;
  while (Start < Text.size()) {
    const size_t Quote = Text.find('"', Start);
    if (!List.empty()) List += ',';
    if (Quote == Start) {
      List += "'\"'";
      Start = Quote + 1;
      continue;
    }
    const size_t End = Quote == std::string_view::npos ? Text.size() : Quote;
    List += "\"" + std::string(Text.substr(Start, End - Start)) + "\"";
    Start = End;
  }
  return List;
}

TConvertedText ConvertTextOperand(std::string_view Operand, TTextKind Kind, const TExpressionContext& Context,
                                  TLineChanges& Changes) {
  TConvertedText Result;
  if (Operand.empty()) {
    Result.Problem = "no text";
    return Result;
  }
  // The first char is the delimiter, whatever it is, so /text/ and "text" are both read.
  const char Delimiter = Operand[0];
  const size_t Close = Operand.find(Delimiter, 1);
  if (Close == std::string_view::npos) {
    Result.Problem = "the text has no closing " + std::string(1, Delimiter);
    return Result;
  }
  std::string Text(Operand.substr(1, Close - 1));
  std::string_view Rest = Operand.substr(Close + 1);
  std::string Tail;  // a list that follows (only in a ported source)
  if (!Rest.empty()) {
    if (Rest[0] != ',') {
      Result.Problem = "text after the closing " + std::string(1, Delimiter);
      return Result;
    }
    Rest.remove_prefix(1);
    for (std::string_view Field : SplitOperandFields(Rest)) {
      // A field that starts with a double quote is a string from a list ported before, and it is
      // kept as it is; other fields go through expression conversion.
      if (!Field.empty() && Field[0] == '"') {
        Tail += "," + std::string(Field);
        continue;
      }
      TConvertedOperand Converted = ConvertOperandFields(Field, false, Context, Changes);
      if (!Converted.bOk) {
        Result.Problem = Converted.Problem;
        return Result;
      }
      Tail += "," + Converted.Joined();
    }
  }
  std::string LastByte;
  // For example, "AB" becomes "A",$C2: the last char with bit 7 set, as a byte.
  if (Kind == TTextKind::LastBitSet && !Text.empty()) {
    LastByte = HexByte(static_cast<unsigned char>(Text.back()) | 0x80);
    Text.pop_back();
  }
  // A single char leaves an empty text, so the list is just the byte, such as $C1.
  std::string Quor = Text.empty() && !LastByte.empty() ? std::string() : QuotedText(Text);
  if (!LastByte.empty()) Quor += (Quor.empty() ? "" : ",") + LastByte;
  if (Kind == TTextKind::ZeroEnded) Quor += ",0";
  Quor += Tail;
  const std::string_view Original = Operand;
  // Only FCC reports a change; for example, /HI/ becomes "HI" and differs, while "HI" stays "HI"
  // and is not reported.
  if (Kind == TTextKind::Plain && Quor != Original) {
    Changes.Add(pcFccDelimiter, std::string(Original) + " -> " + Quor);
  }
  // Quor is never empty here, because an empty text still gives "". A list starting with a byte
  // needs FCB.
  if (Quor.front() != '"' && Quor.front() != '\'') Result.Operation = "FCB";
  Result.Operand = std::move(Quor);
  Result.bOk = true;
  return Result;
}

}  // namespace quor::porting
