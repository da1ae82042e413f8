#pragma once
// A controller's part of the settings: shown its values after the settings are read, asked for
// them before they are written. Values of the application's settings go through the shared
// TAppSettings; keys of the part's own go through the layered settings.
#include "settings/layered_settings.h"

namespace quor::ui {

class TSettingsPart {
 public:
  // The settings have just been read: the part shows and applies its values.
  virtual void ShowSettings(const TLayeredSettings& Stored) = 0;
  // The settings are about to be written: the part puts its values back.
  virtual void KeepSettings(TLayeredSettings& Stored) = 0;

 protected:
  ~TSettingsPart() = default;
};

}  // namespace quor::ui
