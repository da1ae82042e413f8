// What the editor control draws, worked out without a window: the colouring stream read back
// as runs, the margin fields' texts, and the editor's look with the main window's colour
// settings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/document/packed_time.h"
#include "editor/scanner/source_syntax.h"
#include "editor/scanner/syntax_scanner.h"
#include "editor/view/colour_runs.h"
#include "editor/view/editor_appearance.h"
#include "editor/view/margin_texts.h"

namespace quor {

// gtest calls this PrintTo overload to print a run in failure messages. It sits in namespace quor
// beside TColourRun so that argument-dependent lookup finds it.
void PrintTo(const TColourRun& Run, std::ostream* Out) {
  *Out << "{" << Run.Column << ", " << Run.Length << ", style " << int(Run.Style) << (Run.bBlank ? ", blank}" : "}");
}

namespace {

// Scans one line with the source character classes and a classifier that knows only LDA and RTS as
// keywords, then decodes the scan's Data stream into runs. ComLi lets a case start inside a block
// comment.
std::vector<TColourRun> RunsOf(std::string_view Text, int32_t ComLi = 0) {
  TEditorCharClasses Classes;
  SetSourceCharClasses(Classes, false);
  TSourceTokenClassifier Classifier;
  Classifier.LoadKeywords({"LDA", "RTS"}, false);
  const TScanResult Scan = ScanLine(Text, ComLi, 0, false, Classes, Classifier);
  std::vector<TColourRun> Runs;
  DecodeColourRuns(Scan.Data, Runs);
  return Runs;
}

// Each run is a 1-based column, a length and a style, and the blanks between tokens come out as
// their own runs flagged bBlank. In the first line the label with its colon fills columns 1-6, LDA
// 8-10, "#" 12, "$10" 13-15 and the unclosed string 17-21.
TEST(ColourRunsTest, EachRecordBecomesARunOfItsStyle) {
  const std::vector<TColourRun> Expected = {
      {1, 6, OvIdent, false},      // start:
      {7, 1, OvIdent, true},       // a blank
      {8, 3, OvToken, false},      // LDA
      {11, 1, OvIdent, true},
      {12, 1, OvIdent, false},     // # is no constant without a digit after it
      {13, 3, OvConstant, false},  // $10
      {16, 1, OvIdent, true},
      {17, 5, OvError, false},     // "open: a string without its end
  };
  EXPECT_EQ(RunsOf("start: LDA #$10 \"open"), Expected) << "with the label run joined to its colon";
  EXPECT_EQ(RunsOf("  RTS ; done"),
            (std::vector<TColourRun>{{1, 2, OvIdent, true}, {3, 3, OvToken, false}, {6, 1, OvIdent, true},
                                     {7, 6, OvComment, false}}));
  EXPECT_EQ(RunsOf("'a' 1.5", 0), (std::vector<TColourRun>{{1, 3, OvConstant, false}, {4, 1, OvIdent, true},
                                                           {5, 3, OvConstant, false}}));
  // Inside a block comment everything is comment up to its closer.
  EXPECT_EQ(RunsOf("still */ nop", 1),
            (std::vector<TColourRun>{{1, 8, OvComment, false}, {9, 1, OvIdent, true}, {10, 3, OvIdent, false}}));
}

// Only whole records become runs, so a trailing partial record and an empty stream add nothing.
// Each call replaces the contents of Runs rather than appending to them.
TEST(ColourRunsTest, AStreamCutShortEndsAtItsLastWholeRecord) {
  std::vector<TColourRun> Runs;
  DecodeColourRuns(std::string("\x02\x03" "abc" "\x03\x02\x01\x00", 9), Runs);
  EXPECT_EQ(Runs, (std::vector<TColourRun>{{1, 3, OvIdent, false}}));
  DecodeColourRuns(std::string("\x08\x02\x00\x00\x00\x80", 6), Runs);
  EXPECT_EQ(Runs, (std::vector<TColourRun>{{1, 2, OvToken, false}}));
  DecodeColourRuns("", Runs);
  EXPECT_TRUE(Runs.empty());
}

// The error kind is the message's first letter, and the shown text is the rest of the message.
// Once the ignore string equals the message, the kind becomes "I" and no text shows. A stamp of 0
// shows placeholders in place of the date and time.
TEST(MarginTextsTest, FieldsShowTheLinesData) {
  TLine Line;
  EXPECT_EQ(MarkerText(MarkNone), "");
  EXPECT_EQ(MarkerText(MarkerCode(0)), "0");
  EXPECT_EQ(MarkerText(MarkerCode(11)), "B");
  EXPECT_EQ(MarkerText(MarkGeneral), "M");
  EXPECT_EQ(ErrorKindText(Line), "");
  Line.ErrorMsg = "WValue out of range";
  EXPECT_EQ(ErrorKindText(Line), "W");
  EXPECT_EQ(ErrorLineText(Line), "Value out of range");
  Line.ErrorMsgIgnore = Line.ErrorMsg;
  EXPECT_EQ(ErrorKindText(Line), "I");
  EXPECT_EQ(ErrorLineText(Line), "");

  // tm_year counts from 1900 and tm_mon from 0, so this is 7 May 2024, shown day first.
  std::tm Time{};
  Time.tm_year = 2024 - 1900;
  Time.tm_mon = 4;
  Time.tm_mday = 7;
  Time.tm_hour = 9;
  Time.tm_min = 5;
  Time.tm_sec = 42;
  const uint32_t Stamp = PackDosDateTime(Time);
  EXPECT_EQ(StampDateText(Stamp), "07/05/2024");
  EXPECT_EQ(StampTimeText(Stamp), "09:05:42");
  EXPECT_EQ(StampDateText(0), "xx-xx-xxxx");
  EXPECT_EQ(StampTimeText(0), "xx-xx-xx");
  // Session numbers are right-aligned to width 3 and line numbers to width 5, and authors are
  // padded on the right to 8 characters.
  EXPECT_EQ(SessionText(7), "  7");
  EXPECT_EQ(LineNumberText(123), "  123");
  EXPECT_EQ(AuthorText("ann"), "ann     ");
}

// Type indexes 0 to 11 set a colour and bold flag on one FTextFont override and copy that override
// into FZoomFont. Indexes 249 to 255 set editor-wide colours, with 253 setting the current-line
// colour. Other indexes, such as 12 or 100, return false.
TEST(EditorAppearanceTest, ColourSettingsByTypeIndex) {
  TEditorAppearance Look = SourceEditorAppearance();
  struct TCase {
    int TypeIndex;
    TOverride Override;
  };
  const TCase Overrides[] = {{0, OvToken},   {1, OvIdent},  {2, OvComment}, {3, OvConstant},
                             {4, OvLineNo},  {5, OvMarker}, {6, OvError},   {7, OvUser},
                             {8, OvUser2},   {9, OvTime},   {10, OvSession}, {11, OvOverlay}};
  for (const TCase& Case : Overrides) {
    // Each index gets its own multiple of 0x010203 and an alternating bold flag, so a mapping to
    // the wrong override shows up.
    const uint32_t Colour = 0x010203u * static_cast<uint32_t>(Case.TypeIndex + 1);
    ASSERT_TRUE(SetEditorColours(Look, Case.TypeIndex, Colour, Case.TypeIndex % 2 == 0));
    EXPECT_EQ(Look.FTextFont.ColorOf(Case.Override), Colour) << Case.TypeIndex;
    EXPECT_EQ(Look.FTextFont.Overrides[Case.Override].OBold, Case.TypeIndex % 2 == 0) << Case.TypeIndex;
    EXPECT_EQ(Look.FZoomFont.Overrides[Case.Override], Look.FTextFont.Overrides[Case.Override]) << Case.TypeIndex;
  }
  const std::pair<int, uint32_t TEditorAppearance::*> Colours[] = {
      {249, &TEditorAppearance::MarkedColor},     {250, &TEditorAppearance::MarginLineColor},
      {251, &TEditorAppearance::MarginLine2Color}, {252, &TEditorAppearance::RunColor},
      {254, &TEditorAppearance::MarginColor},     {255, &TEditorAppearance::BackgroundColor}};
  for (const auto& [TypeIndex, Member] : Colours) {
    ASSERT_TRUE(SetEditorColours(Look, TypeIndex, 0x123456, false));
    EXPECT_EQ(Look.*Member, 0x123456u) << TypeIndex;
  }
  EXPECT_TRUE(SetEditorColours(Look, 253, 0xABCDEF, false));
  EXPECT_EQ(EditLineColour(Look), 0xABCDEFu);
  EXPECT_FALSE(SetEditorColours(Look, 100, 0, false)) << "a memo's colour, not the editor's";
  EXPECT_FALSE(SetEditorColours(Look, 12, 0, false));
}

// The current line's colour moves each component of the background 5% of the way towards the text
// colour, using integer division.
TEST(EditorAppearanceTest, TheCurrentLineIsTheBackgroundMovedTowardsTheText) {
  TEditorAppearance Look;
  Look.BackgroundColor = 0xFFFFFF;
  Look.FTextFont.FColor = 0x000000;
  EXPECT_EQ(EditLineColour(Look), 0xF3F3F3u);  // 255 - 255 * 5 / 100 in each component
  Look.BackgroundColor = 0x000000;
  Look.FTextFont.FColor = 0xC86400;  // blue 200, green 100, red 0
  // Towards blue 200 and green 100 from 0: 200*5/100 = 10 (0x0A) and 100*5/100 = 5, while red
  // stays 0.
  EXPECT_EQ(EditLineColour(Look), 0x0A0500u);
  EXPECT_EQ(SourceEditorAppearance().FZoomFont.FSize, 5);
  EXPECT_EQ(GetSettingsString(SourceEditorAppearance().FVisibleFields), "MLE2");
}

}  // namespace
}  // namespace quor
