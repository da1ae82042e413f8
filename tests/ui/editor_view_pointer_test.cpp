// The editor view under the mouse: presses by field, drag selection with auto-scroll,
// double clicks, the wheel over the text and over the error field, the scroll bars and folds,
// and the overlay box.
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

#include "controls/qt_text.h"
#include "editor_view_fixture.h"

namespace quor::test {
namespace {

QScrollBar* Bar(ui::TEditorView& View, Qt::Orientation Orientation) {
  for (QScrollBar* Candidate : View.findChildren<QScrollBar*>()) {
    if (Candidate->orientation() == Orientation) return Candidate;
  }
  return nullptr;
}

void SendMove(QWidget& Widget, QPoint Position) {
  QMouseEvent Move(QEvent::MouseMove, Position, Widget.mapToGlobal(Position), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&Widget, &Move);
}

}  // namespace

class EditorViewPointerTest : public QObject {
  Q_OBJECT

 private slots:
  void PressesActByTheFieldUnderThePointer();
  void DraggingSelectsAndScrollsPastTheEdge();
  void ShiftClickExtendsAndDoubleClickSelectsAWord();
  void TheWheelScrollsTheTextAndWalksTheErrors();
  void ScrollBarsFollowTheViewAndMoveIt();
  void CollapsingAFoldHidesLinesAndShortensTheScrollBar();
  void TheOverlayBoxIsPainted();
  void TheOwnerPaintsTheUserFieldsAndGivesTheDebugText();
};

void EditorViewPointerTest::PressesActByTheFieldUnderThePointer() {
  TViewFixture F(NumberedLines(20));
  F.View.SetSettingsString("LEMU");
  QCOMPARE(F.View.GetSettingsString(), std::string("MLEU"));
  TEditorAppearance Look = F.View.Appearance();
  Look.FUserWidthChars = 4;
  F.View.SetAppearance(Look);
  F.Editor.Document.SetErrorStr(6, "WValue out of range");
  QVERIFY(F.Show());
  QSignalSpy UserEvents(&F.View.Signals(), &ui::TEditorSignals::UserEvent);

  // The text: the caret goes to the pressed column.
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.Cell(3, 4) - QPoint(F.View.CellWidth() / 2 - 1, 0));
  QCOMPARE(F.CaretAt(), std::make_pair(3, 4));
  // The line number: column 1 of the line.
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.FieldPoint(vfLine, 5));
  QCOMPARE(F.CaretAt(), std::make_pair(5, 1));
  // The marker field toggles the general marker.
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.FieldPoint(vfMarkers, 7));
  QCOMPARE(F.Editor.Document.Line(7)->Mark, MarkGeneral);
  QCOMPARE(F.Editor.CurrentLine(), 7);
  // The error field: a warning becomes ignored, and the field shows "I".
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.FieldPoint(vfError, 6));
  QCOMPARE(F.Editor.Document.GetErrorIgnoreStr(6), std::string("WValue out of range"));
  // The user field goes to the owner.
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.FieldPoint(vfUser, 9));
  QCOMPARE(UserEvents.count(), 1);
  QCOMPARE(UserEvents.at(0).at(1).toInt(), 9);
  QCOMPARE(UserEvents.at(0).at(2).toBool(), false);
}

void EditorViewPointerTest::DraggingSelectsAndScrollsPastTheEdge() {
  TViewFixture F(NumberedLines(200));
  QVERIFY(F.Show());
  QTest::mousePress(&F.View, Qt::LeftButton, {}, F.Cell(2, 3) - QPoint(F.View.CellWidth() / 2 - 1, 0));
  SendMove(F.View, F.Cell(4, 6) - QPoint(F.View.CellWidth() / 2 - 1, 0));
  TSelRange Range = F.Editor.View.NormalisedSelection();
  QCOMPARE(std::make_pair(Range.X1, Range.Y1), std::make_pair(3, 2));
  QCOMPARE(std::make_pair(Range.X2, Range.Y2), std::make_pair(6, 4));

  // Below the text the view keeps scrolling while the button is held.
  const int32_t Top = F.Editor.View.FView.Top;
  SendMove(F.View, QPoint(F.View.MarginWidth() + 10, F.View.TextArea().height() + 10));
  QTest::qWait(300);
  QVERIFY(F.Editor.View.FView.Top > Top + 2);
  QTest::mouseRelease(&F.View, Qt::LeftButton, {}, QPoint(F.View.MarginWidth() + 10, F.View.TextArea().height() + 10));
  const int32_t After = F.Editor.View.FView.Top;
  QTest::qWait(150);
  QCOMPARE(F.Editor.View.FView.Top, After);
  Range = F.Editor.View.NormalisedSelection();
  QCOMPARE(Range.Y1, 2);
  QCOMPARE(Range.Y2, F.Editor.CurrentLine());
  QVERIFY(Range.Y2 > F.Editor.View.Geometry.nRows);
}

