/*
 * Carries the find dialog's settings into an editor's find engine and keeps the find box's list of
 * earlier texts. It also starts a follow-on search in another editor, from that editor's start or
 * end.
 */
#include "editor/commands/find_request.h"

#include <algorithm>

#include "editor/editor.h"

namespace quor {

void RememberFindText(std::vector<std::string>& History, const std::string& Text) {
  // Empty texts and texts already in the list are skipped; a new text goes in at the front, so the
  // newest text comes first.
  if (Text.empty() || std::find(History.begin(), History.end(), Text) != History.end()) return;
  History.insert(History.begin(), Text);
}

void ApplyFindRequest(TFindEngine& Finder, const TFindRequest& Request) {
  Finder.FindStg = Request.Text;
  Finder.ReplaceStg = Request.Text;
  TFindOptions& Options = Finder.Options;
  Options.fd = TFindDirection::FindForward;
  Options.fc = Request.bCaseSensitive ? TFindCase::MatchCase : TFindCase::NoMatchCase;
  Options.Whole = Request.bWholeWords;
  Options.Visible = Request.bVisibleOnly;
  Options.fl = Request.bLineStartOnly ? TFindLine::AtStart : TFindLine::AnyWhere;
  switch (Request.Origin) {
    case TFindOrigin::foEntireScope: Options.fs = TFindScope::FromStart; break;
    case TFindOrigin::foFromCursor: Options.fs = TFindScope::FromCursor; break;
    case TFindOrigin::foSelectedText: Options.fs = TFindScope::Selection; break;
  }
}

bool ContinueSearchIn(TPNXEditor& Editor, bool bForward) {
  TFindOptions& Options = Editor.Finder.Options;
  // With FromStart, FindFirst begins at the first line going forward and at the last line going
  // back.
  Options.fs = TFindScope::FromStart;
  Options.fd = bForward ? TFindDirection::FindForward : TFindDirection::FindReverse;
  return Editor.Finder.FindFirst();
}

}  // namespace quor
