/*
 * Builds one source tab. The editor view fills the page with no margins and receives the page's
 * focus. A colouring scanner is bound to the editor, and the default key map is loaded from the
 * support files. Lines copies the document's text out, and SetStringEscapes recolours the editor
 * in place.
 */
#include "shell/source_page.h"

#include <QVBoxLayout>

#include "editor/commands/default_key_map.h"

namespace quor::ui {

TSourcePage::TSourcePage(int cSlot, const TSourceEditorSetup& Setup, const TEditorAppearance& Look, bool bStringEscapes,
                         QWidget* Parent)
    : QWidget(Parent), cSlot(cSlot), EditorView(new TEditorView(Setup.Services, this)) {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(EditorView);
  setFocusProxy(EditorView);
  EditorView->SetAppearance(Look);
  // The scanner is built only once the view exists, because it is handed Editor(), which reaches
  // through EditorView.
  Syntax = std::make_unique<TSourceSyntax>(Editor(), Setup.Keywords, bStringEscapes);
  Editor().Keys.LoadDefKeys(Setup.SupportFiles, KeyMapFileName);
}

// The scanner is freed in the body, while the view and its editor still exist; the view is a child
// widget, so QWidget's destructor deletes it only afterwards.
TSourcePage::~TSourcePage() { Syntax.reset(); }

std::vector<std::string> TSourcePage::Lines() const {
  const TEditorDocument& Document = EditorView->Editor().Document;
  std::vector<std::string> Result;
  Result.reserve(static_cast<size_t>(Document.FnLines()));
  for (int32_t L = 1; L <= Document.FnLines(); ++L) Result.push_back(Document.GetLineText(L));
  return Result;
}

void TSourcePage::SetStringEscapes(bool bStringEscapes) {
  // Only the editor's character classes change, so update() is needed to repaint the visible text
  // in its new colours.
  SetSourceCharClasses(Editor().CharClasses, bStringEscapes);
  EditorView->update();
}

}  // namespace quor::ui
