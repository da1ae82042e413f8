/*
 * Turns wheel movement into steps over the document. ProcessWheel adds up the units, makes one
 * step per UnitsPerStep and runs the steps inside one editor command before repainting. Step picks
 * the walk by the field under the mouse, and the run ends at the first step that leaves the caret
 * line where it was.
 */
#include "editor/view/wheel_navigation.h"

#include <cstdlib>
#include <optional>
#include <type_traits>

#include "editor/editor.h"

namespace quor {
namespace {

// What a walk over a field looks for, and the reason it gives when it goes on in another source.
TFindNextReason WalkReason(TVisibleField Field) {
  switch (Field) {
    case vfMarkers: return fnrMarker;
    case vfError: return fnrError;
    case vfUser: return fnrUserMsg;
    default: return fnrUser2;
  }
}

}  // namespace

void TWheelNavigation::ProcessWheel(int32_t Delta, TVisibleField Field, TShiftState Shift, int32_t ScrollLines) {
  if (Editor.Folds.FnVisible == 0) return;
  Accumulated += Delta;
  const int32_t Steps = Accumulated / UnitsPerStep;
  // Integer division truncates towards zero, so the remainder keeps its sign: 200 units give one
  // step and leave 80, and -130 units give one step down and leave -10.
  Accumulated -= Steps * UnitsPerStep;
  if (Steps == 0) return;
  const bool bDown = Steps < 0;
  // A time stamp walk moves once per event, however far the wheel turned.
  const int32_t Count = Field == vfTime || Field == vfDate ? 1 : std::abs(Steps);
  Editor.BeginCommand();
  // The body is empty: the condition runs each step and stops at the first one that goes nowhere.
  for (int32_t i = 0; i < Count && Step(Field, bDown, Shift, ScrollLines); ++i) {
  }
  Editor.EndCommand();
  Editor.Repaint();
}

bool TWheelNavigation::Moved(int32_t Before) const { return Editor.CurrentLine() != Before; }

bool TWheelNavigation::Step(TVisibleField Field, bool bDown, TShiftState Shift, int32_t ScrollLines) {
  const bool bCtrl = (Shift & ssCtrl) != 0;
  const int32_t Before = Editor.CurrentLine();
  TLineNavigation& Navigation = Editor.Navigation;
  switch (Field) {
    case vfMarkers:
    case vfError:
    case vfUser:
    // A step counts only if the caret line changed, which Moved checks against the line from
    // before the step.
    case vfUser2: Navigation.MoveToLineWith(WalkReason(Field), bDown, bCtrl, false); return Moved(Before);
    case vfAuthor: Navigation.MoveToAuthor(bDown, false); return Moved(Before);
    case vfTime:
    case vfDate: return MoveToNextValue([](const TLine& Line) { return Line.Stamp; }, bDown);
    case vfSession: {
      if (bCtrl) return MoveToNextValue([](const TLine& Line) { return Line.Session; }, bDown);
      // Shift repeats the walk within the session ScrollLines times, at least once; Ctrl instead
      // walks to the next session number.
      const int32_t Repeats = (Shift & ssShift) != 0 ? std::max(ScrollLines, 1) : 1;
      bool bMoved = false;
      for (int32_t i = 0; i < Repeats && MoveInSession(bDown); ++i) bMoved = true;
      return bMoved;
    }
    default: {
      // Over the text, Ctrl moves by a page and the plain wheel scrolls the platform's line count,
      // three times that while zoomed.
      const int32_t Lines = bCtrl ? Editor.View.PageLines() : ScrollLines * (Editor.Modes.bZoomed ? 3 : 1);
      Editor.Movement.ScrollBy(bDown ? Lines : -Lines, false);
      return Moved(Before);
    }
  }
}

template <typename TField>
bool TWheelNavigation::MoveToNextValue(TField&& Value, bool bDown) {
  const TEditorDocument& Document = Editor.Document;
  const TLine* Current = Document.Line(Editor.CurrentLine());
  if (!Current) return false;
  const auto Here = Value(*Current);
  std::optional<std::remove_const_t<decltype(Here)>> Best;
  int32_t Target = 0;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    const auto Candidate = Value(*Document.Line(L));
    const bool bBeyond = bDown ? Candidate > Here : Candidate < Here;
    const bool bCloser = !Best || (bDown ? Candidate < *Best : Candidate > *Best);
    if (bBeyond && bCloser) {
      Best = Candidate;
      Target = L;
    }
  }
  if (Target == 0) return false;
  Editor.Navigation.ShowAt(Target, false);
  return true;
}

bool TWheelNavigation::MoveInSession(bool bDown) {
  const TEditorDocument& Document = Editor.Document;
  const int32_t Current = Editor.CurrentLine();
  if (!Document.IsValidLine(Current)) return false;
  const int32_t Session = Document.Line(Current)->Session;
  const int32_t Step = bDown ? 1 : -1;
  // IsValidLine ends the walk at either end of the document when no line matches.
  for (int32_t L = Current + Step; Document.IsValidLine(L); L += Step) {
    if (Document.Line(L)->Session == Session) {
      Editor.Navigation.ShowAt(L, false);
      return true;
    }
  }
  return false;
}

}  // namespace quor
