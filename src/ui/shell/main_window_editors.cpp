// The editor services of the main window: find across sources, walks over errors, markers
// and user messages, found lines, tool events, the symbol overlay and Go to Definition, the
// editor font, colours, the reformatter and the copy for web posts.
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabWidget>

#include "common/text.h"
#include "controls/editor_fonts.h"
#include "controls/qt_text.h"
#include "editor/reformatter/tidy_editor_text.h"
#include "editor/commands/web_post_copy.h"
#include "controls/hex_panel_view.h"
#include "shell/breakpoint_page.h"
#include "shell/code_page.h"
#include "shell/emulator_page.h"
#include "shell/find_dialog.h"
#include "shell/velka_page.h"
#include "shell/main_window.h"
#include "workspace/symbol_overlay.h"

namespace quor::ui {

// Returns the page in the shown source tab, or the page in slot 0 when no tab is current. Callers
// get a reference, so a page in slot 0 is expected to exist whenever this runs.
TSourcePage& TMainWindow::ActiveSource() {
  TSourcePage* Shown = SourceTabs->CurrentPage();
  return Shown ? *Shown : *SourceTabs->Page(0);
}

// Creates the find dialog on first use, parented to the window, and keeps it. Later calls reuse
// the same dialog and the request it last held.
TFindDialog& TMainWindow::FindDialog() {
  if (!Finder) Finder = new TFindDialog(this);
  return *Finder;
}

// Wires a new source page's editor signals to the window's find, document-walk, found-line and
// tool-event handlers. The next-document and previous-document lambdas differ only in the
// direction they pass.
void TMainWindow::EditorCreated(TSourcePage* Page) {
  TEditorSignals& Signals = Page->View().Signals();
  connect(&Signals, &TEditorSignals::FindRequest, this, &TMainWindow::EditorFindRequest);
  connect(&Signals, &TEditorSignals::FindNextUpRequest, this, [this](TPNXEditor* E) { EditorFindNext(E, false); });
  connect(&Signals, &TEditorSignals::FindNextDownRequest, this, [this](TPNXEditor* E) { EditorFindNext(E, true); });
  connect(&Signals, &TEditorSignals::NextDocument, this,
          [this](TPNXEditor* E, TFindNextReason Reason) { EditorNextDocument(E, Reason, true); });
  connect(&Signals, &TEditorSignals::PrevDocument, this,
          [this](TPNXEditor* E, TFindNextReason Reason) { EditorNextDocument(E, Reason, false); });
  connect(&Signals, &TEditorSignals::LineFound, this, [this](TPNXEditor* E, int) { EditorLineFound(E); });
  // Tool events may assemble: they run after the key that asked for them has been handled.
  connect(
      &Signals, &TEditorSignals::ToolEvent, this, [this](TPNXEditor*, int N) { EditorToolEvent(N); },
      Qt::QueuedConnection);
  ConnectBreakpointMargin(*Page);
  // A page opened after a search gets the stored request, as every open page did in
  // EditorFindRequest, so find-next works in it straight away.
  if (!LastFind.Text.empty()) ApplyFindRequest(Page->Editor().Finder, LastFind);
}

// Maps the current top-level page to its plain-text memo: the symbol memo, the code view's memo or
// Velka's definition. Any other page gives null, and find then goes to the source editors.
QPlainTextEdit* TMainWindow::ActiveMemo() const {
  QWidget* Shown = Pages->currentWidget();
  if (Shown == SymbolMemo) return SymbolMemo;
  if (Shown == CodeView) return &CodeView->Memo();
  if (Shown == Velka) return &Velka->Definition();
  return nullptr;
}

// On a memo page the dialog runs here and the search starts at the top of the memo. Otherwise the
// active source editor asks as if it had sent the request itself. Cancelling the dialog leaves
// LastFind unchanged.
void TMainWindow::FindInSources() {
  if (QPlainTextEdit* Memo = ActiveMemo()) {
    if (!Services.Prompts.RunDialog(FindDialog())) return;
    LastFind = FindDialog().Request();
    FindInMemo(*Memo, false);
    return;
  }
  EditorFindRequest(&ActiveSource().Editor());
}

void TMainWindow::FindNext(bool bForward) {
  if (QPlainTextEdit* Memo = ActiveMemo())
    FindInMemo(*Memo, true);
  else
    EditorFindNext(&ActiveSource().Editor(), bForward);
}

// Searches with QTextDocument::find, using the stored case and whole-word options. With bFurther
// the search starts at the current cursor, so a selected match is passed over and the next one
// found. Without it a fresh cursor starts at position 0. There is no wrap: the end of the text
// gives a warning.
void TMainWindow::FindInMemo(QPlainTextEdit& Memo, bool bFurther) {
  const QString Text = ToQString(LastFind.Text);
  QTextDocument::FindFlags Flags;
  if (LastFind.bCaseSensitive) Flags |= QTextDocument::FindCaseSensitively;
  if (LastFind.bWholeWords) Flags |= QTextDocument::FindWholeWords;
  const QTextCursor From = bFurther ? Memo.textCursor() : QTextCursor(Memo.document());
  const QTextCursor Found = Memo.document()->find(Text, From, Flags);
  if (Found.isNull()) {
    const QString Quoted = QLatin1Char('"') + Text + QLatin1Char('"');
    Services.Prompts.Warn(
        this, bFurther ? QStringLiteral("There are no further occurences of ") + Quoted + QStringLiteral(" in Memo1.")
                       : QStringLiteral("Could not find ") + Quoted + QStringLiteral(" in Memo1."));
    return;
  }
  // The found cursor selects the match, and that selection is where the next bFurther search
  // begins.
  Memo.setTextCursor(Found);
  Memo.setFocus();
}

// Only an editor that belongs to a source tab may open the dialog. The accepted request is pushed
// into every page's finder, so a walk into another document keeps the same text. Then the
// requesting view takes the focus and its finder looks for the first match.
void TMainWindow::EditorFindRequest(TPNXEditor* Editor) {
  TSourcePage* Requesting = SourceTabs->PageOf(Editor);
  if (!Requesting || !Services.Prompts.RunDialog(FindDialog())) return;
  LastFind = FindDialog().Request();
  for (TSourcePage* Page : SourceTabs->Pages()) ApplyFindRequest(Page->Editor().Finder, LastFind);
  Requesting->View().setFocus();
  Editor->Finder.FindFirst();
}

void TMainWindow::EditorFindNext(TPNXEditor* Editor, bool bForward) {
  // A finder with no search text yet asks for one through the dialog instead of searching.
  if (Editor->Finder.FindStg.empty()) {
    EditorFindRequest(Editor);
    return;
  }
  Editor->Finder.FindNext(bForward);
}

// Hands a search or walk that ran off the end of one document to the adjacent source slot in the
// given direction. A find limited to the current file stops here. A negative slot means there is
// no neighbour. A find continues through ContinueSearchIn, and any other reason continues the
// editor's navigation walk with that reason.
void TMainWindow::EditorNextDocument(TPNXEditor* Editor, TFindNextReason Reason, bool bForward) {
  const TSourcePage* From = SourceTabs->PageOf(Editor);
  if (!From) return;
  if (Reason == fnrFind && LastFind.Scope == TFindFileScope::fsCurrentFile) return;
  const int cNext = SourceTabs->AdjacentSlot(From->Slot(), bForward);
  if (cNext < 0) return;
  TPNXEditor& Next = SourceTabs->Page(cNext)->Editor();
  if (Reason == fnrFind)
    ContinueSearchIn(Next, bForward);
  else
    Next.Navigation.ContinueWalk(Reason, bForward);
}

// Shows a found line by switching to the assembler page, selecting the page's tab and focusing its
// view. While bAssembling is set nothing switches, so lines reported during an assembly do not
// move pages under it.
void TMainWindow::EditorLineFound(TPNXEditor* Editor) {
  if (bAssembling) return;
  TSourcePage* Found = SourceTabs->PageOf(Editor);
  if (!Found) return;
  ShowAssemblerPage();
  SourceTabs->setCurrentWidget(Found);
  Found->View().setFocus();
}

// 9 and 11 to 36 call Assemble(false), and 10 calls Assemble(true). 46 toggles insert mode and 47
// sets it. 48 and 49 step one tab back or forward. Any other number is ignored.
void TMainWindow::EditorToolEvent(int N) {
  if (N == 9 || (N >= 11 && N <= 36))
    Assemble(false);
  else if (N == 10)
    Assemble(true);
  else if (N == 46)
    Modes.bInsertMode = !Modes.bInsertMode;
  else if (N == 47)
    Modes.bInsertMode = true;
  else if (N == 48)
    StepSourceTab(-1);
  else if (N == 49)
    StepSourceTab(1);
}

// A step past either end is ignored rather than wrapped. For example, Step -1 on tab 0 gives index
// -1 and returns.
void TMainWindow::StepSourceTab(int Step) {
  const int Index = SourceTabs->currentIndex() + Step;
  if (Index < 0 || Index >= SourceTabs->count()) return;
  SourceTabs->setCurrentIndex(Index);
  ActiveSource().View().setFocus();
}

// Builds the symbol hover for the active editor from the mouse position. Only a hit on the
// character field of a line above 0 is looked up in the last assembly's symbol table. Any other
// position clears the overlay and hides Go to Definition. The box and text are reset only when the
// text changes, so the hover stays put while the mouse stays on one symbol.
void TMainWindow::UpdateOverlay() {
  TEditorView& View = ActiveSource().View();
  const QPoint Mouse = View.mapFromGlobal(QCursor::pos());
  std::optional<TSymbolOverlay> Overlay;
  TEditorHit Hit;
  if (View.TextArea().contains(Mouse)) {
    Hit = View.HitTest(Mouse);
    if (Hit.Field == vfChars && Hit.Line > 0) {
      Overlay = SymbolOverlayAt(Work->LastAssembly().SymbolTable(), View.Editor().Document.GetLineText(Hit.Line), Hit.Column);
    }
  }
  GotoDefinitionAction->setVisible(Overlay.has_value());
  if (!Overlay) {
    View.SetOverlayStr({});
    return;
  }
  // The symbol's source and line are kept even when the text is unchanged, since GotoDefinition
  // reads them.
  cOverlaySrcID = Overlay->SourceID;
  cOverlaySrcLine = Overlay->Line;
  if (View.Appearance().OverlayText == Overlay->Text) return;
  // The box goes two line heights below the screen position of the symbol's first character.
  View.SetOverlayBox(View.CharToScreen(Hit.Line, Overlay->Column) + QPoint(0, 2 * View.LineHeight()));
  View.SetOverlayStr(Overlay->Text);
}

// Opens the slot recorded by the last overlay and shows its line. A slot with no page does
// nothing.
void TMainWindow::GotoDefinition() {
  TSourcePage* Defining = SourceTabs->Page(cOverlaySrcID);
  if (!Defining) return;
  Defining->Editor().ShowLine(cOverlaySrcLine);
  EditorLineFound(&Defining->Editor());
}

// The chooser opens on the current editor font. A cancelled chooser gives no value and nothing
// changes.
void TMainWindow::ChooseEditorFont() {
  const TFixedFont& Current = SourceTabs->Look().FTextFont;
  if (const std::optional<QFont> Font =
          Services.Prompts.ChooseFont(this, ResolveFixedFont(Current.FName, Current.FSize))) {
    SetEditorFont(*Font);
  }
}

void TMainWindow::SetEditorFont(const QFont& Font) {
  AppSettings.EditorFontName = ToLatin1(Font.family());
  // A font sized in pixels reports pointSize -1, so 10 is stored instead.
  AppSettings.EditorFontSize = Font.pointSize() > 0 ? Font.pointSize() : 10;
  ApplyEditorFont();
}

// Writes the stored font into the shared editor look. The same resolved font then goes to each
// listed memo and to breakpoint memos 1 to BreakpointTabCount. When the setting allows, it also
// goes to the panel of every memory form slot that has a form. Every listed memo is dereferenced,
// so this runs only after the pages are built.
void TMainWindow::ApplyEditorFont() {
  TEditorAppearance Look = SourceTabs->Look();
  Look.FTextFont.FName = AppSettings.EditorFontName;
  Look.FTextFont.FSize = static_cast<int>(AppSettings.EditorFontSize);
  SourceTabs->SetLook(Look);
  // Reads back the look just set, so the memos get exactly the font the editors resolved.
  const QFont MemoFont = EditorFont();
  for (QPlainTextEdit* Memo : {static_cast<QPlainTextEdit*>(ReportMemo), SymbolMemo, &CodeView->Memo(), NotesMemo,
                               DebugMemo, &Velka->Definition(), &Velka->OutputMemo(),
                               EmuPage->Breakpoints().ReportBox()}) {
    Memo->setFont(MemoFont);
  }
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) EmuPage->Breakpoints().Memo(Tab)->setFont(MemoFont);
  if (AppSettings.bUseEditorFontInMemoryPanels) {
    for (int Slot = 0; Slot < ExtraFormSlots; ++Slot) {
      if (TMemoryForm* Form = MemoryForms->Form(Slot)) Form->Panel().SetBaseFont(MemoFont);
    }
  }
}

