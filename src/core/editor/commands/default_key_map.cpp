/*
 * Produces the two default key-map texts from one script. MakeDefaultText issues the same bindings
 * for both, and the bBuiltIn flag decides the few lines that differ. TDefaultText collects lines
 * of modifiers, key and action, and its Offer lines appear commented out in the file text and not
 * at all in the built-in one. DefaultKeyMapLines and BuiltInKeyMapping each build their text on
 * the first call into a function-local static.
 */
#include "editor/commands/default_key_map.h"

#include <string_view>

namespace quor {
namespace {

// Builds the lines of one of the two default texts.
class TDefaultText {
 public:
  explicit TDefaultText(bool bBuiltIn) : bBuiltIn(bBuiltIn) {}

  // The ";" is prefixed directly, so callers pass their own leading blank.
  void Comment(std::string_view Text) { Lines.push_back(";" + std::string(Text)); }
  void Bind(std::string_view Modifiers, std::string_view Key, std::string_view Action) {
    Lines.push_back(Line(Modifiers, Key, Action));
  }
  // A binding the file offers commented out; the built-in mapping leaves it out.
  void Offer(std::string_view Modifiers, std::string_view Key, std::string_view Action) {
    if (!bBuiltIn) Lines.push_back(";" + Line(Modifiers, Key, Action));
  }
  // Keys First .. First + Count - 1 (single characters) bound to Action plus their number.
  void BindRun(std::string_view Modifiers, char First, int Count, std::string_view Action, int FirstNumber) {
    // BindRun("1 0 1", '0', 10, "SetMarker", 0) binds keys 0 to 9 to SetMarker0 to SetMarker9;
    // with 'A', 5 and 10 it binds A to E to SetMarker10 to SetMarker14.
    for (int i = 0; i < Count; ++i) {
      Bind(Modifiers, std::string(1, static_cast<char>(First + i)),
           std::string(Action) + std::to_string(FirstNumber + i));
    }
  }
  // Function keys F<First> .. F<Last> bound to Action plus their number plus Offset.
  void BindFunctionKeys(std::string_view Modifiers, int First, int Last, std::string_view Action, int Offset) {
    // With First 1, Last 12 and Offset 12, F1 becomes ToolEvent13 and F12 ToolEvent24.
    for (int Key = First; Key <= Last; ++Key) {
      Bind(Modifiers, "F" + std::to_string(Key), std::string(Action) + std::to_string(Key + Offset));
    }
  }

  // Public so that MakeDefaultText can branch on it for the lines that differ.
  const bool bBuiltIn;
  std::vector<std::string> Lines;