void EditorViewPointerTest::ShiftClickExtendsAndDoubleClickSelectsAWord() {
  TViewFixture F({"start:  lda  #value", "        rts"});
  QVERIFY(F.Show());
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.Cell(1, 1) - QPoint(F.View.CellWidth() / 2 - 1, 0));
  QTest::mouseClick(&F.View, Qt::LeftButton, Qt::ShiftModifier, F.Cell(2, 9) - QPoint(F.View.CellWidth() / 2 - 1, 0));
  TSelRange Range = F.Editor.View.NormalisedSelection();
  QCOMPARE(std::make_pair(Range.X1, Range.Y1), std::make_pair(1, 1));
  QCOMPARE(std::make_pair(Range.X2, Range.Y2), std::make_pair(9, 2));

  const QPoint Word = F.Cell(1, 16);
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, Word);
  QTest::mouseDClick(&F.View, Qt::LeftButton, {}, Word);
  Range = F.Editor.View.NormalisedSelection();
  QCOMPARE(std::make_pair(Range.X1, Range.X2), std::make_pair(15, 20));
  QCOMPARE(std::make_pair(Range.Y1, Range.Y2), std::make_pair(1, 1));
}

void EditorViewPointerTest::TheWheelScrollsTheTextAndWalksTheErrors() {
  TViewFixture F(NumberedLines(300));
  F.Editor.Document.SetErrorStr(150, "ESyntax Error");
  F.Editor.Document.SetErrorStr(240, "WValue out of range");
  QVERIFY(F.Show());
  const int Lines = QApplication::wheelScrollLines();
  QVERIFY(Lines > 0);
  // One notch towards the user over the text scrolls down by the scroll lines, two by twice
  // that (the caret, in the middle of the view, goes along).
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.Cell(10, 1));
  SendWheel(F.View, F.Cell(5, 3), -120);
  QCOMPARE(F.Editor.View.FView.Top, 1 + Lines);
  SendWheel(F.View, F.Cell(5 + Lines, 3), -240);
  QCOMPARE(F.Editor.View.FView.Top, 1 + 3 * Lines);
  SendWheel(F.View, F.Cell(5 + Lines, 3), 120);
  QCOMPARE(F.Editor.View.FView.Top, 1 + 2 * Lines);
  // Over the error field the wheel walks to the next error line, then the one after it.
  const int32_t Shown = F.Editor.View.FView.Top;
  SendWheel(F.View, F.FieldPoint(vfError, Shown), -120);
  QCOMPARE(F.Editor.CurrentLine(), 150);
  QVERIFY(F.Editor.View.FView.Top <= 150 && F.Editor.View.FView.Top + F.Editor.View.Geometry.nRows > 150);
  SendWheel(F.View, F.FieldPoint(vfError, 150), -120);
  QCOMPARE(F.Editor.CurrentLine(), 240);
  // With Ctrl and no error further, the walk goes on in the next source.
  QSignalSpy Next(&F.View.Signals(), &ui::TEditorSignals::NextDocument);
  SendWheel(F.View, F.FieldPoint(vfError, 240), -120, Qt::ControlModifier);
  QCOMPARE(Next.count(), 1);
  QCOMPARE(Next.at(0).at(1).value<TFindNextReason>(), fnrError);
}

