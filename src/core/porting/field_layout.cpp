#include "porting/field_layout.h"

#include <algorithm>

namespace quor::porting {

namespace {

// The blanks between two fields, narrowed or widened by Shift where they are spaces only (a
// field never touches the next).
std::string Gap(std::string_view Blanks, long& Shift) {
  const bool bSpacesOnly = !Blanks.empty() && Blanks.find_first_not_of(' ') == std::string_view::npos;
  if (!bSpacesOnly || Shift == 0) return std::string(Blanks);
  long Width = static_cast<long>(Blanks.size());
  const long Taken = Shift > 0 ? std::min(Shift, Width - 1) : Shift;
  Width -= Taken;
  Shift -= Taken;
  return std::string(static_cast<size_t>(Width), ' ');
}

// Unedited text: each run of blanks before more text takes up what it can of the shift;
// blanks that end the line are left alone.
std::string Unedited(std::string_view Text, long& Shift, bool bEndsLine) {
  std::string Result;
  size_t Pos = 0;
  while (Pos < Text.size()) {
    const size_t Start = Text.find_first_not_of(" \t", Pos);
    if (Start == std::string_view::npos) {
      const std::string_view Blanks = Text.substr(Pos);
      Result += bEndsLine ? std::string(Blanks) : Gap(Blanks, Shift);
      break;
    }
    Result += Gap(Text.substr(Pos, Start - Pos), Shift);
    const size_t End = std::min(Text.find_first_of(" \t", Start), Text.size());
    Result += Text.substr(Start, End - Start);
    Pos = End;
  }
  return Result;
}

}  // namespace

std::string RebuildLine(std::string_view Original, const std::vector<TFieldEdit>& Edits) {
  std::string Line;
  size_t Pos = 0;
  long Shift = 0;
  for (const TFieldEdit& Edit : Edits) {
    Line += Unedited(Original.substr(Pos, Edit.Span.Start - Pos), Shift, false);
    Line += Edit.Text;
    Shift += static_cast<long>(Edit.Text.size()) - static_cast<long>(Edit.Span.End - Edit.Span.Start);
    Pos = Edit.Span.End;
  }
  return Line + Unedited(Original.substr(Pos), Shift, true);
}

}  // namespace quor::porting
