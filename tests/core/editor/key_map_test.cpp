/*
 * Checks how key bindings are named, parsed and looked up. SymTab holds the case-insensitive name
 * tables for key codes and editor actions, and ParseKeyMapLine reads one line of SHIFT, ALT and
 * CTRL fields, a key and an action. TKeyMap.AddLines takes such lines into its entries for the
 * eight modifier combinations, later lines overriding earlier ones. TKeyMaps holds a default map,
 * built in or loaded from a support file, plus an optional second map that is looked up first. The
 * support-file tests write the default key-map lines when the file is missing and load them back.
 */
#include "editor/commands/key_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "editor/commands/default_key_map.h"
#include "editor/files/support_files.h"
#include "scratch_folder.h"

namespace quor {
namespace {

TEST(SymTab, NamesMatchWithoutCaseUpTo32Characters) {
  // Names compare without case and may be at most 32 characters; a duplicate or a 33-character
  // name is refused, so Count ends at 2.
  SymTab<int> Table;
  EXPECT_TRUE(Table.Add("PageUp", 1));
  EXPECT_FALSE(Table.Add("PAGEUP", 2));  // the same name: the first value stays
  const std::string Long32(32, 'K');
  const std::string Long33(33, 'K');
  EXPECT_TRUE(Table.Add(Long32, 3));
  EXPECT_FALSE(Table.Add(Long33, 4));
  ASSERT_NE(Table.Find("pageup"), nullptr);
  EXPECT_EQ(*Table.Find("pAgEuP"), 1);
  ASSERT_NE(Table.Find(Long32), nullptr);
  EXPECT_EQ(Table.Find(Long33), nullptr);
  EXPECT_EQ(Table.Find("PageDown"), nullptr);
  EXPECT_EQ(Table.Count(), 2u);
}

TEST(KeyNames, TableHoldsEveryNameWithItsCode) {
  // The list and the table both hold 128 names.
  EXPECT_EQ(KeyNameList().size(), 128u);
  EXPECT_EQ(Keycodes().Count(), 128u);
  const std::pair<const char*, int32_t> Cases[] = {
      {"LBUTTON", 1}, {"BKSP", 8},   {"TAB", 9},       {"RET", 13},     {"ESC", 27},      {"SPACE", 32},
      {"PAGEUP", 33}, {"PageDn", 34}, {"END", 35},     {"home", 36},    {"LEFT", 37},     {"left", 37},
      {"DOWN", 40},   {"INS", 45},   {"DEL", 46},      {"HELP", 47},    {"0", 48},        {"9", 57},
      {"A", 65},      {"z", 90},     {"LWIN", 91},     {"SLEEP", 95},   {"PAD0", 96},     {"PAD9", 105},
      {"PAD*", 106},  {"PAD+", 107}, {"PAD-", 109},    {"PAD.", 110},   {"PAD/", 111},    {"F1", 112},
      {"F12", 123},   {"F24", 135},  {"NUMLOCK", 144}, {"SCROLL", 145}, {"LSHIFT", 160},  {"RMENU", 165},
      {"PLUS", 187},  {"COMMA", 188}, {"MINUS", 189},  {"PERIOD", 190}, {"ATTN", 246},    {"ZOOM", 251},
      {"PA1", 253},   {"OEM_CLEAR", 254},
  };
  // Names are found in any case, and "0" to "9" name the digit keys 48 to 57.
  for (const auto& [Name, Code] : Cases) EXPECT_EQ(LookUpKey(Name), Code) << Name;
  // LookUpKey knows only names: "255" is not read as a number, and "Pagedown" is not in the table,
  // though "PageDn" is.
  for (const char* Unknown : {"", "F25", "PAD", "SHIFTY", "Pagedown", "255"}) EXPECT_EQ(LookUpKey(Unknown), 0) << Unknown;
}

TEST(EditorActions, TableHoldsEveryActionOnce) {
  // All 155 actions appear once each, and eaNone is never among them.
  EXPECT_EQ(ActionNameList().size(), 155u);
  EXPECT_EQ(Fnccodes().Count(), 155u);
  std::set<TEditorAction> Actions;
  for (const TActionName& Entry : ActionNameList()) Actions.insert(Entry.Action);
  EXPECT_EQ(Actions.size(), 155u);
  EXPECT_EQ(Actions.count(eaNone), 0u);
  const std::pair<const char*, TEditorAction> Cases[] = {
      {"curleft", eaCurLeft},          {"WORDRIGHT", eaWordRight},      {"Carret", eaCarret},
      {"SetMarker0", eaSetMarker0},    {"SetMarker15", eaSetMarker15},  {"GotoMarker7", static_cast<TEditorAction>(eaGotoMarker0 + 7)},
      {"ToolEvent1", eaToolEvent1},    {"ToolEvent60", eaToolEvent60},  {"MoveDownToUserMsgCtrl", eaMoveDownToUserMsgCtrl},
      {"SelectModeNext", eaSelectModeNext}, {"ZoomFlip", eaZoomFlip},
  };
  for (const auto& [Name, Action] : Cases) EXPECT_EQ(LookUpAction(Name), Action) << Name;
  // FindNext and FindPrev are not actions, and the numbered families end at ToolEvent60 and
  // SetMarker15.
  for (const char* Unknown : {"FindNext", "FindPrev", "ToolEvent61", "SetMarker16", ""}) {
    EXPECT_EQ(LookUpAction(Unknown), eaNone) << Unknown;
  }
}

// Which of the 8 modifier combinations a map binds a key in, as a bit set.
int BoundCombinations(const TKeyMap& Map, int32_t Key, TEditorAction Action) {
  // Bit n is set when modifier set n binds the key to this action, so Combination(ssShift) marks
  // the Shift-only entry.
  int Bits = 0;
  for (int Modifiers = 0; Modifiers < ModifierCombinations; ++Modifiers) {
    const TKeyEntry& Entry = Map.Entry(static_cast<TShiftState>(Modifiers), Key);
    if (Entry.bBound && Entry.Action == Action) Bits |= 1 << Modifiers;
  }
  return Bits;
}

constexpr int Combination(TShiftState Modifiers) { return 1 << Modifiers; }
// The four combinations without Ctrl.
constexpr int NoCtrl = Combination(0) | Combination(ssShift) | Combination(ssAlt) | Combination(ssShift | ssAlt);

TEST(KeyMapGrammar, EachLineFormBindsTheCombinationsItNames) {
  struct TCase {
    const char* Line;
    int32_t Key;
    TEditorAction Action;
    int Combinations;  // where the key is bound to the action afterwards; 0: nothing bound
  };
  // The fields are SHIFT, ALT and CTRL in that order. A 0 or 1 fixes a modifier and "x" or "X"
  // leaves it open, so "x 0 1" binds both Ctrl and Shift+Ctrl, and "x x x" binds all eight, 0xFF.
  const TCase Cases[] = {
      {"0 0 0 LEFT CurLeft", 37, eaCurLeft, Combination(0)},
      {"1 0 0 LEFT CurLeft", 37, eaCurLeft, Combination(ssShift)},
      {"0 1 0 LEFT CurLeft", 37, eaCurLeft, Combination(ssAlt)},
      {"0 0 1 LEFT CurLeft", 37, eaCurLeft, Combination(ssCtrl)},
      {"X 0 0 LEFT CurLeft", 37, eaCurLeft, Combination(0) | Combination(ssShift)},
      {"x 0 1 Pageup FindNextUp", 33, eaFindNextUp, Combination(ssCtrl) | Combination(ssShift | ssCtrl)},
      {"x x x F5 ToolEvent5", 116, static_cast<TEditorAction>(eaToolEvent1 + 4), 0xFF},
      {"X X 0 F5 ToolEvent5", 116, static_cast<TEditorAction>(eaToolEvent1 + 4), NoCtrl},
      // Only the first character of a modifier field counts.
      {"1yes 0no 1 Z Redo", 90, eaRedo, Combination(ssShift | ssCtrl)},
      {"Xany 0 0 HOME GotoSOL", 36, eaGotoSOL, Combination(0) | Combination(ssShift)},
      // Key names in any case; a name not in the table is read as a decimal code.
      {"0 0 0 left curleft", 37, eaCurLeft, Combination(0)},
      {"0 0 0 PageDn PageDown", 34, eaPageDown, Combination(0)},
      {"0 0 0 112 ZoomFlip", 112, eaZoomFlip, Combination(0)},
      {"0 0 0 +112 ZoomFlip", 112, eaZoomFlip, Combination(0)},
      {"0 0 0 1 Undo", 49, eaUndo, Combination(0)},  // "1" is the key name of the digit
      {"0 0 0 254 Undo", 254, eaUndo, Combination(0)},
      // Blanks and tabs both separate; words after the fifth are ignored.
      {"0\t0 \t 1   Z\tUndo", 90, eaUndo, Combination(ssCtrl)},
      {"0 0 1 Z Undo and more words", 90, eaUndo, Combination(ssCtrl)},
      {"   0 0 1 Z Undo", 90, eaUndo, Combination(ssCtrl)},
      // Unknown or missing actions bind the key to nothing: bound, yet inert.
      {"0 0 0 Q NoSuchAction", 81, eaNone, Combination(0)},
      {"0 0 0 Q", 81, eaNone, Combination(0)},
  };
  for (const auto& [Line, Key, Action, Combinations] : Cases) {
    TKeyMap Map;
    Map.AddLines(Line);
    EXPECT_EQ(BoundCombinations(Map, Key, Action), Combinations) << Line;
  }
}

TEST(KeyMapGrammar, LinesThatBindNothing) {
  // ParseKeyMapLine returns no value for each of these. Only 0, 1, x and X are valid modifier
  // fields, and a key must be a known name or a decimal code from 1 to 254.
  const char* const Lines[] = {
      ";0 0 0 LEFT CurLeft",    // comment
      "",                       // empty
      "   ",                    // blanks only
      "\t",                     //
      "2 0 0 LEFT CurLeft",     // a SHIFT field of 2 is invalid
      "0 Y 0 LEFT CurLeft",     // so is any other character
      "0 0 - LEFT CurLeft",     //
      "0 0",                    // fields missing
      "0 0 0",                  // no key
      "0 0 0 0x41 Undo",        // not a name, not a decimal number: key 0
      "0 0 0 12abc Undo",       //
      "0 0 0 255 Undo",         // key codes outside 1 to 254
      "0 0 0 256 Undo",         //
      "0 0 0 -5 Undo",          //
      "0 0 0 99999999999 Undo", // too large to be a number
      " ;0 0 0 LEFT CurLeft",   // not a comment (the ";" is not first), but an invalid field
  };
  for (const char* Line : Lines) EXPECT_FALSE(ParseKeyMapLine(Line).has_value()) << "\"" << Line << "\"";
}

TEST(KeyMapGrammar, LaterLinesOverrideEarlierOnes) {
  TKeyMap Map;
  // The second line rebinds both Ctrl and Shift+Ctrl LEFT to ToolEvent48, then the third rebinds
  // Ctrl alone. So Shift+Ctrl keeps ToolEvent48, eaToolEvent1 + 47; CR LF and LF both end a line.
  Map.AddLines("x 0 1 left wordleft\r\nx 0 1 left ToolEvent48\r\n0 0 1 left CurLeft\n");
  EXPECT_EQ(Map.Entry(ssCtrl, 37).Action, eaCurLeft);
  EXPECT_EQ(Map.Entry(ssShift | ssCtrl, 37).Action, eaToolEvent1 + 47);
}

TEST(DefaultKeyMap, BindsTheDocumentedKeys) {
  TKeyMap Map;
  // The default lines are applied in order, so later ones override earlier ones, as the notes on
  // the cases say.
  for (const std::string& Line : DefaultKeyMapLines()) Map.AddLines(Line);
  struct TCase {
    const char* Key;
    TShiftState Shift;
    bool bBound;
    TEditorAction Action;
  };
  // Tool(48) is eaToolEvent1 + 47, the action named ToolEvent48.
  const auto Tool = [](int N) { return static_cast<TEditorAction>(eaToolEvent1 + N - 1); };
  const TCase Cases[] = {
      {"A", ssCtrl, true, eaCombineLine},  // over GotoMarker10
      {"B", ssCtrl, true, eaSelectModeNext},
      {"E", ssCtrl, true, static_cast<TEditorAction>(eaGotoMarker0 + 14)},
      {"E", ssShift | ssCtrl, true, static_cast<TEditorAction>(eaSetMarker0 + 14)},
      {"0", ssShift | ssCtrl, true, eaSetMarker0},
      {"LEFT", ssCtrl, true, Tool(48)},  // over wordleft
      {"RIGHT", ssShift | ssCtrl, true, Tool(49)},
      {"UP", ssCtrl, true, eaMoveUpToError},
      {"DOWN", ssShift | ssCtrl, true, eaMoveDownToError},
      {"PAGEUP", ssCtrl, true, eaFindNextUp},
      {"PAGEUP", ssShift | ssCtrl, true, eaFindNextUp},
      {"PAGEDN", ssCtrl, true, eaFindNextDown},
      {"PAGEUP", 0, true, eaPageUp},
      {"LEFT", ssShift, true, eaCurLeft},
      {"L", ssCtrl, true, eaNone},  // FindNext is not an action: inert
      {"P", ssCtrl, true, eaNone},
      {"F", ssShift | ssCtrl, false, eaNone},  // SetMarker15 is offered commented out
      {"INS", 0, true, Tool(46)},
      {"INS", ssShift | ssCtrl, true, Tool(47)},
      {"INS", ssCtrl, true, eaCopyToClip},
      {"TAB", ssCtrl, true, Tool(48)},
      {"TAB", ssShift, true, eaBackTab},
      {"RET", 0, true, eaCarret},
      {"RET", ssCtrl, true, eaDupLine},
      {"F1", ssAlt, true, eaZoomFlip},
      {"F11", 0, true, Tool(11)},  // the Alt-either function keys come after F11 Debug1
      {"F11", ssShift, true, Tool(35)},  // and after Shift+F11 Debug2
      {"F9", ssAlt, true, Tool(9)},
      {"F1", ssAlt | ssCtrl, true, Tool(13)},
      {"F12", ssShift | ssAlt, true, Tool(36)},
      {"Q", 0, false, eaNone},
      {"PLUS", ssShift | ssCtrl, true, eaExpand},
      {"PAD-", ssCtrl, true, eaCollapse},
  };
  for (const auto& [Key, Shift, bBound, Action] : Cases) {
    const TKeyEntry& Entry = Map.Entry(Shift, LookUpKey(Key));
    EXPECT_EQ(Entry.bBound, bBound) << Key << " " << int{Shift};
    EXPECT_EQ(Entry.Action, Action) << Key << " " << int{Shift};
  }
}

TEST(DefaultKeyMap, UncommentingAnOfferedLineBindsIt) {
  std::vector<std::string> Lines = DefaultKeyMapLines();
  const auto Offered = std::find(Lines.begin(), Lines.end(), ";1 0 1 F SetMarker15");
  ASSERT_NE(Offered, Lines.end());
  // Dropping the leading ";" makes the offered line bind Shift+Ctrl+F, while Ctrl+F keeps Find.
  Offered->erase(0, 1);
  TKeyMaps Maps;
  Maps.SetKeyMapping(Lines);
  EXPECT_EQ(Maps.Lookup(ssShift | ssCtrl, LookUpKey("F")).Action, eaSetMarker15);
  EXPECT_EQ(Maps.Lookup(ssCtrl, LookUpKey("F")).Action, eaFind);
  // The other offered lines stay commented in the defaults.
  for (const char* Commented : {";0 0 1 F GotoMarker15", ";0 0 1 TAB SetVariTabs", ";0 0 1 INS InsertOff",
                                ";x 0 1 up MoveUpToMark", ";x 0 1 down MoveDownToMark"}) {
    EXPECT_NE(std::find(Lines.begin(), Lines.end(), Commented), Lines.end()) << Commented;
  }
}

TEST(DefaultKeyMap, BuiltInMappingDiffersOnlyInInsertKeysAndOfferedLines) {
  TKeyMaps Maps;  // holds the built-in mapping
  TKeyMap FileMap;
  for (const std::string& Line : DefaultKeyMapLines()) FileMap.AddLines(Line);
  for (int Modifiers = 0; Modifiers < ModifierCombinations; ++Modifiers) {
    for (int32_t Key = 1; Key < KeyCodeCount; ++Key) {
      const auto Shift = static_cast<TShiftState>(Modifiers);
      // The built-in mapping binds plain INS to InsertFlip and leaves Shift+Ctrl+INS unbound,
      // where the default lines bind ToolEvent46 and ToolEvent47; every other key and combination
      // must agree.
      if (Key == LookUpKey("INS") && (Shift == 0 || Shift == (ssShift | ssCtrl))) continue;
      EXPECT_EQ(Maps.Lookup(Shift, Key).bBound, FileMap.Entry(Shift, Key).bBound) << Key << " " << Modifiers;
      EXPECT_EQ(Maps.Lookup(Shift, Key).Action, FileMap.Entry(Shift, Key).Action) << Key << " " << Modifiers;
    }
  }
  EXPECT_EQ(Maps.Lookup(0, LookUpKey("INS")).Action, eaInsertFlip);
  EXPECT_FALSE(Maps.Lookup(ssShift | ssCtrl, LookUpKey("INS")).bBound);
  for (const std::string& Line : BuiltInKeyMapping()) {
    // The built-in mapping's commented lines are plain comments: without their ";" they still fail
    // to parse.
    if (Line.starts_with(";")) {
      EXPECT_FALSE(ParseKeyMapLine(Line.substr(1)).has_value()) << Line;
    }
  }
}

TEST(KeyMaps, LoadDefKeysReplacesTheDefaultMapAndAMissingFileLeavesItInert) {
  TMemorySupportFiles Files;
  Files.Files["mine.dat"] = "0 0 0 F5 Undo\r\n";
  TKeyMaps Maps;
  // LoadDefKeys replaces the whole default map, so a key the file does not name, such as LEFT, is
  // unbound.
  Maps.LoadDefKeys(Files, "mine.dat");
  EXPECT_EQ(Maps.Lookup(0, LookUpKey("F5")).Action, eaUndo);
  EXPECT_FALSE(Maps.Lookup(0, LookUpKey("LEFT")).bBound);
  // A missing file leaves the default map with no binding at all, key 0 included.
  Maps.LoadDefKeys(Files, "missing.dat");
  for (int Modifiers = 0; Modifiers < ModifierCombinations; ++Modifiers) {
    for (int32_t Key = 0; Key < KeyCodeCount; ++Key) {
      EXPECT_FALSE(Maps.Lookup(static_cast<TShiftState>(Modifiers), Key).bBound) << Key;
    }
  }
}

TEST(KeyMaps, SecondMapStartsAsACopyAndTakesPrecedence) {
  TMemorySupportFiles Files;
  Files.Files["extra.dat"] = "; nothing but a comment\n";
  Files.Files["user.dat"] = "0 0 0 LEFT CurRight\n";
  TKeyMaps Maps;
  Maps.LoadKeys(Files, "extra.dat");
  EXPECT_FALSE(Maps.HasSecondMap());  // no binding, no second map
  // A file with a binding creates the second map as a copy of the default map and applies its
  // lines over it.
  Maps.LoadKeys(Files, "user.dat");
  ASSERT_TRUE(Maps.HasSecondMap());
  EXPECT_EQ(Maps.Lookup(0, LookUpKey("LEFT")).Action, eaCurRight);
  EXPECT_EQ(Maps.Lookup(ssShift, LookUpKey("LEFT")).Action, eaCurLeft);  // copied from the default map
  Maps.ClearDefKeys();
  EXPECT_TRUE(Maps.Lookup(ssShift, LookUpKey("LEFT")).bBound);  // the second map is its own copy
  // ClearKeys leaves nothing bound, as the default map was already cleared.
  Maps.ClearKeys();
  EXPECT_FALSE(Maps.Lookup(ssShift, LookUpKey("LEFT")).bBound);
}

TEST(KeyMaps, AssigningTheMappingRebuildsTheDefaultMap) {
  TKeyMaps Maps;
  // Assigning the mapping replaces the stored lines and builds the default map from them alone.
  Maps.SetKeyMapping({"0 0 0 F5 Undo", "0 0 0 F6 Redo"});
  EXPECT_EQ(Maps.KeyMapping().size(), 2u);
  EXPECT_EQ(Maps.Lookup(0, LookUpKey("F6")).Action, eaRedo);
  EXPECT_FALSE(Maps.Lookup(0, LookUpKey("LEFT")).bBound);
}

TEST(SupportFiles, MissingFilesAreWrittenExistingOnesKept) {
  TMemorySupportFiles Files;
  WriteMissingSupportFiles(Files);
  ASSERT_EQ(Files.Files.count(KeyMapFileName), 1u);
  const std::string& Written = Files.Files[KeyMapFileName];
  std::string Expected;
  // The file is the default lines, each ended by CR LF.
  for (const std::string& Line : DefaultKeyMapLines()) Expected += Line + "\r\n";
  EXPECT_EQ(Written, Expected);

  // An existing key-map file is left as it is.
  Files.Files[KeyMapFileName] = "0 0 0 F5 Undo\r\n";
  WriteMissingSupportFiles(Files);
  EXPECT_EQ(Files.Files[KeyMapFileName], "0 0 0 F5 Undo\r\n");

  // After deleting, the file is missing and is written again.
  DeleteEditorDefFiles(Files);
  EXPECT_FALSE(Files.Exists(KeyMapFileName));
  WriteMissingSupportFiles(Files);
  EXPECT_EQ(Files.Files[KeyMapFileName], Expected);
}

TEST(SupportFiles, WrittenDefaultLoadsAsTheDefaultBindings) {
  TMemorySupportFiles Files;
  WriteMissingSupportFiles(Files);
  TKeyMaps Maps;
  Maps.LoadDefKeys(Files, KeyMapFileName);
  // The written file binds plain INS to ToolEvent46, unlike the built-in InsertFlip.
  EXPECT_EQ(Maps.Lookup(0, LookUpKey("INS")).Action, eaToolEvent1 + 45);
  EXPECT_EQ(Maps.Lookup(ssCtrl, LookUpKey("A")).Action, eaCombineLine);
}

TEST(SupportFiles, AFolderHoldsTheFilesTheCallerNames) {
  const test::TScratchFolder Scratch;
  // Files read and written through this object live in the scratch folder.
  TFolderSupportFiles Files(Scratch.Path(""));
  EXPECT_FALSE(Files.Exists(KeyMapFileName));
  std::string Text;
  // Reading a missing file fails.
  EXPECT_FALSE(Files.ReadText(KeyMapFileName, Text));
  WriteMissingSupportFiles(Files);
  ASSERT_TRUE(Files.Exists(KeyMapFileName));
  // The written file begins with a "; " comment line.
  EXPECT_EQ(test::TScratchFolder::Contents(Scratch.Path(KeyMapFileName)).substr(0, 2), "; ");
  TKeyMaps Maps;
  Maps.LoadDefKeys(Files, KeyMapFileName);
  EXPECT_EQ(Maps.Lookup(ssCtrl, LookUpKey("Z")).Action, eaUndo);
  DeleteEditorDefFiles(Files);
  EXPECT_FALSE(Files.Exists(KeyMapFileName));
}

}  // namespace
}  // namespace quor
