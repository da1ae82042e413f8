// Keys and typed text reaching the editor: the key map, the owner's handlers, InsertText.
#include <gtest/gtest.h>

#include "editor/commands/default_key_map.h"
#include "editor/files/support_files.h"
#include "editor_fixture.h"

namespace quor::test {
namespace {

using KeyProcessingTest = EditorTest;

// ProcessKey reports each key to the host as its code in lowercase hex, right-aligned in four
// columns, followed by the modifiers as a number. Here ssShift shows as 1 and ssCtrl | ssAlt as 6.
// LastKey keeps the code of the most recent call.
TEST_F(KeyProcessingTest, EveryKeyIsReportedWithItsModifiers) {
  Load({"abc"});
  Editor.ProcessKey(0x25, ssShift);
  Editor.ProcessKey(0x7B, ssCtrl | ssAlt);
  Editor.ProcessKey(0x41, 0);
  EXPECT_EQ(Host.Reports, (std::vector<std::string>{"  25 1", "  7b 6", "  41 0"}));
  EXPECT_EQ(Editor.LastKey, 0x41);
}

// A code of 256 or more, or a negative code, produces no report and runs nothing. 256 + 37 is not
// folded down to 37, so the caret stays at (1,2).
TEST_F(KeyProcessingTest, KeyCodesFrom256OnAreNotKeys) {
  Load({"abc"});
  Caret(1, 2);
  Editor.ProcessKey(256 + 37, 0);
  Editor.ProcessKey(-1, 0);
  EXPECT_TRUE(Host.Reports.empty());
  EXPECT_EQ(CaretAt(), std::make_pair(1, 2));
}

// SetKeyMapping replaces the whole map, so only the two listed lines apply. Q names an action that
// does not exist and does nothing as a key, yet 'q' still inserts through KeyPress. That moves the
// caret from column 2 to 3, and LEFT then brings it back to 2.
TEST_F(KeyProcessingTest, AKeyBoundToNoActionIsInertButItsCharacterStillTypes) {
  Editor.Keys.SetKeyMapping({"0 0 0 Q NoSuchAction", "0 0 0 LEFT CurLeft"});
  Load({"abc"});
  Caret(1, 2);
  Press("Q");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
  Editor.KeyPress('q');  // characters come through the key-press path
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aqbc"}));
  Press("LEFT");
  EXPECT_EQ(CaretAt(), std::make_pair(1, 2));
}

// The user file is loaded over the built-in map and rebinds LEFT to CurRight, so LEFT moves the
// caret 2 → 3. RIGHT, which the user file does not mention, keeps its built-in binding and moves 3
// → 4.
TEST_F(KeyProcessingTest, TheSecondMapTakesPrecedence) {
  TMemorySupportFiles Files;
  Files.Files["user.dat"] = "0 0 0 LEFT CurRight\n";
  Editor.Keys.LoadKeys(Files, "user.dat");
  Load({"abc"});
  Caret(1, 2);
  Press("LEFT");
  EXPECT_EQ(CaretAt(), std::make_pair(1, 3));
  Press("RIGHT");
  EXPECT_EQ(CaretAt(), std::make_pair(1, 4));
}

// WriteMissingSupportFiles fills the in-memory files with the written key map. With that map
// loaded as the default, INS sends the host a tool event and leaves insert mode alone. Restoring
// BuiltInKeyMapping makes INS flip the mode again.
TEST_F(KeyProcessingTest, WithTheWrittenKeyMapLoadedInsertIsAToolEvent) {
  TMemorySupportFiles Files;
  WriteMissingSupportFiles(Files);
  Editor.Keys.LoadDefKeys(Files, KeyMapFileName);
  const bool bInsert = Modes.bInsertMode;
  Press("INS");
  EXPECT_EQ(Modes.bInsertMode, bInsert);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"ToolEvent 46"}));
  Editor.Keys.SetKeyMapping(BuiltInKeyMapping());
  Press("INS");
  EXPECT_NE(Modes.bInsertMode, bInsert);
}

