#pragma once
// One operand expression of a Motorola source in Quor's spelling: character constants,
// "*" as the location counter, @octal and leading-zero decimal numbers, renamed labels, and
// the parentheses that keep the source's grouping under Quor's precedence.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "porting/line_changes.h"

namespace quor::porting {

enum class TPortDialect : unsigned char {
  Motorola,  // the usual precedence: * / % above + - above << >> above & above ^ above |
  As9,       // every binary operator alike, strictly left to right
};

using TRenameMap = std::unordered_map<std::string, std::string>;

struct TExpressionContext {
  TPortDialect Dialect = TPortDialect::Motorola;
  const TRenameMap* Renames = nullptr;
};

struct TConvertedExpression {
  bool bOk = false;
  std::string Text;                // Quor's spelling
  std::string Problem;             // why it could not be read
  std::vector<std::string> Names;  // the symbols it names, as the source spells them
};

TConvertedExpression ConvertExpression(std::string_view Text, const TExpressionContext& Context,
                                       TLineChanges& Changes);

}  // namespace quor::porting
