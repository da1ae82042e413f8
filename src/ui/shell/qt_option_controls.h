#pragma once
// The option controls a source builds, shown on the Options page (or, after OPTIONSIZE, on the
// assembly panel). The source gives pixel positions; the pages lay the controls out in that
// order (top to bottom on the page, left to right on the panel) so they never overlap or clip
// at any font size.
#include <QBoxLayout>
#include <vector>

#include "assembler/assembly_host.h"
#include "controls/option_controls.h"

namespace quor::ui {

class TPageRow;

class TQtOptionControls final : public TOptionControls {
 public:
  // The areas of the Options page and of the assembly panel, which own the controls; the
  // Options page shows in Pages while it has controls.
  TQtOptionControls(QWidget& PageArea, QWidget& PanelArea, TPageRow& Pages);

  bool FindControl(std::string_view Key, long double& Value) override;
  void CreateControl(const TOptionControlRequest& Request) override;
  void MarkOptionsUnreferenced() override;
  void DropUnreferencedOptions() override;
  void ClearOptions() override;
  int32_t PanelHeight() const override { return Height; }
  bool InPanelMode() const override { return bPanelMode; }
  void EnterPanelMode(int32_t NewHeight) override;

  const std::vector<TOptionControl*>& Controls() const { return List; }
  TOptionControl* Control(std::string_view Key) const;

  // The font of new controls (the window's hex view font).
  QFont Font;

 private:
  // Puts the controls of each place in their order again.
  void Relayout();

  QWidget& PageArea;
  TPageRow& Pages;
  QBoxLayout& PageLayout;
  QBoxLayout& PanelLayout;
  std::vector<TOptionControl*> List;  // newest first; owned by their area
  int32_t Height = BasePanelHeight;
  bool bPanelMode = false;
};

}  // namespace quor::ui
