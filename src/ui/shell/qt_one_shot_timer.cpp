#include "shell/qt_one_shot_timer.h"

namespace quor::ui {

TQtOneShotTimer::TQtOneShotTimer() {
  Timer.setSingleShot(true);
  QObject::connect(&Timer, &QTimer::timeout, &Timer, [this] {
    // The expiry may start the timer again with another action: run a copy.
    const std::function<void()> Run = Expired;
    if (Run) Run();
  });
}

void TQtOneShotTimer::Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) {
  Expired = std::move(OnExpired);
  Timer.start(Interval);
}

}  // namespace quor::ui
