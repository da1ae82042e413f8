#pragma once
// Character constants: a Motorola source writes 'c (one-sided) or 'c' (the closing quote
// optional, so ''' is an apostrophe); Quor reads a quoted text, so it needs 'c' and ''''.
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::porting {

struct TCharConstant {
  size_t Length = 0;  // characters of the source text taken, from the opening quote
  char Value = 0;
  bool bValid = false;  // false: a quote at the end of the line
};

// The constant whose opening quote is at Text[Pos]. Quor's '''' (a doubled quote between
// quotes) is read as what it means, so porting a ported source changes nothing.
TCharConstant ReadCharConstant(std::string_view Text, size_t Pos);

// The constant as Quor writes it.
std::string QuorCharConstant(char Value);

}  // namespace quor::porting
