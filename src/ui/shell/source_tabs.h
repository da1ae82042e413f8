#pragma once
// The source tabs of the assembler page: one tab with an editor per project source slot, in
// slot order (slot 0, the main source, first). Includes found by an assembly open tabs of
// their own; a source read again from disk refreshes its editor.
#include <QTabWidget>
#include <string_view>
#include <vector>

#include "shell/source_page.h"
#include "workspace/source_slots.h"

namespace quor::ui {

class TSourceTabs : public QTabWidget, public TSourceSlotObserver {
  Q_OBJECT

 public:
  TSourceTabs(TSourceSlots& Slots, const TSourceEditorSetup& Setup, QWidget* Parent = nullptr);
  ~TSourceTabs() override;

  // The page of a slot, or null when the slot has no editor.
  TSourcePage* Page(int cSlot) const;
  TSourcePage* PageOf(const TPNXEditor* Editor) const;
  // The page of the tab shown.
  TSourcePage* CurrentPage() const;
  // Every page, in slot order.
  std::vector<TSourcePage*> Pages() const;
  // The next (previous) slot after cSlot that has an editor, -1 when none.
  int AdjacentSlot(int cSlot, bool bForward) const;

  // The slot's editor, created with its tab when missing.
  TSourcePage& OpenEditor(int cSlot);
  // Frees every editor but the main one.
  void CloseIncluded();
  void ShowSlot(int cSlot);
  // The tab caption follows the slot's short name.
  void UpdateTabName(int cSlot);
  // Gives the slots the text of every editor (what the lexer reads).
  void SyncSourceLines();

  // The look of every editor, now and to come.
  const TEditorAppearance& Look() const { return EditorLook; }
  void SetLook(const TEditorAppearance& Look);
  void SetStringEscapes(bool bStringEscapes);
  // Repaints every editor after the keyword colouring changed.
  void Rescan();

  void ClearErrorMarks();
  void MarkLine(int cSlot, int32_t Line, std::string_view Text);
  // At most one line of the project is marked.
  void SetMarkedLine(int cSlot, int32_t Line);
  // With bFollow ("Follow Execution") the source's tab comes to the front and its editor
  // scrolls the run line into view when it is not shown.
  void SetRunLine(int cSlot, int32_t Line, bool bFollow = false);

  // TSourceSlotObserver
  void SourceAdded(int cSlot) override;
  void SourceReloaded(int cSlot) override;

 signals:
  // A new editor: the editors controller connects its signals.
  void EditorCreated(quor::ui::TSourcePage* Page);

 private:
  // Loads the slot's file into its editor by its name's form and hands the slot the text.
  void LoadSlotFile(TSourcePage& Page);

  TSourceSlots& Slots;
  TSourceEditorSetup Setup;
  TEditorAppearance EditorLook;
  bool bStringEscapes = false;
  std::vector<TSourcePage*> SlotPages;  // by slot
};

}  // namespace quor::ui
