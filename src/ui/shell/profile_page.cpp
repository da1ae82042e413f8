/*
 * Builds the profile page: a read-only, unwrapped, fixed-font report below a bar that holds the
 * timer figures and an export button whose click is passed on as ExportClicked. ShowReport
 * replaces the report only when its text has changed, and ShowTimers formats both timers with
 * PeriodText.
 */
#include "shell/profile_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/qt_text.h"

namespace quor::ui {

std::string PeriodText(const TPeriodTimer& Timer) {
  // A negative LastPeriod means no period has been measured yet.
  if (Timer.LastPeriod < 0) return "no period yet";
  return "last " + std::to_string(Timer.LastPeriod) + ", shortest " + std::to_string(Timer.ShortestPeriod) +
         ", longest " + std::to_string(Timer.LongestPeriod) + " cycles";
}

TProfilePage::TProfilePage(QWidget* Parent) : QWidget(Parent), Report(new QPlainTextEdit), Timers(new QLabel) {
  setObjectName(QStringLiteral("tsProfile"));
  Report->setObjectName(QStringLiteral("mProfile"));
  Report->setReadOnly(true);
  Report->setLineWrapMode(QPlainTextEdit::NoWrap);
  Report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Timers->setObjectName(QStringLiteral("lblPeriodTimers"));
  Timers->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* Export = new QPushButton(QStringLiteral("Export profile data..."));
  connect(Export, &QPushButton::clicked, this, &TProfilePage::ExportClicked);
  auto* Bar = new QHBoxLayout;
  Bar->addWidget(Timers, 1);
  Bar->addWidget(Export);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addLayout(Bar);
  Layout->addWidget(Report, 1);
  // Default timers fill the label before the first update arrives.
  ShowTimers(TPeriodTimers{});
}

void TProfilePage::ShowReport(const std::vector<std::string>& Lines) {
  QString Text;
  for (const std::string& Line : Lines) Text += ToQString(Line) + QLatin1Char('\n');
  // The memo's text has no final newline, so the comparison drops the last one (nothing when
  // empty); an unchanged report is not set again.
  if (Report->toPlainText() != Text.chopped(Text.isEmpty() ? 0 : 1)) Report->setPlainText(Text);
}

void TProfilePage::ShowTimers(const TPeriodTimers& Period) {
  QString Text = QStringLiteral("Timer 1: ") + ToQString(PeriodText(Period.Timer1)) + QStringLiteral("    Timer 2: ") +
                 ToQString(PeriodText(Period.Timer2));
  // The interval from timer 1 to timer 2 appears only when it is non-negative.
  if (Period.Timer1To2 >= 0) Text += QStringLiteral("    Timer 1 to 2: %1 cycles").arg(Period.Timer1To2);
  Timers->setText(Text);
}

}  // namespace quor::ui
