// Opens a source file in an editor view, coloured as the source editors colour it, so that the
// control can be looked at: editor_view_demo FILE [--errors]. With --errors a few lines carry
// assembler messages, one of them ignored, and markers, to show the margin fields at work.
#include <QApplication>
#include <iostream>

#include "controls/editor_view.h"
#include "controls/qt_clipboard.h"
#include "controls/qt_text.h"
#include "editor/source_syntax.h"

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
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QStringList Arguments = App.arguments();
  if (Arguments.size() < 2) {
    std::cerr << "usage: editor_view_demo FILE [--errors]\n";
    return 2;
  }
  quor::ui::TQtClipboard Clipboard;
  quor::TSystemClock Clock;
  quor::TSharedEditorModes Modes;
  quor::ui::TEditorView View({Clipboard, Clock, Modes});
  quor::TEditorAppearance Look = quor::SourceEditorAppearance();
  Look.MarginColor = quor::ui::FromQColor(View.palette().color(QPalette::Button));
  Look.FTextFont.FSelColor = Look.FZoomFont.FSelColor = View.Appearance().FTextFont.FSelColor;
  Look.FTextFont.FSelBkGnd = Look.FZoomFont.FSelBkGnd = View.Appearance().FTextFont.FSelBkGnd;
  Look.FVisibleFields.Include(quor::vfTime);
  View.SetAppearance(Look);
  quor::TSourceSyntax Syntax(View.Editor(), false, false);

  const std::string FileName = quor::ui::ToLatin1(Arguments[1]);
  const quor::TFileLoad Load = View.Editor().LoadDocument(FileName);
  if (!Load.bLoaded) {
    std::cerr << "editor_view_demo: " << FileName << ": " << Load.Error << '\n';
    return 2;
  }
  if (Arguments.contains("--errors")) MarkSomeLines(View.Editor());
  View.setWindowTitle(Arguments[1]);
  View.resize(960, 640);
  View.show();
  View.setFocus();
  return App.exec();
}
