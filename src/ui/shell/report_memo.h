#pragma once
// The report memo under the source tabs: the assembly's report lines, read-only. A click on a
// line that names a source place (at or after its line number) asks for that place.
#include <QPlainTextEdit>
#include <string_view>

namespace quor::ui {

class TReportMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TReportMemo(QWidget* Parent = nullptr);

  void AppendLine(std::string_view Text);
  // The text of line Row (0-based).
  QString LineText(int Row) const;

 signals:
  // A click named this place: the source's short name and the line.
  void PlaceClicked(const QString& ShortName, int Line);

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;

 private:
  void OpenPlaceAt(const QPoint& Position);
};

}  // namespace quor::ui
