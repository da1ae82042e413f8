#pragma once
// The operand of FCC, FCS and FCN: a string between two equal delimiters of any kind
// (FCC /text/). Quor's FCC takes a list of quoted strings and numbers, so the string is
// re-quoted, FCS sets bit 7 of its last character and FCN ends it with a zero byte.
#include <string>
#include <string_view>

#include "porting/expression_converter.h"
#include "porting/line_changes.h"

namespace quor::porting {

enum class TTextKind : unsigned char { Plain, LastBitSet, ZeroEnded };  // FCC, FCS, FCN

struct TConvertedText {
  bool bOk = false;
  std::string Operand;  // Quor's list
  // FCC, or FCB when the list holds no string (FCS of one character): FCC $C1 would read
  // as a text between two "$" when ported again.
  std::string_view Operation = "FCC";
  std::string Problem;
};

TConvertedText ConvertTextOperand(std::string_view Operand, TTextKind Kind, const TExpressionContext& Context,
                                  TLineChanges& Changes);

// The text in quotes Quor reads back as it is: "..." unless it holds a double quote, then
// '...'; a text with both is a list of pieces.
std::string QuotedText(std::string_view Text);

}  // namespace quor::porting
