#pragma once
// The memory windows that sources ask for with QUORMEM: up to 32 tool windows that stay on
// top, each with one hex panel titled with its name. An assembly's list opens, updates or
// closes them slot by slot; their places persist from one run of the program to the next.
#include <QWidget>
#include <array>
#include <vector>

#include "assembler/assembler.h"
#include "emulator/hex_panel.h"
#include "settings/app_settings.h"

namespace quor::ui {

class THexPanelView;

class TMemoryForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMemoryForm(QWidget* Parent);

  THexPanelView& Panel() { return *View; }
  void SetStartAndDataBytesPerLine(uint32_t NewBase, int NewDataBPL, bool bShowText, bool bShowAddr);

 private:
  THexPanelView* View;
};

class TMemoryWindows {
 public:
  // Owner is the main window the forms stay above; Provider gives every panel its bytes.
  TMemoryWindows(QWidget& Owner, THexDataProvider& Provider) : Owner(Owner), Provider(Provider) {}
  ~TMemoryWindows();

  // The places the settings kept.
  void SetPlaces(const TExtraFormPlaces& Saved) { Places = Saved; }
  // The places to keep in the settings: those the windows that exist now have.
  const TExtraFormPlaces& CurrentPlaces();
  // Every place back to the default.
  void ResetExtraFormsPositions();

  // A window for each request of the last assembly (made, or shown
  // again, at its slot's place), none beyond them.
  void UpdateExtraFormsList(const std::vector<TMemoryWindowRequest>& Requests, const QFont* EditorFont);
  // Every open window's panel drawn again.
  void Refresh();
  // A source's colour request: 16 address back, 17 address fore, 18 data back, 19 data fore,
  // 20 new-data back, 21 new-data fore; other indices do nothing.
  void SetMemoryPanelColours(int32_t TypeIndex, uint32_t Value);

  TMemoryForm* Form(int Slot) const { return Forms[static_cast<size_t>(Slot)]; }
  int Count() const;

 private:
  QWidget& Owner;
  THexDataProvider& Provider;
  TExtraFormPlaces Places{};
  std::array<TMemoryForm*, ExtraFormSlots> Forms{};
};

}  // namespace quor::ui
