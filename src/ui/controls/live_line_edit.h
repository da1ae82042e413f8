#pragma once
// A line edit that can show a value changing many times a second (a register while the
// emulator runs) at the cost of a few glyph blits: a live value is painted from cached glyphs
// over the field's frame drawn once, without the text layout that setText does each time.
// The field becomes an ordinary line edit again when the value settles, and whenever the user
// works in it: a focused field always shows its real text.
#include <QLineEdit>
#include <QPixmap>
#include <memory>

namespace quor::ui {

class TCellPainter;

class TLiveLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TLiveLineEdit(QWidget* Parent = nullptr);
  ~TLiveLineEdit() override;

  // A value that is about to change again: painted, not set, unless the field has the focus
  // (a field being edited keeps what the user typed until Enter).
  void ShowLive(const QString& Value);
  // A value that stays: set as the field's text (unless the user has modified it).
  void ShowSettled(const QString& Value);
  // What the field shows: the live value while there is one, else its text.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  bool PaintsLive() const { return bLive && !hasFocus(); }
  const QPixmap& Frame();

  QString LiveValue;
  bool bLive = false;
  QPixmap FrameCache;  // the empty field as the style draws it; null when stale
  std::unique_ptr<TCellPainter> Cells;
  qreal Advance = 1;  // the font's, unrounded
  QImage TextImage;
};

}  // namespace quor::ui
