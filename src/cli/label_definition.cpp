/*
 * Turns "-D" texts into label definitions. The name must start with an identifier-start character
 * and continue with identifier-part characters. A missing value means 1, a quoted value is taken
 * as text, and anything else goes through ParseInteger into a 32-bit two's-complement value.
 * LabelDefinitions silently drops texts that fail to parse and keeps only the last definition of
 * each name.
 */
#include "label_definition.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "common/text.h"

namespace quor::cli {

namespace {

bool IsLabelName(std::string_view Name) {
  if (Name.empty() || !HasClass(Name.front(), ccIdentifierStart)) return false;
  return std::all_of(Name.begin(), Name.end(), [](char c) { return HasClass(c, ccIdentifierPart); });
}

// A 32-bit value: negative decimals down to -2^31, positive ones (and hexadecimals) up to
// 2^32 - 1, which wrap as the assembler's integers do.
bool ParseInteger(std::string_view Text, int32_t& Value) {
  int Base = 10;
  bool bNegative = false;
  // The prefixes exclude each other, so "$-5" and "-$5" both fail: the unsigned from_chars accepts
  // no sign.
  if (Text.starts_with('$')) {
    Text.remove_prefix(1);
    Base = 16;
  } else if (Text.starts_with("0x") || Text.starts_with("0X")) {
    Text.remove_prefix(2);
    Base = 16;
  } else if (Text.starts_with('-')) {
    Text.remove_prefix(1);
    bNegative = true;
  }
  uint64_t Magnitude = 0;
  const auto [End, Problem] = std::from_chars(Text.data(), Text.data() + Text.size(), Magnitude, Base);
  // A bare "$", "0x" or "-" leaves empty text and fails, and so do trailing characters such as
  // "12k". A magnitude too big even for 64 bits fails with from_chars' out-of-range error.
  if (Text.empty() || Problem != std::errc() || End != Text.data() + Text.size()) return false;
  // -2147483648 is the lowest accepted value and 4294967295 (or $FFFFFFFF) the highest.
  if (Magnitude > (bNegative ? uint64_t{0x80000000} : uint64_t{0xFFFFFFFF})) return false;
  // Negation is done in 64 bits and then truncated: "-1" gives ~1 + 1, which keeps 0xFFFFFFFF and
  // so -1. "$FFFFFFFF" also ends as -1.
  const auto Bits = static_cast<uint32_t>(bNegative ? (~Magnitude + 1) : Magnitude);
  Value = static_cast<int32_t>(Bits);
  return true;
}

}  // namespace

std::optional<TLabelDefinition> ParseLabelDefinition(std::string_view Text, std::string& Problem) {
  const size_t Equals = Text.find('=');
  TLabelDefinition Definition;
  // Without '=' the whole text is the name.
  Definition.Name = std::string(Text.substr(0, Equals));
  if (!IsLabelName(Definition.Name)) {
    Problem = "\"" + Definition.Name + "\" is not a label name (a letter or \"_\", then letters, digits, \"_\", \"$\", \"%\")";
    return std::nullopt;
  }
  if (Equals == std::string_view::npos) {
    Definition.Value.SetInt(1);
    return Definition;
  }
  const std::string_view Value = Text.substr(Equals + 1);
  // The quotes are simply stripped and nothing inside is unescaped. A lone '"' is too short and
  // falls through to the integer parse, which rejects it.
  if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"') {
    Definition.Value.SetString(Value.substr(1, Value.size() - 2));
    return Definition;
  }
  int32_t Integer = 0;
  if (!ParseInteger(Value, Integer)) {
    Problem = "the value must be a 32-bit integer (decimal, $hex or 0xhex) or a text in double quotes";
    return std::nullopt;
  }
  Definition.Value.SetInt(Integer);
  return Definition;
}

std::vector<TLabelDefinition> LabelDefinitions(const std::vector<std::string>& Texts) {
  std::vector<TLabelDefinition> Definitions;
  for (const std::string& Text : Texts) {
    std::string Ignored;
    std::optional<TLabelDefinition> Definition = ParseLabelDefinition(Text, Ignored);
    if (!Definition) continue;
    // Removing any earlier definition of the name first means the last one wins and stands at the
    // position of its last appearance.
    std::erase_if(Definitions, [&](const TLabelDefinition& Earlier) { return Earlier.Name == Definition->Name; });
    Definitions.push_back(std::move(*Definition));
  }
  return Definitions;
}

}  // namespace quor::cli