void EditorViewPointerTest::ScrollBarsFollowTheViewAndMoveIt() {
  TViewFixture F(NumberedLines(500));
  QVERIFY(F.Show());
  QScrollBar* Vertical = Bar(F.View, Qt::Vertical);
  QScrollBar* Horizontal = Bar(F.View, Qt::Horizontal);
  QVERIFY(Vertical && Horizontal);
  QCOMPARE(Vertical->maximum(), 500);
  QCOMPARE(Vertical->pageStep(), F.Editor.View.Geometry.nRows);
  QCOMPARE(Horizontal->maximum(), 1024);
  QCOMPARE(Vertical->width(), 18);

  QTest::keyClick(&F.View, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(Vertical->value(), F.Editor.View.FView.VTop);
  // Moving the bar moves the view, not the caret.
  Vertical->setValue(40);
  QCOMPARE(F.Editor.View.FView.Top, 40);
  QCOMPARE(F.Editor.CurrentLine(), 500);
  Horizontal->setValue(5);
  QCOMPARE(F.Editor.View.FView.Left, 5);
  QCOMPARE(F.View.HitTest(QPoint(F.View.MarginWidth() + 1, 10)).Column, 5);
}

void EditorViewPointerTest::CollapsingAFoldHidesLinesAndShortensTheScrollBar() {
  std::vector<std::string> Lines = NumberedLines(60);
  Lines[9] = "setup {{";
  Lines[29] = "}} setup";
  TViewFixture F(Lines);
  QVERIFY(F.Show());
  // A source read from a file opens with its folds closed.
  QScrollBar* Vertical = Bar(F.View, Qt::Vertical);
  QCOMPARE(Vertical->maximum(), 41);
  // Ctrl+PLUS opens the fold the caret line opens, Ctrl+MINUS closes it again.
  for (int i = 0; i < 9; ++i) QTest::keyClick(&F.View, Qt::Key_Down);
  QCOMPARE(F.Editor.CurrentLine(), 10);
  QTest::keyClick(&F.View, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::processEvents();
  QCOMPARE(Vertical->maximum(), 60);
  QTest::keyClick(&F.View, Qt::Key_Minus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(F.Editor.Folds.FnVisible, 41);
  QCOMPARE(Vertical->maximum(), 41);
  // The row under the fold's opener shows its closer, and the opener is underlined.
  QCOMPARE(F.View.HitTest(F.Cell(10, 1) + QPoint(0, F.View.LineHeight())).Line, 30);
  const QImage Image = F.View.grab().toImage();
  const int Bottom = F.View.CharToScreen(10, 1).y() + F.View.LineHeight() - 2;
  const QRect Underline(F.View.MarginWidth() + 200, Bottom - 2, 5, 4);
  QVERIFY(HasColour(Image, Underline, ui::ToQColor(F.View.Appearance().CollapsedColor)));
}

void EditorViewPointerTest::TheOverlayBoxIsPainted() {
  TViewFixture F(NumberedLines(20));
  QVERIFY(F.Show());
  const QPoint Corner = F.View.CharToScreen(4, 10);
  F.View.SetOverlayBox(Corner);
  F.View.SetOverlayStr("start = $00001000\rsecond part");
  const QImage Image = F.View.grab().toImage();
  const TEditorAppearance& Look = F.View.Appearance();
  QCOMPARE(Image.pixelColor(Corner).rgb(), ui::ToQColor(Look.FTextFont.ColorOf(OvOverlay)).rgb());
  QCOMPARE(Image.pixelColor(Corner + QPoint(2, 2)).rgb(), ui::ToQColor(Look.OverlayBoxColor).rgb());
  // Two parts: the box reaches below the first row.
  QVERIFY(HasColour(Image, QRect(Corner + QPoint(1, F.View.LineHeight() + 2), QSize(2, 2)),
                    ui::ToQColor(Look.OverlayBoxColor)));
  F.View.SetOverlayStr("");
  QCOMPARE(F.View.grab().toImage().pixelColor(Corner + QPoint(2, 2)).rgb(), QColor(Qt::white).rgb());
}

void EditorViewPointerTest::TheOwnerPaintsTheUserFieldsAndGivesTheDebugText() {
  TViewFixture F(NumberedLines(10));
  F.View.SetSettingsString("LEZ2");
  QVERIFY(F.Show());
  // Without the owner's debug text the debug field takes no room.
  const int Without = F.View.MarginWidth();
  F.View.SetDebugText([](int32_t L) { return "dbg" + std::to_string(L); });
  QVERIFY(F.View.MarginWidth() > Without);
  QVERIFY(F.FieldPoint(vfDebug, 2).x() >= 0);
  // The owner draws the second user field of even lines; odd lines show their message.
  F.View.SetUserFieldPainter(true, [](QPainter& Painter, const QRect& Field, int32_t L) {
    if (L % 2 != 0) return false;
    Painter.fillRect(Field, Qt::green);
    return true;
  });
  const QImage Image = F.View.grab().toImage();
  auto FieldRect = [&](int32_t L) {
    return QRect(F.FieldPoint(vfUser2, L) - QPoint(3, F.View.LineHeight() / 4), QSize(3, F.View.LineHeight() / 2));
  };
  QVERIFY(HasColour(Image, FieldRect(2), Qt::green));
  QVERIFY(!HasColour(Image, FieldRect(3), Qt::green));
}

}  // namespace quor::test

QTEST_MAIN(quor::test::EditorViewPointerTest)
#include "editor_view_pointer_test.moc"
