#pragma once
// The names a ported label must not take: Quor's keywords (either processor) and the
// symbols every assembly predefines.
#include <string_view>

namespace quor::porting {

// Exactly as the lexer would take it: all upper or all lower case, in either keyword set.
bool IsQuorKeyword(std::string_view Name);
// The keyword a word stands for whatever its case (an operation of a Motorola source), or
// an empty view.
bool IsKeywordIgnoringCase(std::string_view Name);
bool IsPredefinedName(std::string_view Name);
// Letters or "_" first, then letters, digits, "_", "$" or "%".
bool IsQuorIdentifier(std::string_view Name);
// A register as an indexed operand or a register list names it (X, PCR, CC, DP ...).
bool IsRegisterName(std::string_view Name);

}  // namespace quor::porting