QFont TMainWindow::EditorFont() const {
  const TFixedFont& Font = SourceTabs->Look().FTextFont;
  return ResolveFixedFont(Font.FName, Font.FSize);
}

// The memory panels always take the slot's colour. The editor look is written back only when
// SetEditorColours reports that it changed the slot.
void TMainWindow::ApplyColour(int32_t Slot, uint32_t Colour, bool bBold) {
  MemoryForms->SetMemoryPanelColours(Slot, Colour);
  TEditorAppearance Look = SourceTabs->Look();
  if (SetEditorColours(Look, Slot, Colour, bBold)) SourceTabs->SetLook(Look);
}

// Gives every colour override and the margin, run, background and edit-line colours a random
// colour. Overrides are detached from their parent colour so the random value shows. The zoom view
// copies the text attributes before the look is applied.
void TMainWindow::Gamble() {
  TEditorAppearance Look = SourceTabs->Look();
  QRandomGenerator& Random = *QRandomGenerator::global();
  auto RandomColour = [&Random] {
    uint32_t Colour = 0;
    // Three random bytes fill bits 0 to 23 and the top byte stays zero. For example, 0x12, 0x34
    // and 0x56 give 0x563412.
    for (int Shift = 0; Shift < 24; Shift += 8) Colour |= Random.bounded(256u) << Shift;
    return Colour;
  };
  for (TColorOverride& Override : Look.FTextFont.Overrides) {
    Override.OColor = RandomColour();
    Override.OParentClr = false;
  }
  for (uint32_t* Colour :
       {&Look.MarginColor, &Look.MarginLineColor, &Look.MarginLine2Color, &Look.RunColor, &Look.BackgroundColor}) {
    *Colour = RandomColour();
  }
  Look.EditLineColor = RandomColour();
  CopyTextAttributesToZoom(Look);
  SourceTabs->SetLook(Look);
}

