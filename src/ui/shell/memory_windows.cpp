/*
 * Tool windows, each holding one hex panel, kept by TMemoryWindows in a fixed array of slots.
 * UpdateExtraFormsList walks every slot against the assembly's requests: a slot with a request
 * gets a form, created at its recorded place and joined to the shared data provider, and is
 * retitled and laid out. A slot beyond the requests is closed after its place is recorded. Places
 * holds one entry per slot and is what CurrentPlaces hands to the settings.
 */
#include "shell/memory_windows.h"

#include <QVBoxLayout>

#include "controls/hex_panel_view.h"
#include "controls/qt_text.h"

namespace quor::ui {

TMemoryForm::TMemoryForm(QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint), View(new THexPanelView) {
  setObjectName(QStringLiteral("MemoryForm"));
  // An assembly that opens a window leaves the keyboard with the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  View->setObjectName(QStringLiteral("pnxHex"));
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(View);
}

void TMemoryForm::SetStartAndDataBytesPerLine(uint32_t NewBase, int NewDataBPL, bool bShowText, bool bShowAddr) {
  // The layout is set before the start address.
  View->SetLayout(NewDataBPL, bShowAddr, bShowText);
  View->SetDataStartAddr(NewBase);
}

TMemoryWindows::~TMemoryWindows() {
  // Deletes each open form; empty slots are null, and delete on null does nothing.
  for (TMemoryForm*& Form : Forms) {
    delete Form;
    Form = nullptr;
  }
}

const TExtraFormPlaces& TMemoryWindows::CurrentPlaces() {
  // Closed slots are skipped, so Places keeps the last place each of them had.
  for (size_t c = 0; c < Forms.size(); ++c) {
    if (!Forms[c]) continue;
    // The frame's corner, as move() takes it, and the inside's size, as resize() takes it.
    const TMemoryForm& Form = *Forms[c];
    Places[c] = {Form.x(), Form.y(), Form.width(), Form.height()};
  }
  return Places;
}

void TMemoryWindows::ResetExtraFormsPositions() {
  // Clears every recorded place and moves the open forms to the top-left corner at 200 by 100.
  Places.fill(TExtraFormPlace{});
  for (size_t c = 0; c < Forms.size(); ++c) {
    if (!Forms[c]) continue;
    Forms[c]->move(0, 0);
    Forms[c]->resize(200, 100);
  }
}

void TMemoryWindows::UpdateExtraFormsList(const std::vector<TMemoryWindowRequest>& Requests, const QFont* EditorFont) {
  for (size_t c = 0; c < Forms.size(); ++c) {
    TMemoryForm*& Form = Forms[c];
    // A slot past the last request is closed, with its place recorded first, so a later form in
    // that slot reappears where this one was.
    if (c >= Requests.size()) {
      if (Form) {
        CurrentPlaces();
        delete Form;
        Form = nullptr;
      }
      continue;
    }
    // Only a new form is placed from Places; an existing form stays where it is.
    if (!Form) {
      Form = new TMemoryForm(&Owner);
      const TExtraFormPlace& Place = Places[c];
      Form->move(static_cast<int>(Place.Left), static_cast<int>(Place.Top));
      Form->resize(static_cast<int>(Place.Width), static_cast<int>(Place.Height));
      Form->Panel().SetDataProvider(Provider);
    }
    const TMemoryWindowRequest& Request = Requests[c];
    Form->setWindowTitle(ToQString(Request.Name));
    // With no font given, the panel keeps the one it has.
    if (EditorFont) Form->Panel().SetBaseFont(*EditorFont);
    Form->SetStartAndDataBytesPerLine(static_cast<uint32_t>(Request.Start), Request.Width, Request.bShowText,
                                      Request.bShowAddress);
    Form->show();
  }
}

void TMemoryWindows::Refresh() {
  for (TMemoryForm* Form : Forms) {
    if (Form && Form->isVisible()) Form->Panel().Refresh();
  }
}

// Each index changes one colour of the three sets; an index outside 16 to 21 returns at the first
// open form, before any form has changed.
void TMemoryWindows::SetMemoryPanelColours(int32_t TypeIndex, uint32_t Value) {
  for (TMemoryForm* Form : Forms) {
    if (!Form) continue;
    THexPanelModel& Model = Form->Panel().Model();
    THexColours Address = Model.AddressColours(), Data = Model.DataColours(), New = Model.NewDataColours();
    switch (TypeIndex) {
      case 16: Address.Back = Value; break;
      case 17: Address.Fore = Value; break;
      case 18: Data.Back = Value; break;
      case 19: Data.Fore = Value; break;
      case 20: New.Back = Value; break;
      case 21: New.Fore = Value; break;
      default: return;
    }
    Model.SetAddressColours(Address);
    Model.SetDataColours(Data);
    Model.SetNewDataColours(New);
    Form->Panel().Refresh();
  }
}

int TMemoryWindows::Count() const {
  int n = 0;
  for (const TMemoryForm* Form : Forms) n += Form ? 1 : 0;
  return n;
}

}  // namespace quor::ui
