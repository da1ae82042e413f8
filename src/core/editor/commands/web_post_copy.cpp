#include "editor/commands/web_post_copy.h"

#include <algorithm>

#include "common/text.h"

namespace quor {

namespace {

bool IsLabelChar(char c) { return c == '$' || c == '%' || c == '_' || IsDigit(c) || IsLetter(c); }

size_t LabelLength(const std::string& Line) {
  size_t Length = 0;
  while (Length < Line.size() && IsLabelChar(Line[Length])) ++Length;
  // A colon belongs to its label: a blank between them would change the source.
  if (Length > 0 && Length < Line.size() && Line[Length] == ':') ++Length;
  return Length;
}

size_t SkipBlanks(const std::string& Line, size_t From) {
  while (From < Line.size() && Line[From] == ' ') ++From;
  return From;
}

}  // namespace

std::vector<std::string> WebPostLines(const std::vector<std::string>& Lines) {
  size_t Longest = 0;
  for (const std::string& Line : Lines) Longest = std::max(Longest, LabelLength(Line));
  // Statements that start at 0-based column Longest or later move to column Longest + 1.
  const size_t StatementColumn = Longest + 1;
  std::vector<std::string> Result;
  Result.reserve(Lines.size());
  for (const std::string& Line : Lines) {
    const size_t Label = LabelLength(Line);
    const size_t Text = SkipBlanks(Line, Label);
    if (Text >= Line.size() || (Label == 0 && Text < Longest)) {
      Result.push_back(Label > 0 ? Line.substr(0, Label) : Line);
      continue;
    }
    std::string Out = Line.substr(0, Label);
    if (Label > 0) Out += ' ';
    if (Text >= Longest) Out.resize(std::max(Out.size(), StatementColumn), ' ');
    Out += Line.substr(Text);
    Result.push_back(std::move(Out));
  }
  return Result;
}

}  // namespace quor
