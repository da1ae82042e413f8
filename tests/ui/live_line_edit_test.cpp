// A field showing a value that changes at every tick of a run: painted in place of its text,
// drawn where the line edit draws its own text, and handed back to the line edit whenever the
// user works in it or the value settles.
#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QVBoxLayout>

#include "controls/live_line_edit.h"

namespace quor::test {

namespace {

// The box around every pixel noticeably darker than the field's base colour.
QRect InkBox(QWidget& Field) {
  const QImage Image = Field.grab().toImage();
  const QColor Base = Field.palette().color(QPalette::Base);
  QRect Box;
  // Inside the frame only: the frame's own pixels are dark too.
  for (int y = 3; y < Image.height() - 3; ++y) {
    for (int x = 3; x < Image.width() - 3; ++x) {
      if (qGray(Image.pixel(x, y)) < qGray(Base.rgb()) - 96) Box |= QRect(x, y, 1, 1);
    }
  }
  return Box;
}

struct TFields {
  TFields() {
    const QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (ui::TLiveLineEdit* Field : {&Live, &Plain, &Other}) {
      Field->setFont(Fixed);
      Field->setMinimumWidth(Field->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('W'))));
      Layout.addWidget(Field);
    }
    Window.show();
  }
  QWidget Window;
  QVBoxLayout Layout{&Window};
  ui::TLiveLineEdit Live, Plain, Other;
};

}  // namespace

class LiveLineEditTest : public QObject {
  Q_OBJECT

 private slots:
  void ALiveValueIsPaintedWhereTheTextWouldBe();
  void TheUserAlwaysWorksOnTheRealText();
};

void LiveLineEditTest::ALiveValueIsPaintedWhereTheTextWouldBe() {
  TFields F;
  QVERIFY(QTest::qWaitForWindowExposed(&F.Window));
  F.Other.setFocus();
  // Short values, and a long one whose last glyph would drift if the advances were rounded.
  for (const char* Value : {"2000", "FFFF", "1", "              BRA     wait_for_the_key_W"}) {
    F.Live.ShowLive(QString::fromLatin1(Value));
    F.Plain.setText(QString::fromLatin1(Value));
    QCOMPARE(F.Live.text(), QString());  // painted, not set
    QCOMPARE(F.Live.ShownText(), QString::fromLatin1(Value));
    const QRect Painted = InkBox(F.Live), Drawn = InkBox(F.Plain);
    QVERIFY(!Drawn.isEmpty());
    // The same glyphs in the same place, give or take a pixel of antialiasing.
    QVERIFY2(std::abs(Painted.left() - Drawn.left()) <= 1 && std::abs(Painted.right() - Drawn.right()) <= 1 &&
                 std::abs(Painted.top() - Drawn.top()) <= 1 && std::abs(Painted.bottom() - Drawn.bottom()) <= 1,
             qPrintable(QStringLiteral("painted %1,%2 %3x%4, drawn %5,%6 %7x%8")
                            .arg(Painted.x()).arg(Painted.y()).arg(Painted.width()).arg(Painted.height())
                            .arg(Drawn.x()).arg(Drawn.y()).arg(Drawn.width()).arg(Drawn.height())));
  }
  // The value settles: it becomes the text, drawn by the line edit.
  F.Live.ShowSettled(QStringLiteral("12AB"));
  QCOMPARE(F.Live.text(), QStringLiteral("12AB"));
  QCOMPARE(F.Live.ShownText(), QStringLiteral("12AB"));
  F.Plain.setText(QStringLiteral("12AB"));
  QCOMPARE(InkBox(F.Live), InkBox(F.Plain));
}

void LiveLineEditTest::TheUserAlwaysWorksOnTheRealText() {
  TFields F;
  QVERIFY(QTest::qWaitForWindowExposed(&F.Window));
  F.Other.setFocus();
  F.Live.ShowSettled(QStringLiteral("0000"));
  F.Live.ShowLive(QStringLiteral("0042"));
  // Clicking into the field edits the value it shows.
  QTest::mouseClick(&F.Live, Qt::LeftButton);
  QVERIFY(F.Live.hasFocus());
  QCOMPARE(F.Live.text(), QStringLiteral("0042"));
  // A focused field takes new values as its text...
  F.Live.ShowLive(QStringLiteral("0043"));
  QCOMPARE(F.Live.text(), QStringLiteral("0043"));
  // ...until the user types: then it keeps what was typed, live or settled, focused or not.
  F.Live.selectAll();
  QTest::keyClicks(&F.Live, "77");
  F.Live.ShowLive(QStringLiteral("0044"));
  F.Other.setFocus();
  F.Live.ShowLive(QStringLiteral("0045"));
  F.Live.ShowSettled(QStringLiteral("0046"));
  QCOMPARE(F.Live.text(), QStringLiteral("77"));
  QCOMPARE(F.Live.ShownText(), QStringLiteral("77"));
}

}  // namespace quor::test

QTEST_MAIN(quor::test::LiveLineEditTest)
#include "live_line_edit_test.moc"
