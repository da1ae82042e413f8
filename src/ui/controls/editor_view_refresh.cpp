// Repainting what changed: a print of the whole view and one of each row, compared with what
// was shown at the last refresh; rows whose print changed are repainted, all of it when the
// view's print changed.
#include "controls/editor_view.h"

namespace quor::ui {
namespace {

// FNV-1a, enough to tell whether a row shows something else than before.
class TPrint {
 public:
  void Add(std::string_view Bytes) {
    for (const char Byte : Bytes) Mix(static_cast<uint8_t>(Byte));
    Mix(0xFF);  // so that neighbouring texts cannot trade characters
  }
  void Add(int64_t Value) {
    for (int Shift = 0; Shift < 64; Shift += 8) Mix(static_cast<uint8_t>(Value >> Shift));
  }
  uint64_t Value() const { return Hash; }

 private:
  void Mix(uint8_t Byte) { Hash = (Hash ^ Byte) * 0x100000001B3ull; }
  uint64_t Hash = 0xCBF29CE484222325ull;
};

}  // namespace

TEditorView::TViewPrint TEditorView::ViewPrint() const {
  return TViewPrint{Core.View.FView.Left, Core.Modes.bZoomed, LineHeight(), Margin.Width, TextArea().size(), nLookRevision};
}

uint64_t TEditorView::RowPrint(int32_t L) const {
  const TLine* Line = Core.Document.Line(L);
  if (!Line) return 0;
  TPrint Print;
  Print.Add(L);
  Print.Add(Line->Text);
  Print.Add(Line->ErrorMsg);
  Print.Add(Line->ErrorMsgIgnore);
  Print.Add(Line->UserMsg);
  Print.Add(Line->UserMsg2);
  Print.Add(Line->Author);
  Print.Add(static_cast<int64_t>(Line->Stamp) << 32 | static_cast<uint32_t>(Line->Session));
  Print.Add(static_cast<int64_t>(Line->Mark) << 16 | Line->UserFlags);
  Print.Add(static_cast<int64_t>(Line->bSel) << 32 | static_cast<uint32_t>(Line->eSel));
  Print.Add(static_cast<int64_t>(Line->ComLi) << 32 | static_cast<uint32_t>(Line->Nesti));
  const TLine* Next = Core.Document.Line(L + 1);
  const bool bHidesNext = Next && (Next->Flags & lfVisible) == 0;
  const bool bCurrent = L == Core.View.FCurr;
  const int64_t Flags = (bHidesNext ? 1 : 0) | (bCurrent ? 2 : 0) | (L == Core.View.FRunLine ? 4 : 0) |
                        (L == Core.View.FMarkedLine ? 8 : 0) | (bCurrent && hasFocus() ? 16 : 0);
  Print.Add(Flags);
  if (bCurrent) Print.Add(Core.View.FView.Column);
  return Print.Value();
}

void TEditorView::RecordShown() {
  ShownView = ViewPrint();
  const int nRows = RowCount();
  ShownRows.resize(static_cast<size_t>(nRows));
  for (int Row = 0; Row < nRows; ++Row) ShownRows[Row] = RowPrint(RowLine(Row));
}

void TEditorView::QueueRefresh() {
  if (bRefreshQueued) return;
  bRefreshQueued = true;
  QMetaObject::invokeMethod(this, [this] {
    if (bRefreshQueued) Refresh();
  }, Qt::QueuedConnection);
}

void TEditorView::Refresh() {
  bRefreshQueued = false;
  if (Core.Document.IsViewStale()) Core.UpdateView();
  EnsureMetrics();
  SyncScrollBars();
  if (ViewPrint() != ShownView) {
    RecordShown();
    update();
    return;
  }
  const int nRows = RowCount();
  ShownRows.resize(static_cast<size_t>(nRows), 0);
  for (int Row = 0; Row < nRows; ++Row) {
    const uint64_t Print = RowPrint(RowLine(Row));
    if (Print == ShownRows[Row]) continue;
    ShownRows[Row] = Print;
    update(RowRect(Row));
  }
  // The overlay lies over the rows; it is drawn again with any row under it.
}

}  // namespace quor::ui
