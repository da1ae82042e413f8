#pragma once
// An editor with everything it needs from outside but a clock, for programs and tests that
// work on documents without a window.
#include "editor/editor.h"
#include "editor/headless_editor_host.h"

namespace quor {

class THeadlessEditor {
 public:
  explicit THeadlessEditor(const TClock& Clock) : Editor(TEditorServices{Host, Clipboard, Clock, Modes}) {}
  THeadlessEditor(const THeadlessEditor&) = delete;
  THeadlessEditor& operator=(const THeadlessEditor&) = delete;

  THeadlessEditorHost Host;
  TMemoryClipboard Clipboard;
  TSharedEditorModes Modes;
  TPNXEditor Editor;
};

}  // namespace quor
