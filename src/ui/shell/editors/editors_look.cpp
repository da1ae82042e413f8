// How the sources look: the editor font (which the memos of every page follow), a source's
// colours and the random ones of Gamble, the editors' user column and its per-line fields,
// the reformatter and the copy for web posts.
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRandomGenerator>

#include "common/text.h"
#include "controls/editor_fonts.h"
#include "controls/qt_text.h"
#include "editor/commands/web_post_copy.h"
#include "editor/reformatter/tidy_editor_text.h"
#include "shell/editors/editors_controller.h"
#include "shell/settings/user_column.h"

namespace quor::ui {

// A cancelled dialog returns no font and leaves everything as it was.
void TEditorsController::ChooseEditorFont() {
  const TFixedFont& Current = SourceTabs->Look().FTextFont;
  if (const std::optional<QFont> Font =
          Context.Services.Prompts.ChooseFont(&Context.Window, ResolveFixedFont(Current.FName, Current.FSize))) {
    SetEditorFont(*Font);
  }
}

void TEditorsController::SetEditorFont(const QFont& Font) {
  Context.Settings.EditorFontName = ToLatin1(Font.family());
  // pointSize is -1 for a font sized in pixels, and then 10 is stored.
  Context.Settings.EditorFontSize = Font.pointSize() > 0 ? Font.pointSize() : 10;
  ApplyEditorFont();
}

// Works on a copy of the look and sets it back whole; the memos get the same font resolved through
// ResolveFixedFont.
void TEditorsController::ApplyEditorFont() {
  TEditorAppearance Look = SourceTabs->Look();
  Look.FTextFont.FName = Context.Settings.EditorFontName;
  Look.FTextFont.FSize = static_cast<int>(Context.Settings.EditorFontSize);
  SourceTabs->SetLook(Look);
  emit EditorFontChanged(ResolveFixedFont(Look.FTextFont.FName, Look.FTextFont.FSize));
}

// The look is replaced only when SetEditorColours reports a change.
void TEditorsController::ApplyColour(int32_t Slot, uint32_t Colour, bool bBold) {
  TEditorAppearance Look = SourceTabs->Look();
  if (SetEditorColours(Look, Slot, Colour, bBold)) SourceTabs->SetLook(Look);
}

void TEditorsController::Gamble() {
  TEditorAppearance Look = SourceTabs->Look();
  QRandomGenerator& Random = *QRandomGenerator::global();
  auto RandomColour = [&Random] {
    uint32_t Colour = 0;
    // Three random bytes at shifts 0, 8 and 16: for 0x12, 0x34 and 0x56 the colour is 0x563412,
    // never above 0xFFFFFF.
    for (int Shift = 0; Shift < 24; Shift += 8) Colour |= Random.bounded(256u) << Shift;
    return Colour;
  };
  for (TColorOverride& Override : Look.FTextFont.Overrides) {
    Override.OColor = RandomColour();
    // Clearing OParentClr makes each override keep its own random colour.
    Override.OParentClr = false;
  }
  for (uint32_t* Colour :
       {&Look.MarginColor, &Look.MarginLineColor, &Look.MarginLine2Color, &Look.RunColor, &Look.BackgroundColor}) {
    *Colour = RandomColour();
  }
  Look.EditLineColor = RandomColour();
  // Runs after all colours are set, so the copy sees the random ones.
  CopyTextAttributesToZoom(Look);
  SourceTabs->SetLook(Look);
}

// Only the two data columns and string escapes concern the editors; any other flag is ignored
// here.
void TEditorsController::ApplyFlag(TAppFlag Flag) {
  if (Flag == &TAppSettings::ShowAssemblyData || Flag == &TAppSettings::ShowProfileData) {
    ApplyUserColumn();
    if (bAssembled) RefreshUserFields();
  } else if (Flag == &TAppSettings::bSupportStringEscapes) {
    SourceTabs->SetStringEscapes(Context.Settings.bSupportStringEscapes);
  }
}

void TEditorsController::ApplyUserColumn() {
  TEditorAppearance Look = SourceTabs->Look();
  const TUserColumn Column = UserColumnOf(Context.Settings);
  if (Column == TUserColumn::ucHidden) {
    Look.FVisibleFields.Exclude(vfUser);
  } else {
    Look.FVisibleFields.Include(vfUser);
    Look.FUserWidthChars = UserColumnWidth(Column);
  }
  SourceTabs->SetLook(Look);
}

// Each document's user strings are cleared first. Then each field line that is valid in the
// document is filled, and lines outside the document are skipped.
void TEditorsController::RefreshUserFields() {
  Work->UpdateUserFields(UserColumnOf(Context.Settings));
  for (TSourcePage* Page : SourceTabs->Pages()) {
    TEditorDocument& Document = Page->Editor().Document;
    Document.ClearUser();
    for (const TLineFields& Fields : Work->LineFields.Lines(Page->Slot())) {
      if (!Document.IsValidLine(Fields.Line)) continue;
      Document.SetUserStr(Fields.Line, Fields.UserMsg);
      Document.SetUserStr2(Fields.Line, Fields.UserMsg2);
    }
    Page->View().update();
  }
}

void TEditorsController::TidySource(bool bUglify) {
  TSourcePage& Page = ActiveSource();
  TidyEditorText(Page.Editor(), bUglify);
  Page.View().update();
}

// The editor's own copy action fills the clipboard, and the text is read back from there and then
// replaced by the web version.
void TEditorsController::CopyForWebPost() {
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
      // Each byte becomes the character with the same code, as in Latin-1.
      Text += QChar(static_cast<unsigned char>(Ch));
      if (Ch == ' ') Text += QChar(0x200B);
    }
    Text += QLatin1Char('\n');
  }
  QGuiApplication::clipboard()->setText(Text);
}

}  // namespace quor::ui
