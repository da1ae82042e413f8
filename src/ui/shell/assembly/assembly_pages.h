#pragma once
// The assembly side's pages as the emulator uses them: the code panels, which follow the
// machine, and the report, which shows a run's messages while its page is in front.
#include <cstdint>
#include <string>

namespace quor::ui {

class TAssemblyPages {
 public:
  virtual void RefreshCodePanels() = 0;
  // Code panel 0 (left) or 1 (right) starts at Address; other panels do nothing.
  virtual void SetCodePanelAddress(int Panel, uint32_t Address) = 0;
  virtual void ReportRunMessage(const std::string& Text) = 0;

 protected:
  ~TAssemblyPages() = default;
};

}  // namespace quor::ui