// KeyDown offers each key to the owner's OnKeyDown first, and a true result stops the key map. The
// handler turns RIGHT into a LEFT (caret 2 → 1) and swallows END, so the caret ends at column 1.
// With the handler cleared, END reaches the map and moves past "abc" to column 4. KeyUp is
// reported as an event with ssAlt as 2.
TEST_F(KeyProcessingTest, TheOwnersKeyHandlerDecides) {
  Load({"abc"});
  Caret(1, 2);
  std::vector<int32_t> Seen;
  Host.OnKeyDown = [&](TPNXEditor& Sender, int32_t Key, TShiftState Shift) {
    Seen.push_back(Key);
    if (Key == LookUpKey("RIGHT")) Sender.ProcessKey(LookUpKey("LEFT"), Shift);
    return true;
  };
  Editor.KeyDown(LookUpKey("RIGHT"), 0);
  Editor.KeyDown(LookUpKey("END"), 0);
  EXPECT_EQ(Seen, (std::vector<int32_t>{39, 35}));
  EXPECT_EQ(CaretAt(), std::make_pair(1, 1));
  Host.OnKeyDown = nullptr;
  Editor.KeyDown(LookUpKey("END"), 0);
  EXPECT_EQ(CaretAt(), std::make_pair(1, 4));
  Editor.KeyUp(LookUpKey("END"), ssAlt);
  EXPECT_EQ(Host.Events.back(), "KeyUp 35 2");
}

// The control characters \x01 and \t are dropped, and the high byte \xE9 is inserted. When the
// owner's OnKeyPress returns true for 'x', the 'x' is neither inserted nor counted. Activity
// therefore comes to 3 from the first string plus 1 for 'y'.
TEST_F(KeyProcessingTest, KeyPressTypesPrintableCharactersUnlessTheOwnerTakesThem) {
  Load({""});
  Type("a\x01\tb\xE9");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab\xE9"}));
  Host.OnKeyPress = [](TPNXEditor&, char c) { return c == 'x'; };
  Type("xy");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab\xE9y"}));
  EXPECT_EQ(Host.nActivity, 4);  // each typed character
}

TEST_F(KeyProcessingTest, ShiftWithAMovementKeyExtendsTheSelection) {
  LoadNumbered(10);
  Editor.Document.SetLineText(5, "five five");
  Editor.Document.SetLineText(7, "seven seven");
  Caret(5, 3);
  Press("DOWN", ssShift);
  Press("DOWN", ssShift);
  const TUndoViewRec& View = Editor.View.FView;
  EXPECT_EQ(std::make_tuple(View.SelX1, View.SelY1, View.SelX2, View.SelY2), std::make_tuple(3, 5, 3, 7));
  EXPECT_EQ(Editor.Document.Line(5)->bSel, 3);
  EXPECT_EQ(Editor.Document.Line(5)->eSel, -1);
  EXPECT_EQ(Editor.Document.Line(6)->bSel, 1);
  EXPECT_EQ(Editor.Document.Line(7)->eSel, 3);
  Press("DOWN");
  EXPECT_FALSE(Editor.View.HasSelection());
  EXPECT_EQ(Editor.Document.Line(6)->bSel, 0);
}

// FReadOnly blocks DEL, RET, typed text and InsertText, but DOWN still moves the caret to (2,2).
// Once FReadOnly is cleared, the eoReadOnly edit option alone still refuses BKSP.
TEST_F(KeyProcessingTest, ReadOnlyRefusesEditsButNotMovement) {
  Load({"abc", "def"});
  Editor.Document.FReadOnly = true;
  Caret(1, 2);
  Press("DEL");
  Press("RET");
  Type("x");
  Editor.InsertText("yz^m");
  Press("DOWN");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(CaretAt(), std::make_pair(2, 2));
  Editor.Document.FReadOnly = false;
  Editor.Document.FEditOptions.Include(eoReadOnly);
  Press("BKSP");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "def"}));
}

// Other is built on the same Modes object, so pressing INS in Editor switches Other to overwrite.
// "xy" is typed at the line's end, but 'z' at column 1 replaces 'x'.
TEST_F(KeyProcessingTest, InsertModeIsSharedByEditors) {
  TPNXEditor Other(TEditorServices{Host, Clipboard, Clock, Modes});
  Editor.Keys.SetKeyMapping({"0 0 0 INS InsertFlip"});
  Load({"abc"});
  Press("INS");
  Other.KeyPress('x');
  Other.KeyPress('y');
  EXPECT_EQ(Other.Document.GetLineText(1), "xy");
  Other.View.SetCaret(1, 1);
  Other.KeyPress('z');
  EXPECT_EQ(Other.Document.GetLineText(1), "zy");  // overwritten
}