void TMainWindow::TidySource(bool bUglify) {
  TSourcePage& Page = ActiveSource();
  // Rewrites the editor's text in place. The view is repainted because its text changed without
  // going through it.
  TidyEditorText(Page.Editor(), bUglify);
  Page.View().update();
}

// Copies the selection with the editor's own copy action inside a command bracket, then reads it
// back from the editor clipboard line by line. The lines pass through WebPostLines, and the result
// goes to the system clipboard with each line ending in a newline.
void TMainWindow::CopyForWebPost() {
  TPNXEditor& Editor = ActiveSource().Editor();
  Editor.BeginCommand();
  Editor.RunAction(eaCopyToClip);
  Editor.EndCommand();
  std::vector<std::string> Lines;
  ForEachLine(Clipboard.GetText(), [&](std::string_view Line) { Lines.emplace_back(Line); });
  QString Text;
  for (const std::string& Line : WebPostLines(Lines)) {
    // A zero-width space after every blank keeps sites from collapsing the blanks.
    for (const char Ch : Line) {
      // Going through unsigned char maps each byte to the code point of the same value, so bytes
      // above 127 read as Latin-1 instead of turning negative.
      Text += QChar(static_cast<unsigned char>(Ch));
      if (Ch == ' ') Text += QChar(0x200B);
    }
    Text += QLatin1Char('\n');
  }
  QGuiApplication::clipboard()->setText(Text);
}

}  // namespace quor::ui
