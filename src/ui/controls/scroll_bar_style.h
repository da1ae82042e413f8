#pragma once
// The editor's scroll bars are the platform's, 18 pixels wide, with a thumb of at least 30
// pixels so that it stays easy to grab in a long document.
#include <QProxyStyle>

namespace quor::ui {

class TScrollBarStyle final : public QProxyStyle {
 public:
  static constexpr int Extent = 18;
  static constexpr int MinimumThumb = 30;

  int pixelMetric(PixelMetric Metric, const QStyleOption* Option = nullptr,
                  const QWidget* Widget = nullptr) const override;
};

}  // namespace quor::ui
