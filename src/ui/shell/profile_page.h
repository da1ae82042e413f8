#pragma once
// The "Profile Data" page: the profile report (one line per profiled address that spent
// cycles), its export to a CSV file, and the figures of the two period timers.
#include <QWidget>
#include <string>
#include <vector>

#include "emulator/period_timer.h"

class QLabel;
class QPlainTextEdit;

namespace quor::ui {

class TProfilePage : public QWidget {
  Q_OBJECT

 public:
  explicit TProfilePage(QWidget* Parent = nullptr);

  void ShowReport(const std::vector<std::string>& Lines);
  void ShowTimers(const TPeriodTimers& Timers);
  QPlainTextEdit& Memo() { return *Report; }

 signals:
  void ExportClicked();

 private:
  QPlainTextEdit* Report;
  QLabel* Timers;
};

// "last 120, shortest 100, longest 140" or "no period yet".
std::string PeriodText(const TPeriodTimer& Timer);

}  // namespace quor::ui
