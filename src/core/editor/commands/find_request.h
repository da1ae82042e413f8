#pragma once
// What the find dialog asks for, and how every source editor takes it: the text, case, whole
// words, visible lines, line starts, where the search starts (origin) and how far it goes on
// into other sources (scope).
#include <string>
#include <vector>

#include "editor/commands/find_engine.h"

namespace quor {

class TPNXEditor;

enum class TFindOrigin : uint8_t { foEntireScope, foFromCursor, foSelectedText };
enum class TFindFileScope : uint8_t { fsProjectFiles, fsOpenFiles, fsCurrentFile };

struct TFindRequest {
  std::string Text;
  bool bCaseSensitive = false;
  bool bWholeWords = false;
  bool bVisibleOnly = false;
  bool bLineStartOnly = false;
  TFindOrigin Origin = TFindOrigin::foFromCursor;
  TFindFileScope Scope = TFindFileScope::fsOpenFiles;
};

// The find text box keeps at most this many characters.
inline constexpr size_t MaxFindTextLength = 32;
// The earlier texts of the find box: a text not yet in the list goes to its top.
void RememberFindText(std::vector<std::string>& History, const std::string& Text);

// The dialog's settings into an editor's find engine: the search and replace texts, forward,
// case, whole words, visible lines, line start and the origin as the engine's scope.
void ApplyFindRequest(TFindEngine& Finder, const TFindRequest& Request);

// A search carried on into another source: from its start going forward, from its end going
// backwards. True when it found something there.
bool ContinueSearchIn(TPNXEditor& Editor, bool bForward);

}  // namespace quor
