// Find across the sources and in the memo of the page shown, walks over errors, markers and
// user messages into the next source, the symbol overlay under the mouse and Go to Definition.
#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <optional>

#include "controls/qt_text.h"
#include "shell/command_registry.h"
#include "shell/editors/editors_controller.h"
#include "shell/find_dialog.h"
#include "workspace/symbol_overlay.h"

namespace quor::ui {

// Find has no shortcut; F3 and Shift+F3 give Find Next and Find Previous.
void TEditorsController::RegisterEditCommands(TCommandRegistry& Commands) {
  using enum TMenu;
  // The editors take their own keys through the key map; the menu's shortcuts avoid them.
  Commands.Add(mnEdit, "actFind", QStringLiteral("&Find..."), this, &TEditorsController::FindInSources);
  Commands.Add(
      mnEdit, "actFindNext", QStringLiteral("Find &Next"), this, [this] { FindNext(true); }, QKeySequence(Qt::Key_F3));
  Commands.Add(
      mnEdit, "actFindPrevious", QStringLiteral("Find &Previous"), this, [this] { FindNext(false); },
      QKeySequence(Qt::SHIFT | Qt::Key_F3));
  // Stays hidden until UpdateOverlay finds a symbol under the mouse.
  GotoDefinitionAction = Commands.Add(mnEdit, "mnuGotoSymbol", QStringLiteral("&GotoDefinition"), this,
                                      &TEditorsController::GotoDefinition);
  GotoDefinitionAction->setVisible(false);
  Commands.AddSeparator(mnEdit);
  Commands.Add(mnEdit, "actFacebookCopy", QStringLiteral("&Facebook Copy"), this, &TEditorsController::CopyForWebPost);
  QAction* Tidy = Commands.Add(mnEdit, "mnuTextTidy", QStringLiteral("TextTidy"), this, [this] { TidySource(false); });
  QAction* Uglify =
      Commands.Add(mnEdit, "mnuTidyTextTab", QStringLiteral("TextUglify"), this, [this] { TidySource(true); });
  // Tidy and Uglify rewrite the source, so SetBusy disables them during an assembly.
  SourceCommands.insert(SourceCommands.end(), {Tidy, Uglify});
  Commands.AddSeparator(mnEdit);
  Commands.Add(mnEdit, "actSetFont", QStringLiteral("Set Editor &Font..."), this,
               &TEditorsController::ChooseEditorFont);
}

// Called once for each new editor; up and down Find Next map to bForward false and true.
void TEditorsController::ConnectFind(TEditorSignals& Signals) {
  connect(&Signals, &TEditorSignals::FindRequest, this, &TEditorsController::EditorFindRequest);
  connect(&Signals, &TEditorSignals::FindNextUpRequest, this, [this](TPNXEditor* E) { EditorFindNext(E, false); });
  connect(&Signals, &TEditorSignals::FindNextDownRequest, this, [this](TPNXEditor* E) { EditorFindNext(E, true); });
  connect(&Signals, &TEditorSignals::NextDocument, this,
          [this](TPNXEditor* E, TFindNextReason Reason) { EditorNextDocument(E, Reason, true); });
  connect(&Signals, &TEditorSignals::PrevDocument, this,
          [this](TPNXEditor* E, TFindNextReason Reason) { EditorNextDocument(E, Reason, false); });
}

// Null when the shown page has no commands or its commands report no memo; then Find goes to the
// sources.
QPlainTextEdit* TEditorsController::ActiveMemo() const {
  QWidget* Shown = Context.Pages.Current();
  TPageCommands* Commands = Context.Pages.CommandsOf(Shown);
  return Commands ? Commands->FindMemoOnPage(*Shown) : nullptr;
}

// On a memo page, a cancelled dialog leaves LastFind unchanged, and an accepted one searches from
// the top of the memo.
void TEditorsController::FindInSources() {
  if (QPlainTextEdit* Memo = ActiveMemo()) {
    if (!Context.Services.Prompts.RunDialog(FindDialog())) return;
    LastFind = FindDialog().Request();
    FindInMemo(*Memo, false);
    return;
  }
  EditorFindRequest(&ActiveSource().Editor());
}

// In a memo, bForward is ignored and the search always goes forward from the cursor.
void TEditorsController::FindNext(bool bForward) {
  if (QPlainTextEdit* Memo = ActiveMemo()) FindInMemo(*Memo, true);
  else EditorFindNext(&ActiveSource().Editor(), bForward);
}

// bFurther searches after the current cursor; otherwise it searches from the start of the
// document. Setting the found selection as the cursor makes the next call continue after it.
void TEditorsController::FindInMemo(QPlainTextEdit& Memo, bool bFurther) {
  const QString Text = ToQString(LastFind.Text);
  QTextDocument::FindFlags Flags;
  if (LastFind.bCaseSensitive) Flags |= QTextDocument::FindCaseSensitively;
  if (LastFind.bWholeWords) Flags |= QTextDocument::FindWholeWords;
  const QTextCursor From = bFurther ? Memo.textCursor() : QTextCursor(Memo.document());
  const QTextCursor Found = Memo.document()->find(Text, From, Flags);
  if (Found.isNull()) {
    const QString Quoted = QLatin1Char('"') + Text + QLatin1Char('"');
    Context.Services.Prompts.Warn(
        &Context.Window,
        bFurther ? QStringLiteral("There are no further occurences of ") + Quoted + QStringLiteral(" in Memo1.")
                 : QStringLiteral("Could not find ") + Quoted + QStringLiteral(" in Memo1."));
    return;
  }
  Memo.setTextCursor(Found);
  Memo.setFocus();
}

// Requests from an editor outside the tabs, and cancelled dialogs, change nothing. The request
// goes to every page so that a search carried on into the next source uses the same text.
void TEditorsController::EditorFindRequest(TPNXEditor* Editor) {
  TSourcePage* Requesting = SourceTabs->PageOf(Editor);
  if (!Requesting || !Context.Services.Prompts.RunDialog(FindDialog())) return;
  LastFind = FindDialog().Request();
  for (TSourcePage* Page : SourceTabs->Pages()) ApplyFindRequest(Page->Editor().Finder, LastFind);
  Requesting->View().setFocus();
  Editor->Finder.FindFirst();
}

// With no search text yet, Find Next opens the dialog instead.
void TEditorsController::EditorFindNext(TPNXEditor* Editor, bool bForward) {
  if (Editor->Finder.FindStg.empty()) {
    EditorFindRequest(Editor);
    return;
  }
  Editor->Finder.FindNext(bForward);
}

// A find limited to the current file stops at its end. AdjacentSlot gives -1 when there is no
// neighbour in that direction. Other reasons continue the editor's walk over errors, markers or
// messages in the next source.
void TEditorsController::EditorNextDocument(TPNXEditor* Editor, TFindNextReason Reason, bool bForward) {
  const TSourcePage* From = SourceTabs->PageOf(Editor);
  if (!From) return;
  if (Reason == fnrFind && LastFind.Scope == TFindFileScope::fsCurrentFile) return;
  const int cNext = SourceTabs->AdjacentSlot(From->Slot(), bForward);
  if (cNext < 0) return;
  TPNXEditor& Next = SourceTabs->Page(cNext)->Editor();
  if (Reason == fnrFind) ContinueSearchIn(Next, bForward);
  else Next.Navigation.ContinueWalk(Reason, bForward);
}

void TEditorsController::UpdateOverlay() {
  TEditorView& View = ActiveSource().View();
  const QPoint Mouse = View.mapFromGlobal(QCursor::pos());
  std::optional<TSymbolOverlay> Overlay;
  TEditorHit Hit;
  if (View.TextArea().contains(Mouse)) {
    Hit = View.HitTest(Mouse);
    // Only a hit on the characters of a line above zero is looked up in the last assembly's symbol
    // table.
    if (Hit.Field == vfChars && Hit.Line > 0) {
      Overlay =
          SymbolOverlayAt(Work->LastAssembly().SymbolTable(), View.Editor().Document.GetLineText(Hit.Line), Hit.Column);
    }
  }
  GotoDefinitionAction->setVisible(Overlay.has_value());
  if (!Overlay) {
    View.SetOverlayStr({});
    return;
  }
  // The target is stored even when the text is unchanged, so GotoDefinition always jumps to the
  // latest symbol.
  cOverlaySrcID = Overlay->SourceID;
  cOverlaySrcLine = Overlay->Line;
  // The same text as shown keeps the box where it is while the mouse moves within the symbol.
  if (View.Appearance().OverlayText == Overlay->Text) return;
  // The box is placed two line heights below the symbol's first character.
  View.SetOverlayBox(View.CharToScreen(Hit.Line, Overlay->Column) + QPoint(0, 2 * View.LineHeight()));
  View.SetOverlayStr(Overlay->Text);
}

// Before any overlay has been found, the slot is -1; the action stays hidden until then.
void TEditorsController::GotoDefinition() { ShowLine(cOverlaySrcID, cOverlaySrcLine); }

}  // namespace quor::ui