 private:
  // Fields are separated by single blanks: "0 0 0 DEL Delete".
  static std::string Line(std::string_view Modifiers, std::string_view Key, std::string_view Action) {
    return std::string(Modifiers) + " " + std::string(Key) + " " + std::string(Action);
  }
};

std::vector<std::string> MakeDefaultText(bool bBuiltIn) {
  TDefaultText Text(bBuiltIn);
  // These comment lines go into the built-in mapping as well, since Comment ignores bBuiltIn.
  Text.Comment(" Quor-ish editor key map.");
  Text.Comment(" Each line: SHIFT ALT CTRL KEY ACTION");
  Text.Comment("   SHIFT, ALT, CTRL: 0 the key is up, 1 it is down, X either");
  Text.Comment("   KEY: a key name (LEFT, F1, PAD+, A ...) or a virtual key code in decimal");
  Text.Comment("   ACTION: an editor action; a name that is no action makes the key do nothing");
  Text.Comment(" Later lines override earlier ones; lines starting with a semicolon are comments.");

  // The three modifier fields are SHIFT, ALT and CTRL in that order, as the comment text states.
  Text.Bind("0 0 0", "F11", "Debug1");
  Text.Bind("0 0 0", "BKSP", "Backspace");
  Text.Bind("0 0 0", "DEL", "Delete");
  Text.Bind("0 0 0", "RET", "Carret");
  Text.Bind("0 0 0", "TAB", "Tab");
  // INS is one of the differences: the built-in mapping flips insert mode, while the file sends
  // ToolEvent46.
  Text.Bind("0 0 0", "INS", Text.bBuiltIn ? "InsertFlip" : "ToolEvent46");

  Text.Bind("1 0 0", "F11", "Debug2");
  Text.Bind("1 0 0", "TAB", "BackTab");
  Text.Bind("1 0 0", "INS", "CopyFromClip");

  Text.Bind("1 0 1", "M", "SetGeneralMarker");
  Text.BindRun("1 0 1", '0', 10, "SetMarker", 0);
  Text.BindRun("1 0 1", 'A', 5, "SetMarker", 10);
  // SetMarker15 is the only marker without a key of its own, so the file only offers F for it.
  Text.Offer("1 0 1", "F", "SetMarker15");
  Text.Bind("1 0 1", "PLUS", "Expand");
  Text.Bind("1 0 1", "MINUS", "Collapse");
  // The file text alone binds Ctrl+Shift+INS; the built-in mapping leaves it unbound.
  if (!Text.bBuiltIn) Text.Bind("1 0 1", "INS", "ToolEvent47");
  Text.Bind("1 0 1", "Z", "Redo");
  Text.Bind("1 0 1", "BKSP", "Redo");
  // By the text's rule that later lines override earlier ones, this B takes over the SetMarker11
  // binding made by BindRun above.
  Text.Bind("1 0 1", "B", "SelectModeStandard");
  Text.Bind("1 0 1", "TAB", "ToolEvent49");

  Text.BindRun("0 0 1", '0', 10, "GotoMarker", 0);
  Text.BindRun("0 0 1", 'A', 5, "GotoMarker", 10);
  Text.Offer("0 0 1", "F", "GotoMarker15");
  Text.Bind("0 0 1", "N", "SplitLine");
  Text.Bind("0 0 1", "RET", "DupLine");
  Text.Bind("0 0 1", "Y", "DeleteLine");
  // Likewise this A, and the B, C and F below, take over Ctrl bindings that BindRun and Offer made
  // above.
  Text.Bind("0 0 1", "A", "CombineLine");
  Text.Bind("0 0 1", "PAD+", "Expand");
  Text.Bind("0 0 1", "PAD-", "Collapse");
  Text.Bind("0 0 1", "MINUS", "Collapse");
  Text.Bind("0 0 1", "Z", "Undo");
  Text.Bind("0 0 1", "BKSP", "Undo");
  Text.Bind("0 0 1", "B", "SelectModeNext");
  Text.Bind("0 0 1", "F", "Find");
  Text.Bind("0 0 1", "R", "Replace");
  Text.Bind("0 0 1", "L", "FindNext");
  Text.Bind("0 0 1", "P", "FindPrev");
  Text.Bind("0 0 1", "C", "CopyToClip");
  Text.Bind("0 0 1", "INS", "CopyToClip");
  Text.Offer("0 0 1", "INS", "InsertOff");
  Text.Bind("0 0 1", "X", "CutToClip");
  Text.Bind("0 0 1", "DEL", "CutToClip");
  Text.Bind("0 0 1", "V", "CopyFromClip");
  Text.Bind("0 0 1", "TAB", "ToolEvent48");
  Text.Offer("0 0 1", "TAB", "SetVariTabs");

  // An "x" accepts the modifier either way, so these work with or without Shift.
  Text.Bind("x 0 1", "Pageup", "FindNextUp");
  Text.Bind("x 0 1", "Pagedn", "FindNextDown");
  Text.Bind("x 0 1", "left", "wordleft");
  Text.Bind("x 0 1", "right", "wordright");
  Text.Bind("x 0 1", "HOME", "GotoSOF");
  Text.Bind("x 0 1", "END", "GotoEOF");
  Text.Bind("x 0 1", "up", "MoveUpToError");
  Text.Bind("x 0 1", "down", "MoveDownToError");
  Text.Offer("x 0 1", "up", "MoveUpToMark");
  Text.Offer("x 0 1", "down", "MoveDownToMark");
  // Left and right are bound a second time here, so by the later-wins rule ToolEvent48 and
  // ToolEvent49 replace the word moves above.
  Text.Bind("x 0 1", "left", "ToolEvent48");
  Text.Bind("x 0 1", "right", "ToolEvent49");

  Text.Bind("x 0 0", "left", "curleft");
  Text.Bind("x 0 0", "right", "curright");
  Text.Bind("x 0 0", "up", "curup");
  Text.Bind("x 0 0", "down", "curdown");
  Text.Bind("x 0 0", "Pageup", "Pageup");
  Text.Bind("x 0 0", "PageDn", "PageDown");
  Text.Bind("x 0 0", "HOME", "GotoSOL");
  Text.Bind("x 0 0", "END", "GotoEOL");

  Text.Bind("0 x 0", "F1", "ZoomFlip");
  Text.Bind("0 x 0", "F2", "ZoomOn");
  Text.Bind("0 x 0", "F3", "ZoomOff");
  // Alt is free here too, after F1 to F3 took the zoom actions: F4 to F12 give ToolEvent4 to
  // ToolEvent12.
  Text.BindFunctionKeys("0 x 0", 4, 12, "ToolEvent", 0);
  // Ctrl gives ToolEvent13 to 24, and Shift on the next line gives ToolEvent25 to 36.
  Text.BindFunctionKeys("0 x 1", 1, 12, "ToolEvent", 12);
  Text.BindFunctionKeys("1 x 0", 1, 12, "ToolEvent", 24);
  return Text.Lines;
}

}  // namespace

const std::vector<std::string>& DefaultKeyMapLines() {
  // Built once on the first call; the reference stays valid for the rest of the program.
  static const std::vector<std::string> Lines = MakeDefaultText(false);
  return Lines;
}

const std::vector<std::string>& BuiltInKeyMapping() {
  static const std::vector<std::string> Lines = MakeDefaultText(true);
  return Lines;
}

}  // namespace quor
