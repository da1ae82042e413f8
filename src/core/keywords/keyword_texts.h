#pragma once
// The keyword texts of the assembly language and the token each one stands for.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keywords/tokens.h"

namespace quor {

struct TKeywordText {
  std::string_view Text;
  TToken Token;
};

std::span<const TKeywordText> CommonKeywords();
std::span<const TKeywordText> Keywords6309();

// The keyword list the source editors colour by: one keyword per line, the common set, then
// a line "[6309]", then the 6309's keywords.
inline constexpr std::string_view KeywordList6309Marker = "[6309]";
std::vector<std::string> KeywordColouringList();

}  // namespace quor
