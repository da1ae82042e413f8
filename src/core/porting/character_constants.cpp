/*
 * Reads a source character constant from its opening quote and writes one back in Quor's form:
 * '''' for an apostrophe, 'c' for any other character.
 */
#include "porting/character_constants.h"

namespace quor::porting {

TCharConstant ReadCharConstant(std::string_view Text, size_t Pos) {
  TCharConstant Constant;
  const std::string_view Rest = Text.substr(Pos);
  // A quote with at most one character after it is invalid, with Length 0 or 1.
  if (Rest.size() < 2) {
    Constant.Length = Rest.size();
    return Constant;
  }
  Constant.bValid = true;
  if (Rest.starts_with("''''")) {
    Constant.Value = '\'';
    Constant.Length = 4;
    return Constant;
  }
  Constant.Value = Rest[1];
  // 'A' takes three characters and 'A followed by anything else takes two, so ''' reads as an
  // apostrophe of length 3.
  Constant.Length = Rest.size() > 2 && Rest[2] == '\'' ? 3 : 2;
  return Constant;
}

std::string QuorCharConstant(char Value) {
  if (Value == '\'') return "''''";
  return std::string{'\'', Value, '\''};
}

}  // namespace quor::porting
