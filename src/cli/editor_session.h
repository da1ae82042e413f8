#pragma once
// An editor without a window for the commands that work on source files, and the messages
// that a file's load or its damage gives on standard error.
#include <string>

#include "editor/document/editor_clock.h"
#include "editor/headless_editor.h"

namespace quor::cli {

struct TEditorSession {
  TEditorSession() { Editor.UpdateTimeDate(); }
  TEditorSession(const TEditorSession&) = delete;
  TEditorSession& operator=(const TEditorSession&) = delete;

  // Loads a formatted file or plain text, whichever the file holds. False (the reason on
  // standard error) when it could not be read; Load then tells the rest.
  bool Load(const std::string& FileName);
  // The damage of a formatted file, on standard error; false when it was whole.
  bool ReportDamage(const std::string& FileName) const;

  TSystemClock Clock;
  THeadlessEditor Headless{Clock};
  TPNXEditor& Editor = Headless.Editor;
  TFileLoad Loaded;
};

}  // namespace quor::cli
