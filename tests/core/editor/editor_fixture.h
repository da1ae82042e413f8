#pragma once
// An editor with a headless host, an in-memory clipboard, a fixed clock and a small scanner,
// and helpers to fill it and read it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/headless_editor.h"

namespace quor::test {

// The tests' scanner: "{{" opens a fold and "}}" closes one, "/*" and "*/" bracket block
// comments, ";" comments out the rest of the line, and the word MARKn (n from 0 to 15) is a
// marker token. Depths follow the editor's rules: a fold closer only counts above 0 and the
// fold depth at the end stays within one of the depth at the start.
class TTestScanner final : public TLineScanner {
 public:
  void Compress(int32_t, TLine& Line, TScanMode Mode) override {
    int32_t Comment = Line.ComLi;
    int32_t Fold = Line.Nesti;
    Line.SMark = 0;
    const std::string& Text = Line.Text;
    for (size_t i = 0; i < Text.size(); ++i) {
      const std::string_view Rest = std::string_view(Text).substr(i);
      if (Rest.starts_with("/*")) {
        ++Comment;
        ++i;
      } else if (Rest.starts_with("*/")) {
        if (Comment > 0) --Comment;
        ++i;
      } else if (Comment > 0) {
        continue;
      } else if (Rest.front() == ';') {
        break;
      } else if (Rest.starts_with("{{")) {
        ++Fold;
        ++i;
      } else if (Rest.starts_with("}}")) {
        if (Fold > 0) --Fold;
        ++i;
      } else if (Rest.starts_with("MARK") && Rest.size() > 4 && Rest[4] >= '0' && Rest[4] <= '9') {
        int Number = Rest[4] - '0';
        if (Rest.size() > 5 && Rest[5] >= '0' && Rest[5] <= '9') Number = Number * 10 + (Rest[5] - '0');
        if (Number < 16) Line.SMark = static_cast<uint8_t>(Number + 1);
      }
    }
    Line.ComLo = Comment;
    Line.Nesto = std::clamp(Fold, Line.Nesti - 1, Line.Nesti + 1);
    if (Mode == smFull) Line.Data = "scanned:" + Text;
    ++nScans;
  }

  int nScans = 0;
};

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    Editor.Document.SetScanner(Scanner);
    Editor.View.Geometry.nRows = 20;
    Editor.View.Geometry.nColumns = 80;
    Editor.View.Geometry.FScrollThresh = 2;
  }

  // Replaces the document with these lines the way a text file is read: no undo step, an
  // empty history, no unsaved changes, no line expanded, the caret at line 1, column 1.
  void Load(const std::vector<std::string>& Texts) {
    ASSERT_TRUE(Editor.UnLoadDocument());
    Editor.History.Disable();
    for (const std::string& Text : Texts) {
      const int32_t L = Editor.Document.CreateNewLineAfter(Editor.Document.FnLines());
      Editor.Document.PutLineText(L, Text, smQuick);
      Editor.Document.Line(L)->Flags = 0;  // as read from a text file: not expanded
    }
    Editor.History.ClearHistory();
    Editor.Document.ClearChanges();
    Editor.View.SetCaret(1, 1);
    Editor.UpdateView();
  }
  // Lines "1".."N".
  void LoadNumbered(int N) {
    std::vector<std::string> Texts;
    for (int i = 1; i <= N; ++i) Texts.push_back(std::to_string(i));
    Load(Texts);
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> Texts;
    for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) Texts.push_back(Editor.Document.GetLineText(L));
    return Texts;
  }

  void Caret(int32_t L, int32_t Column) {
    Editor.View.SetCaret(L, Column);
    Editor.CheckCursor();
  }
  std::pair<int32_t, int32_t> CaretAt() const { return {Editor.CurrentLine(), Editor.CaretColumn()}; }

  // A key by its key-map name, through the key map.
  void Press(std::string_view KeyName, TShiftState Shift = 0) {
    const int32_t Code = LookUpKey(KeyName);
    ASSERT_NE(Code, 0) << KeyName;
    Editor.ProcessKey(Code, Shift);
  }
  void Run(TEditorAction Action, TShiftState Shift = 0) {
    Editor.LastShift = Shift;
    Editor.BeginCommand();
    Editor.RunAction(Action);
    Editor.EndCommand();
  }
  void Type(std::string_view Text) {
    for (const char c : Text) Editor.KeyPress(c);
  }
  // Selects from (X1, Y1) to (X2, Y2) in the given mode.
  void SelectRange(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TSelectType Mode = stStandard) {
    Editor.View.FSelectMode = Mode;
    Editor.View.SetSelection(X1, Y1, X2, Y2);
    Editor.View.SetCaret(Y2, X2);
    Editor.UpdateView();
  }
  // Lets the undo-merge window pass.
  void Wait(int Ticks) {
    for (int i = 0; i < Ticks; ++i) Editor.Tick();
  }

  TTestScanner Scanner;
  TFixedClock Clock{2024, 5, 17, 10, 30, 0};
  THeadlessEditor Headless{Clock};
  THeadlessEditorHost& Host = Headless.Host;
  TMemoryClipboard& Clipboard = Headless.Clipboard;
  TSharedEditorModes& Modes = Headless.Modes;
  TPNXEditor& Editor = Headless.Editor;
};

}  // namespace quor::test
