/*
 * Converts the set of visible margin fields to and from a string of letters for the settings. It
 * lays the visible fields out left to right, using the caller's TextWidth function for widths, and
 * maps a pixel X back to the field under it. Letters gives the settings order and LeftToRight
 * gives the display order; these differ, for example in date before time and debug before user2.
 */
#include "editor/view/margin_fields.h"

namespace quor {

namespace {

// Each field's letter in the settings string.
struct TFieldLetter {
  TVisibleField Field;
  char Letter;
};

// The settings string follows this order.
constexpr TFieldLetter Letters[] = {
    {vfAuthor, 'A'}, {vfMarkers, 'M'}, {vfTime, 'T'}, {vfDate, 'D'},  {vfSession, 'S'},
    {vfLine, 'L'},   {vfError, 'E'},   {vfUser, 'U'}, {vfUser2, '2'}, {vfDebug, 'Z'},
};

// The drawing order of the fields, from left to right.
constexpr TVisibleField LeftToRight[] = {vfAuthor, vfMarkers, vfDate, vfTime,  vfSession,
                                         vfLine,   vfError,   vfUser, vfDebug, vfUser2};

}  // namespace

std::string GetSettingsString(TVisibleFields Fields) {
  std::string Text;
  for (const TFieldLetter& Entry : Letters) {
    if (Fields.Has(Entry.Field)) Text += Entry.Letter;
  }
  // An empty set is written as a single space; reading it back matches no letter and gives an
  // empty set.
  return Text.empty() ? " " : Text;
}

TVisibleFields FieldsFromSettingsString(std::string_view Text) {
  TVisibleFields Fields;
  for (const TFieldLetter& Entry : Letters) {
    // Order does not matter, and unknown or repeated letters are ignored; "LM" gives markers and
    // line.
    if (Text.find(Entry.Letter) != std::string_view::npos) Fields.Include(Entry.Field);
  }
  return Fields;
}

TMarginLayout LayoutMargin(TVisibleFields Fields, const TMarginMetrics& Metrics) {
  auto Width = [&](TVisibleField Field) {
    const auto& W = Metrics.TextWidth;
    switch (Field) {
      case vfAuthor: return W("WWWWW") + 6;
      case vfMarkers: return W("M") + 6;
      case vfDate: return W("WWWWW") + 3;
      // Date and time are followed by a gap; the time leaves 5 more between them.
      case vfTime: return W("WWWW") + 5 + (Fields.Has(vfDate) ? 5 : 0);
      case vfSession: return W("WWWW") + 6;
      case vfLine: return W("WWWWWW") + 3;
      case vfError: return W("W") + 5;
      // This width is zero when UserWidthChars is 0.
      case vfUser: return W("W") * Metrics.UserWidthChars;
      case vfDebug: return W(Metrics.DebugSample) + 5;
      case vfUser2: return Metrics.User2Width;
      default: return 0;
    }
  };
  TMarginLayout Layout;
  int Left = 0;
  for (TVisibleField Field : LeftToRight) {
    if (!Fields.Has(Field)) continue;
    const int FieldWidth = Width(Field);
    Layout.Fields.push_back({Field, Left, FieldWidth});
    Left += FieldWidth;
  }
  // Two pixels follow the last field, and no fields give a width of 0.
  Layout.Width = Layout.Fields.empty() ? 0 : Left + 2;
  return Layout;
}

TVisibleField FieldAt(const TMarginLayout& Layout, int X) {
  for (const TMarginField& Field : Layout.Fields) {
    if (X >= Field.Left && X < Field.Left + Field.Width) return Field.Field;
  }
  // X at or past Width gives vfChars. The two-pixel gap after the last field, and any negative X,
  // give vfNone.
  return X >= Layout.Width ? vfChars : vfNone;
}

}  // namespace quor
