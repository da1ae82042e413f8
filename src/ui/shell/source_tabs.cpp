/*
 * Keeps one TSourcePage per source slot in SlotPages, indexed by slot below MaxSources, and keeps
 * the tab bar showing those pages in slot order. As the slots' observer it opens and loads an
 * editor when a source is added, and loads it again when the source is reloaded. Most other
 * methods pass a look, an escape setting, an error mark, a marked line or a run line on to every
 * page, or to one slot's page. Editor text flows back into the slots through SyncSourceLines and
 * LoadSlotFile.
 */
#include "shell/source_tabs.h"

#include <algorithm>

#include "controls/qt_text.h"
#include "editor/files/editor_files.h"

namespace quor::ui {

TSourceTabs::TSourceTabs(TSourceSlots& Slots, const TSourceEditorSetup& Setup, QWidget* Parent)
    : QTabWidget(Parent),
      Slots(Slots),
      Setup(Setup),
      EditorLook(SourceEditorAppearance()),
      SlotPages(MaxSources, nullptr) {
  setDocumentMode(true);
  setUsesScrollButtons(true);
  setFocusPolicy(Qt::NoFocus);
  // Registering here and clearing the observer in the destructor keeps Slots from calling into a
  // destroyed tab set.
  Slots.SetObserver(this);
}

TSourceTabs::~TSourceTabs() { Slots.SetObserver(nullptr); }

TSourcePage* TSourceTabs::Page(int cSlot) const {
  // An out-of-range slot, including the -1 that AdjacentSlot returns, gives null instead of
  // indexing outside SlotPages.
  return cSlot >= 0 && cSlot < MaxSources ? SlotPages[static_cast<size_t>(cSlot)] : nullptr;
}

TSourcePage* TSourceTabs::PageOf(const TPNXEditor* Editor) const {
  for (TSourcePage* Page : SlotPages) {
    if (Page && &Page->Editor() == Editor) return Page;
  }
  return nullptr;
}

TSourcePage* TSourceTabs::CurrentPage() const { return qobject_cast<TSourcePage*>(currentWidget()); }

std::vector<TSourcePage*> TSourceTabs::Pages() const {
  std::vector<TSourcePage*> Result;
  for (TSourcePage* Page : SlotPages) {
    if (Page) Result.push_back(Page);
  }
  return Result;
}

int TSourceTabs::AdjacentSlot(int cSlot, bool bForward) const {
  // Steps from the slot next to cSlot toward the chosen end. With pages in slots 0 and 3,
  // AdjacentSlot(0, true) skips slots 1 and 2 and returns 3, and AdjacentSlot(3, true) returns -1.
  for (int c = cSlot + (bForward ? 1 : -1); c >= 0 && c < MaxSources; c += bForward ? 1 : -1) {
    if (SlotPages[static_cast<size_t>(c)]) return c;
  }
  return -1;
}

TSourcePage& TSourceTabs::OpenEditor(int cSlot) {
  if (TSourcePage* Existing = Page(cSlot)) return *Existing;
  // A new page takes the stored look and escape setting, so it matches the pages already open.
  auto* NewPage = new TSourcePage(cSlot, Setup, EditorLook, bStringEscapes, this);
  SlotPages[static_cast<size_t>(cSlot)] = NewPage;
  // Tabs stay in slot order.
  int Index = 0;
  // The tab index is the number of open pages in lower slots. With pages in slots 0 and 4, opening
  // slot 2 inserts at index 1, between them.
  for (int c = 0; c < cSlot; ++c) Index += SlotPages[static_cast<size_t>(c)] ? 1 : 0;
  insertTab(Index, NewPage, FromFileName(Slots.ShortName(cSlot)));
  emit EditorCreated(NewPage);
  return *NewPage;
}

void TSourceTabs::CloseIncluded() {
  // Starts at 1 so the main source's page survives. Each tab is removed before its page is
  // deleted, and the entry is nulled so Page and Pages stop returning it.
  for (int c = 1; c < MaxSources; ++c) {
    TSourcePage*& Slot = SlotPages[static_cast<size_t>(c)];
    if (!Slot) continue;
    removeTab(indexOf(Slot));
    delete Slot;
    Slot = nullptr;
  }
}

void TSourceTabs::ShowSlot(int cSlot) {
  if (TSourcePage* Shown = Page(cSlot)) setCurrentWidget(Shown);
}

void TSourceTabs::UpdateTabName(int cSlot) {
  if (TSourcePage* Named = Page(cSlot)) {
    setTabText(indexOf(Named), FromFileName(Slots.ShortName(cSlot)));
    setTabToolTip(indexOf(Named), FromFileName(Slots.Slot(cSlot).FileName));
  }
}

void TSourceTabs::SyncSourceLines() {
  for (TSourcePage* Synced : Pages()) Slots.SetSlotLines(Synced->Slot(), Synced->Lines());
}

void TSourceTabs::SetLook(const TEditorAppearance& Look) {
  EditorLook = Look;
  for (TSourcePage* Shown : Pages()) {
    TEditorAppearance ViewLook = Look;
    // The overlay belongs to each editor.
    ViewLook.OverlayText = Shown->View().Appearance().OverlayText;
    ViewLook.OverlayX = Shown->View().Appearance().OverlayX;
    ViewLook.OverlayY = Shown->View().Appearance().OverlayY;
    Shown->View().SetAppearance(ViewLook);
  }
}

void TSourceTabs::SetStringEscapes(bool bEscapes) {
  bStringEscapes = bEscapes;
  for (TSourcePage* Shown : Pages()) Shown->SetStringEscapes(bEscapes);
}

void TSourceTabs::Rescan() {
  for (TSourcePage* Shown : Pages()) Shown->View().update();
}

void TSourceTabs::ClearErrorMarks() {
  for (TSourcePage* Marked : Pages()) Marked->Editor().Document.ClearErrors();
}

void TSourceTabs::MarkLine(int cSlot, int32_t Line, std::string_view Text) {
  if (TSourcePage* Marked = Page(cSlot)) Marked->Editor().Document.SetErrorStr(Line, Text);
}

void TSourceTabs::SetMarkedLine(int cSlot, int32_t Line) {
  // Every other page gets 0, which is not a line number (lines start at 1), so only cSlot's editor
  // carries the marked line.
  for (TSourcePage* Marked : Pages()) Marked->Editor().SetMarkedLine(Marked->Slot() == cSlot ? Line : 0);
}

void TSourceTabs::SetRunLine(int cSlot, int32_t Line, bool bFollow) {
  for (TSourcePage* Running : Pages()) Running->Editor().SetRunLine(Running->Slot() == cSlot ? Line : 0);
  TSourcePage* Running = Page(cSlot);
  // The tab switch and scroll happen only when following, when the slot has a page, and when Line
  // exists in that document.
  if (!bFollow || !Running || !Running->Editor().Document.IsValidLine(Line)) return;
  setCurrentWidget(Running);
  const quor::TEditorView& View = Running->Editor().View;
  const bool bShown = Line >= View.FPage && Line < View.FPage + std::max(View.Geometry.nRows - 1, 1);
  if (!bShown) Running->Editor().ShowLine(Line);
}

void TSourceTabs::LoadSlotFile(TSourcePage& Loaded) {
  TPNXEditor& Editor = Loaded.Editor();
  Editor.ClearChanges();  // the slot's disk text replaces what the tab held
  const std::string& FileName = Slots.Slot(Loaded.Slot()).FileName;
  // When the file cannot be loaded, the lines the slot already holds fill the editor instead.
  if (!LoadEditorFile(Editor, FileName).bLoaded) {
    Editor.LoadTextStrings(Slots.Slot(Loaded.Slot()).Lines);
  }
  // Cleared again so the text just loaded leaves no recorded changes behind.
  Editor.ClearChanges();
  // Either way the editor was filled, the slot ends up holding exactly the editor's text.
  Slots.SetSlotLines(Loaded.Slot(), Loaded.Lines());
}

void TSourceTabs::SourceAdded(int cSlot) { LoadSlotFile(OpenEditor(cSlot)); }

void TSourceTabs::SourceReloaded(int cSlot) {
  // Reloading a slot that has no tab opens one, just as adding the source would.
  if (TSourcePage* Reloaded = Page(cSlot))
    LoadSlotFile(*Reloaded);
  else
    SourceAdded(cSlot);
}

}  // namespace quor::ui
