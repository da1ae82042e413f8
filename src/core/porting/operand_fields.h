#pragma once
// An instruction's or directive's operand as comma-separated fields, each converted on its
// own: register fields (X, ,X+, --Y, PCR, A) stay, the prefixes # < > [ and the closing ]
// stay, and what remains is an expression.
#include <string>
#include <string_view>
#include <vector>

#include "porting/expression_converter.h"
#include "porting/line_changes.h"

namespace quor::porting {

// The fields between the commas that stand outside parentheses, quotes and character
// constants.
std::vector<std::string_view> SplitOperandFields(std::string_view Operand);

struct TConvertedOperand {
  bool bOk = false;
  std::vector<std::string> Fields;  // each in Quor's spelling
  std::string Problem;
  std::vector<std::string> Names;  // the symbols the expressions name

  std::string Joined() const;
};

// bRegisters: an instruction's operand, whose fields may name registers; a directive's
// fields are all expressions.
TConvertedOperand ConvertOperandFields(std::string_view Operand, bool bRegisters, const TExpressionContext& Context,
                                       TLineChanges& Changes);

}  // namespace quor::porting
