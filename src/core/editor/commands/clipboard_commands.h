#pragma once
// Copying the selection to the clipboard and inserting the clipboard's text.
#include <cstdint>
#include <string>
#include <vector>

namespace quor {

class TPNXEditor;

class TClipboardCommands {
 public:
  explicit TClipboardCommands(TPNXEditor& Editor) : Editor(Editor) {}

  void CopyToClip();
  void CutToClip();
  void CopyFromClip();
  // The selected text as CopyToClip puts it on the clipboard (empty without a selection).
  std::string SelectedText() const;

 private:
  void PasteStandard(const std::vector<std::string>& Lines);
  void PasteColumns(const std::vector<std::string>& Lines);
  void PasteLines(const std::vector<std::string>& Lines);

  TPNXEditor& Editor;
};

}  // namespace quor
