#include "porting/label_renamer.h"

#include <unordered_map>

#include "common/text.h"
#include "porting/quor_names.h"

namespace quor::porting {

namespace {

bool IsWordPart(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '$' || c == '%'; }

bool NeedsNewName(std::string_view Label) {
  return !IsQuorIdentifier(Label) || IsQuorKeyword(Label) || IsPredefinedName(Label);
}

// The label with every character Quor does not take as "_" (and "_" in front of anything
// but a letter or "_" at its start, so that a numbered form is always a name), then "_" when
// that is still a keyword.
std::string BaseName(std::string_view Label) {
  std::string Name;
  for (const char c : Label) Name += (IsLetter(c) || IsDigit(c) || c == '_' || c == '$') ? c : '_';
  if (Name.empty() || !(IsLetter(Name[0]) || Name[0] == '_')) Name.insert(Name.begin(), '_');
  if (IsQuorKeyword(Name)) Name += '_';
  // Every name of the option variables' form is reserved, whatever follows: a prefix then.
  if (IsPredefinedName(Name)) Name = IsPredefinedName(Name + '_') ? '_' + Name : Name + '_';
  return Name;
}

}  // namespace

void TLabelRenamer::AddDefinition(std::string_view Label) {
  if (Defined.insert(std::string(Label)).second) Definitions.emplace_back(Label);
}

void TLabelRenamer::AddWordsOf(std::string_view Line) {
  size_t Pos = 0;
  while (Pos < Line.size()) {
    if (!IsWordPart(Line[Pos])) {
      ++Pos;
      continue;
    }
    const size_t Start = Pos;
    while (Pos < Line.size() && IsWordPart(Line[Pos])) ++Pos;
    Words.emplace(Line.substr(Start, Pos - Start));
  }
}

TRenameMap TLabelRenamer::Renames() const {
  TRenameMap Map;
  std::unordered_set<std::string> Taken(Words);
  Taken.insert(Defined.begin(), Defined.end());
  // The next number to try after each base, so that many labels with one base stay linear.
  std::unordered_map<std::string, int> NextNumber;
  for (const std::string& Label : Definitions) {
    if (!NeedsNewName(Label)) continue;
    const std::string Base = BaseName(Label);
    std::string Name = Base;
    int& n = NextNumber[Base];
    while (Taken.contains(Name) || NeedsNewName(Name)) Name = Base + std::to_string(++n);
    Taken.insert(Name);
    Map.emplace(Label, Name);
  }
  return Map;
}

}  // namespace quor::porting
