/*
 * Keeps the option controls a source creates in a newest-first list and places each in one of two
 * box layouts: controls whose key starts with "[UAP]" go in the panel's horizontal row, the rest
 * in the page's vertical column. Creating, dropping and clearing all end in Relayout, which sorts
 * each group by pixel position and puts it back ahead of the layout's trailing stretch.
 * MarkOptionsUnreferenced clears every mark, FindControl sets the mark on each control it reads,
 * and DropUnreferencedOptions deletes the controls left unmarked.
 */
#include "shell/qt_option_controls.h"

#include <algorithm>

#include "shell/page_row.h"

namespace quor::ui {

namespace {

// rfind from position 0 compares only at the start, so "x[UAP]" does not match.
bool InPanel(const TOptionControl& Control) { return Control.Key().rfind("[UAP]", 0) == 0; }

}  // namespace

TQtOptionControls::TQtOptionControls(QWidget& PageArea, QWidget& PanelArea, TPageRow& Pages)
    : PageArea(PageArea),
      Pages(Pages),
      PageLayout(*new QVBoxLayout(&PageArea)),
      PanelLayout(*new QHBoxLayout(&PanelArea)) {
  PanelLayout.setContentsMargins(0, 0, 0, 0);
  // Each place keeps its controls together at its start.
  PageLayout.addStretch(1);
  PanelLayout.addStretch(1);
}

TOptionControl* TQtOptionControls::Control(std::string_view Key) const {
  // With duplicate keys the newest control is found, because the list is newest first.
  const auto Found = std::find_if(List.begin(), List.end(), [&](TOptionControl* C) { return C->Key() == Key; });
  return Found == List.end() ? nullptr : *Found;
}

bool TQtOptionControls::FindControl(std::string_view Key, long double& Value) {
  TOptionControl* Found = Control(Key);
  if (!Found) return false;
  Found->bReferenced = true;
  Value = Found->Value();
  return true;
}

void TQtOptionControls::CreateControl(const TOptionControlRequest& Request) {
  std::unique_ptr<TOptionControl> Created = TOptionControl::Create(Request, Font);
  QBoxLayout& Place = Request.bInPanel ? PanelLayout : PageLayout;
  Created->setParent(Place.parentWidget());
  List.insert(List.begin(), Created.release());
  Relayout();
}

void TQtOptionControls::MarkOptionsUnreferenced() {
  for (TOptionControl* Control : List) Control->bReferenced = false;
}

void TQtOptionControls::DropUnreferencedOptions() {
  // The kept controls stay in their order before Dropped; e.g. [a kept, b not, c kept] becomes [a,
  // c], and b is deleted.
  const auto Dropped =
      std::stable_partition(List.begin(), List.end(), [](TOptionControl* C) { return C->bReferenced; });
  for (auto It = Dropped; It != List.end(); ++It) delete *It;
  List.erase(Dropped, List.end());
  // Dropping also leaves panel mode and restores the base height, as ClearOptions does.
  bPanelMode = false;
  Height = BasePanelHeight;
  Relayout();
}

void TQtOptionControls::ClearOptions() {
  for (TOptionControl* Control : List) delete Control;
  List.clear();
  bPanelMode = false;
  Height = BasePanelHeight;
  Relayout();
}

void TQtOptionControls::EnterPanelMode(int32_t NewHeight) {
  bPanelMode = true;
  Height = NewHeight + BasePanelHeight;
}

void TQtOptionControls::Relayout() {
  std::vector<TOptionControl*> Page, Panel;
  for (TOptionControl* Control : List) (InPanel(*Control) ? Panel : Page).push_back(Control);
  std::stable_sort(Page.begin(), Page.end(), [](const TOptionControl* a, const TOptionControl* b) {
    // Equal positions keep the list order because the sort is stable.
    return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
  });
  std::stable_sort(Panel.begin(), Panel.end(), [](const TOptionControl* a, const TOptionControl* b) {
    return std::pair(a->Left(), a->Top()) < std::pair(b->Left(), b->Top());
  });
  // The layouts end in a stretch; the controls go before it in order.
  for (QBoxLayout* Layout : {&PageLayout, &PanelLayout}) {
    // Each control is removed from both layouts, so a control that changed place is never in two
    // layouts.
    for (TOptionControl* Control : List) Layout->removeWidget(Control);
  }
  // Index c counts from the layout's start, which keeps every control before the stretch added in
  // the constructor.
  for (size_t c = 0; c < Page.size(); ++c) PageLayout.insertWidget(static_cast<int>(c), Page[c]);
  for (size_t c = 0; c < Panel.size(); ++c) PanelLayout.insertWidget(static_cast<int>(c), Panel[c]);
  for (TOptionControl* Control : List) Control->show();
  Pages.SetVisible(&PageArea, !Page.empty());
}

}  // namespace quor::ui
