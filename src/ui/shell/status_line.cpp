/*
 * Puts a caret-position label and a stretching status label into a status bar. Its methods set or
 * clear the text of one label or the other.
 */
#include "shell/status_line.h"

#include <QLabel>
#include <QStatusBar>

namespace quor::ui {

TStatusLine::TStatusLine(QStatusBar& Bar) : Position(new QLabel), Status(new QLabel) {
  // The minimum width fits a five-digit line and a four-digit column, so the status text beside it
  // holds still while the caret moves.
  Position->setMinimumWidth(Position->fontMetrics().horizontalAdvance(QStringLiteral("00000:0000")));
  Bar.addWidget(Position);
  Bar.addWidget(Status, 1);
}

void TStatusLine::Show(const QString& Text) { Status->setText(Text); }

void TStatusLine::Clear() { Status->clear(); }

QString TStatusLine::Text() const { return Status->text(); }

void TStatusLine::ShowPosition(int Line, int Column) {
  Position->setText(QStringLiteral("%1:%2").arg(Line).arg(Column));
}

void TStatusLine::ClearPosition() { Position->clear(); }

}  // namespace quor::ui
