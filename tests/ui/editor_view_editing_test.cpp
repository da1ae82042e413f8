// The editor view at the keyboard: typing repaints only the line typed on, the movement keys
// go through the key map, Shift selects and the selection shows, the clipboard and undo, Tab
// staying in the editor, and zoom.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "controls/qt_text.h"
#include "editor_view_fixture.h"

namespace quor::test {

// Qt Test runs each private slot as a separate test case, and the _data slot supplies rows to
// MovementKeysMoveTheCaret.
class EditorViewEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void TypingEditsTheLineAndRepaintsOnlyIt();
  void MovementKeysMoveTheCaret_data();
  void MovementKeysMoveTheCaret();
  void CaretMovesRepaintTheTwoLines();
  void ShiftArrowsSelectAndTheSelectionIsPainted();
  void CopyAndPasteThroughTheSystemClipboard();
  void UndoAndRedoTheTyping();
  void TabStaysInTheEditor();
  void ZoomUsesTheHalfSizeFont();
  void BoundKeysAreNotTakenByShortcuts();
  void KeysReachTheOwnerAsSignals();
};

void EditorViewEditingTest::TypingEditsTheLineAndRepaintsOnlyIt() {
  TViewFixture F(NumberedLines(30));
  QVERIFY(F.Show());
  QTest::keyClick(&F.View, Qt::Key_Down);
  QTest::keyClick(&F.View, Qt::Key_End);
  // Flushing events before the recorder is installed keeps the paints caused by the caret move out
  // of the recorded region.
  QCoreApplication::processEvents();
  TPaintRecorder Recorder(F.View);
  QTest::keyClicks(&F.View, " lda #$10");
  QCoreApplication::processEvents();
  QCOMPARE(F.Editor.Document.GetLineText(2), std::string("line 2 lda #$10"));
  QCOMPARE(F.Editor.Document.GetLineText(3), std::string("line 3"));
  QVERIFY(F.Editor.Document.FDocChanged);
  // Only the row of line 2 was painted again.
  const QRect Row2(0, F.View.CharToScreen(2, 1).y(), F.View.TextArea().width(), F.View.LineHeight());
  QVERIFY(!Recorder.Painted.isEmpty());
  QVERIFY2(Row2.contains(Recorder.Painted.boundingRect()), "more than the typed line was painted");
  // The constant is coloured: the grab shows text pixels in its cells.
  const QImage Image = F.View.grab().toImage();
  const QRect Dollar(F.View.CharToScreen(2, 13), QSize(3 * F.View.CellWidth(), F.View.LineHeight()));
  QVERIFY(HasColour(Image, Dollar, Qt::black));
  // The caret stands after the typed text, inverting the current line's background.
  const QRect Caret(F.View.CharToScreen(2, 16), QSize(1, F.View.LineHeight() / 2));
  // XOR with 0xFFFFFF flips every colour bit of the edit line's background.
  const QColor Inverted = ui::ToQColor(0xFFFFFF ^ EditLineColour(F.View.Appearance()));
  QVERIFY(HasColour(Image, Caret, Inverted));
  // The row below shows no caret pixels, so only one caret is drawn.
  QVERIFY(!HasColour(Image, Caret.translated(0, F.View.LineHeight()), Inverted));
}

void EditorViewEditingTest::MovementKeysMoveTheCaret_data() {
  QTest::addColumn<QList<int>>("Keys");
  QTest::addColumn<int>("Modifiers");
  QTest::addColumn<int>("Line");
  QTest::addColumn<int>("Column");
  QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 0 << 3 << 1;
  QTest::newRow("right three times") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 0 << 1 << 4;
  QTest::newRow("end of line") << QList<int>{Qt::Key_Down, Qt::Key_End} << 0 << 2 << 7;
  QTest::newRow("home after end") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << 1 << 1;
  QTest::newRow("up stops at line 1") << QList<int>{Qt::Key_Up} << 0 << 1 << 1;
  QTest::newRow("end of file") << QList<int>{Qt::Key_End} << int(Qt::ControlModifier) << 100 << 9;
  QTest::newRow("end then start of file") << QList<int>{Qt::Key_End, Qt::Key_Home} << int(Qt::ControlModifier)
                                          << 1 << 1;
}

