#pragma once
// One source's tab: its editor view, coloured as assembler source over the window's shared
// keyword colouring, with the key map of "keymap.dat".
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/editor_view.h"
#include "editor/files/support_files.h"
#include "editor/scanner/source_syntax.h"

namespace quor::ui {

// What every source editor of the window shares; all of it outlives the editors.
struct TSourceEditorSetup {
  TEditorViewServices Services;
  const TTokenClassifier& Keywords;
  const TSupportFiles& SupportFiles;
};

class TSourcePage : public QWidget {
  Q_OBJECT

 public:
  TSourcePage(int cSlot, const TSourceEditorSetup& Setup, const TEditorAppearance& Look, bool bStringEscapes,
              QWidget* Parent = nullptr);
  ~TSourcePage() override;

  int Slot() const { return cSlot; }
  TEditorView& View() { return *EditorView; }
  TPNXEditor& Editor() { return EditorView->Editor(); }
  // The editor's lines, line 1 first.
  std::vector<std::string> Lines() const;
  // Sets the string escapes of the colouring ("Strings support escape sequences").
  void SetStringEscapes(bool bStringEscapes);

 private:
  int cSlot;
  TEditorView* EditorView;
  // The scanner refers to the editor: it goes first.
  std::unique_ptr<TSourceSyntax> Syntax;
};

}  // namespace quor::ui