// In InsertText, ^ takes an optional decimal count and then a command letter. For example,
// "ab^3l^x" types "ab" (caret 1,8), moves three left to (1,5) and deletes the '5'. In "^d^2l^e",
// ^e goes from (2,4) to the end of "abcde", column 6. Both \r\n and a lone \n break the line once.
TEST_F(KeyProcessingTest, InsertTextTypesAndRunsEscapes) {
  struct TCase {
    const char* Text;
    std::vector<std::string> Lines;
    std::pair<int32_t, int32_t> Caret;
  };
  // Each starts on "12345" / "abcde" with the caret at line 1, column 6.
  const TCase Cases[] = {
      {"ab^3l^x", {"1234ab", "abcde"}, {1, 5}},
      {"^l^l^x", {"1235", "abcde"}, {1, 4}},
      {"^2l^x", {"1235", "abcde"}, {1, 4}},
      {"^d", {"12345", "abcde"}, {2, 6}},
      {"^d^u^4l", {"12345", "abcde"}, {1, 2}},
      {"^3r", {"12345", "abcde"}, {1, 9}},
      {"^d^2l^e", {"12345", "abcde"}, {2, 6}},
      {"^m", {"12345", "", "abcde"}, {2, 1}},
      {"x^2my", {"12345x", "", "y", "abcde"}, {3, 2}},
      {"^0x", {"12345", "abcde"}, {1, 6}},         // a count of 0 does nothing
      {"^x", {"12345abcde"}, {1, 6}},              // past the end: joins the next line
      {"^?!z2l^x", {"1235", "abcde"}, {1, 4}},    // other characters in an escape are skipped
      {"^1^2x", {"12345"}, {1, 6}},                // count 12: the join, then the joined text
      {"a^", {"12345a", "abcde"}, {1, 7}},         // an escape cut off at the end
      {"^99999999999999x", {"12345"}, {1, 6}},     // a huge count stops once nothing changes
      {"^99999999999999u", {"12345", "abcde"}, {1, 6}},
      {"a\r\nb\nc", {"12345a", "b", "c", "abcde"}, {3, 2}},
      {"a\x01\x1b" "b", {"12345ab", "abcde"}, {1, 8}},
  };
  // Each case reloads both lines and resets the caret, so no case depends on the one before. The
  // streamed text names the failing case.
  for (const auto& [Text, Expected, ExpectedCaret] : Cases) {
    Load({"12345", "abcde"});
    Caret(1, 6);
    Editor.InsertText(Text);
    EXPECT_EQ(Lines(), Expected) << Text;
    EXPECT_EQ(CaretAt(), ExpectedCaret) << Text;
  }
}

// New line, movement and deletion inside one InsertText call are taken back by a single Undo,
// which also restores the caret to (1,6).
TEST_F(KeyProcessingTest, InsertTextIsOneUndoStep) {
  Load({"12345", "abcde"});
  Caret(1, 6);
  Editor.InsertText("ab^m^dxy^3l^x");
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"12345", "abcde"}));
  EXPECT_EQ(CaretAt(), std::make_pair(1, 6));
}

// With the caret before the space at column 4, RET and Ctrl+N split the line and keep the space on
// the new line. Shift+TAB removes that space. Ctrl+RET duplicates the line, Ctrl+Y deletes it, and
// Ctrl+A joins the next line onto it.
TEST_F(KeyProcessingTest, EveryEditingKeyOfTheDefaultMappingRunsItsCommand) {
  struct TCase {
    const char* Key;
    TShiftState Shift;
    std::vector<std::string> Lines;
  };
  // Each starts on "abc def" / "ghi" with the caret at line 1, column 4.
  const TCase Cases[] = {
      {"BKSP", 0, {"ab def", "ghi"}},
      {"DEL", 0, {"abcdef", "ghi"}},
      {"RET", 0, {"abc", " def", "ghi"}},
      {"TAB", 0, {"abc     def", "ghi"}},
      {"TAB", ssShift, {"abcdef", "ghi"}},
      {"N", ssCtrl, {"abc", " def", "ghi"}},
      {"RET", ssCtrl, {"abc def", "abc def", "ghi"}},
      {"Y", ssCtrl, {"ghi"}},
      {"A", ssCtrl, {"abc defghi"}},
  };
  for (const auto& [Key, Shift, Expected] : Cases) {
    Load({"abc def", "ghi"});
    Caret(1, 4);
    Press(Key, Shift);
    // Shift is printed as an int so that a failure names the modifier set.
    EXPECT_EQ(Lines(), Expected) << Key << " " << int{Shift};
  }
}

}  // namespace
}  // namespace quor::test
