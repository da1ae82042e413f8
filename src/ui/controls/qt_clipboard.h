#pragma once
// The system clipboard behind the editor's clipboard: text only, in Latin-1 (characters
// outside it arrive as "?").
#include "editor/commands/clipboard.h"

namespace quor::ui {

class TQtClipboard final : public TClipboard {
 public:
  bool HasText() const override;
  std::string GetText() const override;
  void SetText(std::string_view Text) override;
};

}  // namespace quor::ui
