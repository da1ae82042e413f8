#pragma once
// One line of a Motorola source in Quor's dialect, with what was changed. A line that cannot
// be carried over with the same meaning is kept and marked ";PORT:".
#include <string>
#include <string_view>
#include <unordered_map>

#include "porting/expression_converter.h"
#include "porting/line_changes.h"

namespace quor::porting {

class TLabelRenamer;

// The text that marks a line the port kept as it was.
inline constexpr std::string_view PortMark = ";PORT:";

struct TLineContext {
  TExpressionContext Expression;
  const TLabelRenamer* Labels = nullptr;  // which names are the program's labels (END's operand)
  // The Quor name of each included source, by the name the source gives.
  const std::unordered_map<std::string, std::string>* IncludeNames = nullptr;
};

struct TConvertedLine {
  std::string Text;
  TLineChanges Changes;
};

TConvertedLine ConvertLine(std::string_view Text, const TLineContext& Context);

// The label a line defines, if any (for the program-wide rename map).
std::string_view DefinedLabel(std::string_view Text);
// The name an INCLUDE or USE line names, else empty.
std::string IncludedName(std::string_view Text);

}  // namespace quor::porting
