// The margin's settings string and the layout of its fields.
#include "editor/view/margin_fields.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// Letters may come in any order, but GetSettingsString writes them in one fixed order: "LEM" comes
// back as "MLE". An empty set is written as a single space, which parses back to an empty set.
// None of the ten letters yields vfChars.
TEST(MarginFields, SettingsStringRoundTrip) {
  const TVisibleFields Set = FieldsFromSettingsString("LEM");
  EXPECT_EQ(Set, (TVisibleFields{vfLine, vfError, vfMarkers}));
  EXPECT_EQ(GetSettingsString(Set), "MLE");
  EXPECT_EQ(GetSettingsString({}), " ");
  EXPECT_EQ(FieldsFromSettingsString(" "), TVisibleFields{});
  const TVisibleFields All = FieldsFromSettingsString("Z2UELSDTMA");
  EXPECT_EQ(GetSettingsString(All), "AMTDSLEU2Z");
  EXPECT_FALSE(All.Has(vfChars));
}

// Each width is the field's text width plus padding. Author is five characters (35) plus 6, so it
// spans pixels 0–40 and pixel 41 falls in Markers. User is UserWidthChars × 7 = 28, and User2
// takes its 20 pixels as given. Fields lie end to end from Left 0.
TEST(MarginFields, LayoutFollowsTheFieldOrderAndWidths) {
  // Every character 7 pixels wide.
  TMarginMetrics Metrics;
  Metrics.TextWidth = [](std::string_view Text) { return static_cast<int>(Text.size()) * 7; };
  Metrics.UserWidthChars = 4;
  Metrics.User2Width = 20;
  const TMarginLayout Layout =
      LayoutMargin(FieldsFromSettingsString("AMTDSLEU2Z"), Metrics);
  struct TExpected {
    TVisibleField Field;
    int Width;
  };
  const TExpected Expected[] = {
      {vfAuthor, 35 + 6}, {vfMarkers, 7 + 6}, {vfDate, 35 + 3}, {vfTime, 28 + 5 + 5}, {vfSession, 28 + 6},
      {vfLine, 42 + 3},   {vfError, 7 + 5},   {vfUser, 28},     {vfDebug, 77 + 5},    {vfUser2, 20},
  };
  ASSERT_EQ(Layout.Fields.size(), std::size(Expected));
  int Left = 0;
  for (size_t i = 0; i < Layout.Fields.size(); ++i) {
    EXPECT_EQ(Layout.Fields[i].Field, Expected[i].Field) << i;
    EXPECT_EQ(Layout.Fields[i].Left, Left) << i;
    EXPECT_EQ(Layout.Fields[i].Width, Expected[i].Width) << i;
    Left += Expected[i].Width;
  }
  // The margin is 2 pixels wider than its fields, and a point there maps to vfChars rather than to
  // the last field.
  EXPECT_EQ(Layout.Width, Left + 2);
  EXPECT_EQ(FieldAt(Layout, 0), vfAuthor);
  EXPECT_EQ(FieldAt(Layout, 41), vfMarkers);
  EXPECT_EQ(FieldAt(Layout, Left + 2), vfChars);

  // The time alone has no gap for the date; no field at all means no margin.
  EXPECT_EQ(LayoutMargin({vfTime}, Metrics).Fields.front().Width, 28 + 5);
  EXPECT_EQ(LayoutMargin({}, Metrics).Width, 0);
}

}  // namespace
}  // namespace quor
