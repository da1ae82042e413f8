/*
 * Shows report lines read-only and unwrapped. Left clicks and double clicks take the line and
 * column under the mouse to ClickedReportPlace, and emit PlaceClicked when that line names a
 * place.
 */
#include "shell/report_memo.h"

#include <QMouseEvent>
#include <QTextBlock>

#include "controls/qt_text.h"
#include "workspace/report_place.h"

namespace quor::ui {

TReportMemo::TReportMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setObjectName(QStringLiteral("mDebugMemo"));
  // Keeps the document from growing without end over a long session.
  setMaximumBlockCount(100000);
}

void TReportMemo::AppendLine(std::string_view Text) { appendPlainText(ToQString(Text)); }

QString TReportMemo::LineText(int Row) const { return document()->findBlockByNumber(Row).text(); }

void TReportMemo::mousePressEvent(QMouseEvent* Event) {
  // The base handler runs first, so the cursor and selection follow the click before the place is
  // looked up.
  QPlainTextEdit::mousePressEvent(Event);
  if (Event->button() == Qt::LeftButton) OpenPlaceAt(Event->position().toPoint());
}

void TReportMemo::mouseDoubleClickEvent(QMouseEvent* Event) {
  QPlainTextEdit::mouseDoubleClickEvent(Event);
  if (Event->button() == Qt::LeftButton) OpenPlaceAt(Event->position().toPoint());
}

void TReportMemo::OpenPlaceAt(const QPoint& Position) {
  const QTextCursor Cursor = cursorForPosition(Position);
  const std::string Text = ToLatin1(Cursor.block().text());
  // The click's column goes with the text, so ClickedReportPlace can judge by where in the line
  // the click fell.
  const auto Place = ClickedReportPlace(Text, static_cast<size_t>(Cursor.positionInBlock()));
  if (Place) emit PlaceClicked(ToQString(Place->ShortName), Place->Line);
}

}  // namespace quor::ui