void EditorViewEditingTest::MovementKeysMoveTheCaret() {
  QFETCH(QList<int>, Keys);
  QFETCH(int, Modifiers);
  QFETCH(int, Line);
  QFETCH(int, Column);
  TViewFixture F(NumberedLines(100));
  QVERIFY(F.Show());
  for (const int Key : Keys) QTest::keyClick(&F.View, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
  QCOMPARE(F.CaretAt(), std::make_pair(int32_t(Line), int32_t(Column)));
}

void EditorViewEditingTest::CaretMovesRepaintTheTwoLines() {
  TViewFixture F(NumberedLines(100));
  QVERIFY(F.Show());
  const int nRows = F.Editor.View.Geometry.nRows;
  // The view needs enough rows that paging, and then five steps down, keep the caret away from the
  // scroll threshold at either edge.
  QVERIFY(nRows > 8);
  // PageDown moves over the rows in view less the scroll threshold, and the view follows.
  QTest::keyClick(&F.View, Qt::Key_PageDown);
  QCOMPARE(F.Editor.CurrentLine(), 1 + nRows - F.Editor.View.Geometry.FScrollThresh);
  QVERIFY(F.Editor.View.FView.Top > 1);
  // Away from the view's edges the caret moves without scrolling.
  for (int i = 0; i < 5; ++i) QTest::keyClick(&F.View, Qt::Key_Down);
  QCoreApplication::processEvents();

  TPaintRecorder Recorder(F.View);
  const int32_t From = F.Editor.CurrentLine();
  QTest::keyClick(&F.View, Qt::Key_Up);
  QCoreApplication::processEvents();
  // Moving up from From repaints the old and the new caret rows. That is two line heights starting
  // at line From - 1, and it must match exactly.
  const QRect Rows(0, F.View.CharToScreen(From - 1, 1).y(), F.View.TextArea().width(), 2 * F.View.LineHeight());
  QVERIFY(!Recorder.Painted.isEmpty());
  QCOMPARE(Recorder.Painted.boundingRect(), Rows);
}

void EditorViewEditingTest::ShiftArrowsSelectAndTheSelectionIsPainted() {
  TViewFixture F(NumberedLines(10));
  QVERIFY(F.Show());
  QTest::keyClick(&F.View, Qt::Key_Down);
  for (int i = 0; i < 4; ++i) QTest::keyClick(&F.View, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&F.View, Qt::Key_Down, Qt::ShiftModifier);
  const TSelRange Range = F.Editor.View.NormalisedSelection();
  QCOMPARE(Range.Y1, 2);
  QCOMPARE(Range.X1, 1);
  QCOMPARE(Range.Y2, 3);
  QCOMPARE(Range.X2, 5);

  const QImage Image = F.View.grab().toImage();
  const QColor Selected = ui::ToQColor(TViewFixture::SelectionColour);
  auto CellRect = [&](int32_t L, int32_t Column) {
    return QRect(F.View.CharToScreen(L, Column), QSize(F.View.CellWidth(), F.View.LineHeight() / 2));
  };
  QVERIFY(HasColour(Image, CellRect(2, 3), Selected));
  QVERIFY(HasColour(Image, CellRect(3, 4), Selected));
  QVERIFY(!HasColour(Image, CellRect(3, 6), Selected));
  QVERIFY(!HasColour(Image, CellRect(4, 1), Selected));
  // Moving without Shift clears it.
  QTest::keyClick(&F.View, Qt::Key_Left);
  QVERIFY(!F.Editor.View.HasSelection());
  QVERIFY(!HasColour(F.View.grab().toImage(), CellRect(2, 3), Selected));
}

void EditorViewEditingTest::CopyAndPasteThroughTheSystemClipboard() {
  TViewFixture F({"lda #1", "sta $10"});
  QVERIFY(F.Show());
  QGuiApplication::clipboard()->clear();
  // Shift+End from column 1 selects the whole of the first line.
  QTest::keyClick(&F.View, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(&F.View, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("lda #1"));
  QTest::keyClick(&F.View, Qt::Key_Down);
  QTest::keyClick(&F.View, Qt::Key_End);
  QTest::keyClick(&F.View, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(F.Editor.Document.GetLineText(2), std::string("sta $10lda #1"));
  // Text from elsewhere comes in as Latin-1.
  QGuiApplication::clipboard()->setText(QString::fromUtf8(" caf\u00e9"));
  QTest::keyClick(&F.View, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(F.Editor.Document.GetLineText(2), std::string("sta $10lda #1 caf\xe9"));
}

void EditorViewEditingTest::UndoAndRedoTheTyping() {
  TViewFixture F({"nop"});
  QVERIFY(F.Show());
  QTest::keyClick(&F.View, Qt::Key_End);
  QTest::keyClicks(&F.View, " ; done");
  QTest::keyClick(&F.View, Qt::Key_Return);
  QTest::keyClicks(&F.View, "rts");
  QCOMPARE(F.Editor.Document.FnLines(), 2);
  QTest::keyClick(&F.View, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&F.View, Qt::Key_Z, Qt::ControlModifier);
  // By the test's expectations, three undos remove "rts", the line break and " ; done", leaving
  // the single line "nop".
  QTest::keyClick(&F.View, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(F.Editor.Document.FnLines(), 1);
  QCOMPARE(F.Editor.Document.GetLineText(1), std::string("nop"));
  // Ctrl+Shift+Z redoes one step and brings back " ; done".
  QTest::keyClick(&F.View, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(F.Editor.Document.GetLineText(1), std::string("nop ; done"));
}

void EditorViewEditingTest::TabStaysInTheEditor() {
  QWidget Window;
  auto* Layout = new QVBoxLayout(&Window);
  // The line edit gives Tab somewhere to move the focus, so keeping the focus shows that the
  // editor consumed the key.
  auto* Other = new QLineEdit;
  Layout->addWidget(Other);
  TViewFixture F({"start", "        lda #1"});
  F.View.setParent(&Window);
  Layout->addWidget(&F.View);
  Window.resize(800, 480);
  Window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Window));
  Window.activateWindow();
  F.View.setFocus();
  QVERIFY(F.View.hasFocus());
  QTest::keyClick(&F.View, Qt::Key_Tab);
  QVERIFY(F.View.hasFocus());
  // Tab at column 1 inserted eight blanks before "start", which leaves the caret on column 9.
  QCOMPARE(F.Editor.CaretColumn(), 9);
  QCOMPARE(F.Editor.Document.GetLineText(1), std::string("        start"));
  // Shift+Tab deletes the blanks from the caret to the next text.
  QTest::keyClick(&F.View, Qt::Key_Down);
  QTest::keyClick(&F.View, Qt::Key_Home);
  QTest::keyClick(&F.View, Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(F.View.hasFocus());
  // Shift+Tab at Home removes the eight leading blanks of the second line.
  QCOMPARE(F.Editor.Document.GetLineText(2), std::string("lda #1"));
}

void EditorViewEditingTest::ZoomUsesTheHalfSizeFont() {
  TViewFixture F(NumberedLines(200));
  QVERIFY(F.Show());
  const int Rows = F.Editor.View.Geometry.nRows;
  const int Height = F.View.LineHeight();
  QTest::keyClick(&F.View, Qt::Key_F1);  // ZoomFlip
  QVERIFY(F.View.GetbZoomed());
  QVERIFY(F.View.LineHeight() < Height);
  // The smaller zoom font gives a shorter line height and so more rows.
  QVERIFY(F.Editor.View.Geometry.nRows > Rows);
  // A left press leaves zoom and puts the caret on the pressed line.
  const int32_t Target = F.Editor.View.Geometry.nRows - 3;
  QTest::mouseClick(&F.View, Qt::LeftButton, {}, F.Cell(Target, 1));
  QVERIFY(!F.View.GetbZoomed());
  QCOMPARE(F.Editor.CurrentLine(), Target);
  QCOMPARE(F.View.LineHeight(), Height);
}

void EditorViewEditingTest::BoundKeysAreNotTakenByShortcuts() {
  QWidget Window;
  auto* Layout = new QVBoxLayout(&Window);
  TViewFixture F({"one", "two"});
  F.View.setParent(&Window);
  Layout->addWidget(&F.View);
  QAction Shortcut(&Window);
  Shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  Window.addAction(&Shortcut);
  QSignalSpy Triggered(&Shortcut, &QAction::triggered);
  Window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Window));
  Window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Window));
  F.View.setFocus();
  // Ctrl+Y is DeleteLine in the key map: the editor takes it, the window's shortcut does not.
  QTest::keyClick(Window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Triggered.count(), 0);
  // DeleteLine removed "one", which leaves "two" as the only line.
  QCOMPARE(F.Editor.Document.FnLines(), 1);
  QCOMPARE(F.Editor.Document.GetLineText(1), std::string("two"));
}

void EditorViewEditingTest::KeysReachTheOwnerAsSignals() {
  TViewFixture F(NumberedLines(5));
  QVERIFY(F.Show());
  ui::TEditorSignals& Signals = F.View.Signals();
  QSignalSpy Reports(&Signals, &ui::TEditorSignals::Report);
  QSignalSpy Tools(&Signals, &ui::TEditorSignals::ToolEvent);
  QSignalSpy Finds(&Signals, &ui::TEditorSignals::FindRequest);
  QSignalSpy Activity(&Signals, &ui::TEditorSignals::Activity);
  QSignalSpy KeyUps(&Signals, &ui::TEditorSignals::KeyUp);
  // The modifier keys go through the key map too: Shift is key $10, Down $28.
  QTest::keyClick(&F.View, Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(Reports.count(), 2);
  // Argument 0 of Report is the editor and argument 1 is the report text, so Shift and then Down
  // give two reports.
  QCOMPARE(Reports.at(0).at(1).toString(), QString("  10 1"));
  QCOMPARE(Reports.at(1).at(1).toString(), QString("  28 1"));
  QCOMPARE(Reports.at(1).at(0).value<TPNXEditor*>(), &F.Editor);
  QTest::keyClick(&F.View, Qt::Key_Left, Qt::ControlModifier);  // ToolEvent48
  QTest::keyClick(&F.View, Qt::Key_F5, Qt::AltModifier);         // ToolEvent5
  QCOMPARE(Tools.count(), 2);
  QCOMPARE(Tools.at(0).at(1).toInt(), 48);
  QCOMPARE(Tools.at(1).at(1).toInt(), 5);
  QTest::keyClick(&F.View, Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(Finds.count(), 1);
  QTest::keyClick(&F.View, Qt::Key_Q);
  // The counts are lower bounds because the number of these signals a single key sends is not
  // fixed.
  QVERIFY(Activity.count() >= 1);
  QVERIFY(KeyUps.count() >= 1);
  // The owner's key handler may take a key before the key map sees it.
  F.View.Host().OnKeyDown = [](TPNXEditor&, int32_t Key, TShiftState) { return Key == 40; };
  const int32_t Line = F.Editor.CurrentLine();
  QTest::keyClick(&F.View, Qt::Key_Down);
  QCOMPARE(F.Editor.CurrentLine(), Line);
}

}  // namespace quor::test

// QTEST_MAIN creates the application and runs every slot in order. The .moc include supplies the
// meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(quor::test::EditorViewEditingTest)
#include "editor_view_editing_test.moc"
