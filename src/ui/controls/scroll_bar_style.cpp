/*
 * Overrides only the scroll bar width and the minimum thumb length; every other metric comes from
 * the proxied platform style.
 */
#include "controls/scroll_bar_style.h"

namespace quor::ui {

int TScrollBarStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const {
  if (Metric == PM_ScrollBarExtent) return Extent;
  if (Metric == PM_ScrollBarSliderMin) return MinimumThumb;
  return QProxyStyle::pixelMetric(Metric, Option, Widget);
}

}  // namespace quor::ui
