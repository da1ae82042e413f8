#pragma once
// The keyword texts of the assembly language and the token each one stands for.
#include <span>
#include <string_view>

#include "machine/tokens.h"

namespace quor {

struct TKeywordText {
  std::string_view Text;
  TToken Token;
};

std::span<const TKeywordText> CommonKeywords();
std::span<const TKeywordText> Keywords6309();

}  // namespace quor
