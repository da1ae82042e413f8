#pragma once
// The numbered message texts of the assembler.
#include <string_view>

namespace quor {

// The text of a message code; empty for codes without a text.
std::string_view MessageText(int Code);

enum TMessageCode : int {
  msgSyntaxError = 201,
  msgIntegerExpected = 202,
  msgIllegalString = 203,
  msgLabelRedefined = 204,
  msgRangeError = 206,
  msgMissingBlockComment = 207,
  msgOutOfResources = 212,
  msgDivideByZero = 218,
  msgNestingError = 219,
  msgTypeMismatch = 221,
  msgLabelNotFound = 222,
  msgUserText = 228,
  msgBitMappingError = 239,
};

}  // namespace quor
