#pragma once
// quor asm -D NAME[=VALUE]: a label defined before the first pass, as "NAME EQU VALUE" would.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/assembler_settings.h"

namespace quor::cli {

// NAME alone is 1; VALUE is a decimal integer (with an optional "-"), "$" or "0x" and
// hexadecimal digits, or a text in double quotes. Nothing, with the problem in Problem, when
// the name is not a label's or the value none of those.
std::optional<TLabelDefinition> ParseLabelDefinition(std::string_view Text, std::string& Problem);

// Every definition, the last one of a name taking its place; the texts must parse.
std::vector<TLabelDefinition> LabelDefinitions(const std::vector<std::string>& Texts);

}  // namespace quor::cli
