#pragma once
// The main window's status bar: the caret's place (line:column) and the status text.
#include <QString>

class QLabel;
class QStatusBar;

namespace quor::ui {

class TStatusLine {
 public:
  // Puts both labels into Bar.
  explicit TStatusLine(QStatusBar& Bar);

  void Show(const QString& Text);
  void Clear();
  QString Text() const;
  QLabel& TextLabel() { return *Status; }
  void ShowPosition(int Line, int Column);
  void ClearPosition();

 private:
  QLabel* Position;
  QLabel* Status;
};

}  // namespace quor::ui
