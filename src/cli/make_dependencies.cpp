/*
 * Builds the text of a make rule from the target, main-source and other-input names. Duplicates
 * and the main source are dropped from the other inputs, every name is escaped for make, and each
 * remaining input also gets an empty rule of its own.
 */
#include "make_dependencies.h"

#include <algorithm>

namespace quor::cli {

namespace {

std::string MakeName(const std::string& Name) {
  std::string Escaped;
  for (const char c : Name) {
    if (c == ' ' || c == '#') Escaped += '\\';
    if (c == '$') Escaped += '$';
    Escaped += c;
  }
  return Escaped;
}

}  // namespace

std::string MakeDependencyRule(const std::vector<std::string>& Targets, const std::string& MainSource,
                               const std::vector<std::string>& OtherInputs) {
  std::vector<std::string> Others;
  for (const std::string& Name : OtherInputs) {
    if (Name != MainSource && std::find(Others.begin(), Others.end(), Name) == Others.end()) Others.push_back(Name);
  }
  std::string Rule;
  for (const std::string& Target : Targets) Rule += (Rule.empty() ? "" : " ") + MakeName(Target);
  Rule += ":";
  if (!MainSource.empty()) Rule += " " + MakeName(MainSource);
  for (const std::string& Name : Others) Rule += " \\\n  " + MakeName(Name);
  Rule += "\n";
  for (const std::string& Name : Others) Rule += "\n" + MakeName(Name) + ":\n";
  return Rule;
}

}  // namespace quor::cli
