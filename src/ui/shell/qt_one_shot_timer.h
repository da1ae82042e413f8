#pragma once
// The link's reply timer over a single-shot QTimer on the user-interface thread.
#include <QTimer>
#include <chrono>
#include <functional>

#include "link/link_hosts.h"

namespace quor::ui {

class TQtOneShotTimer final : public TOneShotTimer {
 public:
  TQtOneShotTimer();
  TQtOneShotTimer(const TQtOneShotTimer&) = delete;
  TQtOneShotTimer& operator=(const TQtOneShotTimer&) = delete;

  void Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) override;
  void Stop() override { Timer.stop(); }
  bool Running() const { return Timer.isActive(); }

 private:
  QTimer Timer;
  std::function<void()> Expired;
};

}  // namespace quor::ui
