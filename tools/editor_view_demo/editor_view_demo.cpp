// Opens a source file in an editor view, coloured as the source editors colour it, so that the
// control can be looked at: editor_view_demo FILE [--marks]. With --marks a few lines carry
// assembler messages (one of them ignored), markers, the run and marked lines, a selection and
// an overlay box, to show the marks at work.
#include <QApplication>
#include <iostream>

#include "controls/editor_view.h"
#include "controls/qt_clipboard.h"
#include "controls/qt_text.h"
#include "editor/scanner/source_syntax.h"

namespace {

void MarkSomeLines(quor::TPNXEditor& Editor) {
  quor::TEditorDocument& Document = Editor.Document;
  const int32_t nLines = Document.FnLines();
  if (nLines >= 3) Document.SetErrorStr(3, "ESyntax Error");
  if (nLines >= 12) Document.SetErrorStr(12, "WValue out of range");
  if (nLines >= 14) {
    Document.SetErrorStr(14, "WUnused label");
    Document.SetErrorIgnoreStr(14, "WUnused label");
  }
  if (nLines >= 9) Document.Line(9)->Mark = quor::MarkerCode(1);
  if (nLines >= 18) Document.Line(18)->Mark = quor::MarkGeneral;
  if (nLines >= 16) Editor.SetMarkedLine(16);
  if (nLines >= 20) Editor.SetRunLine(20);
  if (nLines >= 24) {
    Editor.View.SetCaret(24, 20);
    Editor.Selection.SetSelect(13, 22, 24, 20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QStringList Arguments = App.arguments();
  if (Arguments.size() < 2) {
    std::cerr << "usage: editor_view_demo FILE [--marks]\n";
    return 2;
  }
  quor::ui::TQtClipboard Clipboard;
  quor::TSystemClock Clock;
  quor::TSharedEditorModes Modes;
  quor::ui::TEditorView View({Clipboard, Clock, Modes});
  quor::TEditorAppearance Look = quor::SourceEditorAppearance();
  View.TakePlatformColours(Look);
  Look.FVisibleFields.Include(quor::vfTime);
  View.SetAppearance(Look);
  const quor::TSourceTokenClassifier Keywords = quor::SourceKeywordColouring(false);
  quor::TSourceSyntax Syntax(View.Editor(), Keywords, false);

  const std::string FileName = quor::ui::ToLatin1(Arguments[1]);
  const quor::TFileLoad Load = View.Editor().LoadDocument(FileName);
  if (!Load.bLoaded) {
    std::cerr << "editor_view_demo: " << FileName << ": " << Load.Error << '\n';
    return 2;
  }
  if (Arguments.contains("--marks")) {
    MarkSomeLines(View.Editor());
    View.SetOverlayBox(QPoint(420, 300));
    View.SetOverlayStr("next_char = $00001012\rin print");
  }
  View.setWindowTitle(Arguments[1]);
  View.resize(960, 640);
  View.show();
  View.setFocus();
  return App.exec();
}
