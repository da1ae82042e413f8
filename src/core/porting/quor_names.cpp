/*
 * Judges whether a name can serve as a ported label. It builds one upper-case set from both
 * keyword tables once, and compares names against it with case rules. It also checks the fixed
 * predefined symbols and the qo option names, the identifier shape, and register names.
 */
#include "porting/quor_names.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "common/text.h"
#include "keywords/keyword_texts.h"

namespace quor::porting {

namespace {

// Uses UpperAscii for each char; the length never changes.
std::string Upper(std::string_view Text) {
  std::string Result(Text);
  for (char& c : Result) c = UpperAscii(c);
  return Result;
}

// Keyword texts are registered in upper case; the lexer knows them in upper and lower case.
const std::unordered_set<std::string>& KeywordSet() {
  // Built on first use by a function-local static, whose initialisation C++ runs once.
  static const std::unordered_set<std::string> Set = [] {
    std::unordered_set<std::string> Words;
    for (const TKeywordText& Entry : CommonKeywords()) Words.insert(Upper(Entry.Text));
    for (const TKeywordText& Entry : Keywords6309()) Words.insert(Upper(Entry.Text));
    return Words;
  }();
  return Set;
}

// Only ASCII letters count, so a name with no letters, such as "_1", is one case. A mixed name
// such as "Ab" is not one case, so IsQuorKeyword rejects it even when "AB" is in the set.
bool IsOneCase(std::string_view Name) {
  const bool bUpper = std::none_of(Name.begin(), Name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const bool bLower = std::none_of(Name.begin(), Name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  return bUpper || bLower;
}

}  // namespace

bool IsKeywordIgnoringCase(std::string_view Name) { return KeywordSet().contains(Upper(Name)); }

bool IsQuorKeyword(std::string_view Name) { return IsOneCase(Name) && IsKeywordIgnoringCase(Name); }

bool IsPredefinedName(std::string_view Name) {
  static constexpr std::string_view Names[] = {
      "true", "TRUE", "false", "FALSE", "quor6809", "QUOR6809", "quorver", "QUORVER", "quoride", "QUORIDE",
      "timestr", "TIMESTR", "QUOREXECDIR", "bQuorRunningInHeaven", "bQuorRunningInHell"};
  // Exact, case-sensitive comparison: only the spellings in the list match.
  if (std::find(std::begin(Names), std::end(Names), Name) != std::end(Names)) return true;
  // The option variables, present and future: qo and a capital.
  return Name.size() > 2 && Name.starts_with("qo") && Name[2] >= 'A' && Name[2] <= 'Z';
}

bool IsQuorIdentifier(std::string_view Name) {
  // The first char is checked first, so "$" and "%" pass only after it.
  if (Name.empty() || !(IsLetter(Name[0]) || Name[0] == '_')) return false;
  return std::all_of(Name.begin(), Name.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '%'; });
}

bool IsRegisterName(std::string_view Name) {
  static constexpr std::string_view Registers[] = {"A",  "B",   "D",  "X",   "Y", "U", "S", "SP", "PC", "PCR",
                                                   "CC", "CCR", "DP", "DPR", "E", "F", "W", "V"};
  // Upper-cased first, so "pcr" and "Pcr" match "PCR".
  const std::string Word = Upper(Name);
  return std::find(std::begin(Registers), std::end(Registers), Word) != std::end(Registers);
}

}  // namespace quor::porting
