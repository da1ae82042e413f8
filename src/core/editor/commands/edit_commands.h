#pragma once
// The editing commands. Each does nothing while the editor is read-only.
#include <cstdint>
#include <string>

namespace quor {

class TPNXEditor;

class TEditCommands {
 public:
  explicit TEditCommands(TPNXEditor& Editor) : Editor(Editor) {}

  // Types one character at the caret (inserting or overwriting), replacing the selection.
  void InsertChar(char Char);
  void Tab();
  void BackTab();
  void SetVariTabs();
  void SplitLine();
  void CombineLine();
  void DeleteLine();
  void DupLine();
  void Carret();
  void Backspace();
  void Delete();
  void DeleteChar();
  void DeleteBlock();
  // Deletes the selected text when there is any; true when it did.
  bool DeleteSelection();

  // The column the Tab command moves the caret to from Column.
  int32_t NextTabStop(int32_t Column) const;

 private:
  // The next word start after Column in Reference, or 0 when there is none to the right.
  int32_t WordStop(int32_t Column, const std::string& Reference) const;
  int32_t FixedStop(int32_t Column) const;
  bool CanEdit() const;

  TPNXEditor& Editor;
};

}  // namespace quor
