// The editor services of the main window across sources: a search that goes on into the next
// source or stays in the current one, the find dialog's list, a walk over errors with the
// wheel, Go to Definition, and the copy for web posts.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>

#include "editor_view_fixture.h"
#include "shell/find_dialog.h"
#include "shell/source_tabs.h"
#include "shell_fixture.h"

namespace quor::test {

namespace {

// The dialog as a user fills it: the text typed into the box, a scope picked.
std::function<bool(QDialog&)> TypeIntoFind(const QString& Text, const QString& Scope) {
  return [Text, Scope](QDialog& Dialog) {
    auto& Find = static_cast<ui::TFindDialog&>(Dialog);
    Find.TextBox()->setCurrentText(Text);
    for (QRadioButton* Button : Find.findChildren<QRadioButton*>()) {
      if (Button->text() == Scope) Button->setChecked(true);
    }
    return true;
  };
}

}  // namespace

class MainWindowFindTest : public QObject {
  Q_OBJECT

 private slots:
  void FindGoesOnIntoTheNextSource();
  void CurrentFileScopeStaysInTheSource();
  void TheWheelWalksErrorsAcrossSources();
  void GotoDefinitionOpensTheDefiningLine();
  void CopyForWebPostKeepsTheLayout();
  void FindOnTheSymbolsPageSearchesItsMemo();

 private:
  // main.asm includes second.asm; both are open in tabs after an assembly.
  static void OpenTwoSources(TShellFixture& F, const std::vector<std::string>& Main,
                             const std::vector<std::string>& Second);
};

void MainWindowFindTest::OpenTwoSources(TShellFixture& F, const std::vector<std::string>& Main,
                                        const std::vector<std::string>& Second) {
  F.Write("second.asm", Second);
  F.Open(F.Write("main.asm", Main));
  QVERIFY(F.Show());
  F.ClickAssemble();
  QCOMPARE(F.Window->Editors().Sources().count(), 2);
  F.Window->Editors().Sources().ShowSlot(0);
  F.View(0).setFocus();
}

void MainWindowFindTest::FindGoesOnIntoTheNextSource() {
  TShellFixture F;
  OpenTwoSources(F, {" INCLUDE \"second.asm\"", "; no match in here"}, {"; first", "target_word EQU 1"});
  F.Prompts.OnDialog = TypeIntoFind(QStringLiteral("target_word"), QStringLiteral("Open Files"));
  // Ctrl+F in the editor opens the dialog through the key map.
  QTest::keyClick(&F.View(0), Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(F.Window->Editors().Sources().currentIndex(), 1);
  QCOMPARE(F.Editor(1).CurrentLine(), 2);
  QVERIFY(F.Editor(1).View.HasSelection());
  QVERIFY(F.View(1).hasFocus());
  // Every editor took the request, so the search goes on from either.
  QCOMPARE(F.Editor(0).Finder.FindStg, std::string("target_word"));
  // The text is remembered once.
  F.Window->Editors().FindInSources();
  QCOMPARE(F.Window->Editors().FindDialog().History(), std::vector<std::string>{"target_word"});
  QCOMPARE(F.Window->Editors().FindDialog().TextBox()->count(), 1);
}

void MainWindowFindTest::CurrentFileScopeStaysInTheSource() {
  TShellFixture F;
  OpenTwoSources(F, {" INCLUDE \"second.asm\"", "; no match in here"}, {"target_word EQU 1"});
  F.Prompts.OnDialog = TypeIntoFind(QStringLiteral("target_word"), QStringLiteral("Current File"));
  F.Window->Editors().FindInSources();
  QCOMPARE(F.Window->Editors().Sources().currentIndex(), 0);
  QVERIFY(!F.Editor(1).View.HasSelection());
  QCOMPARE(F.Editor(1).CurrentLine(), 1);
  QCOMPARE(F.Editor(1).CaretColumn(), 1);
}

void MainWindowFindTest::TheWheelWalksErrorsAcrossSources() {
  TShellFixture F;
  OpenTwoSources(F, {" INCLUDE \"second.asm\"", " LDA #", " NOP"}, {" NOP", " NOP", " LDB #"});
  QVERIFY(!F.Editor(0).Document.GetErrorStr(2).empty());
  QVERIFY(!F.Editor(1).Document.GetErrorStr(3).empty());
  F.Editor(0).View.SetCaret(2, 1);
  const QPoint ErrorField = MarginFieldPoint(F.View(0), vfError, 2);
  QVERIFY(ErrorField.x() >= 0);
  SendWheel(F.View(0), ErrorField, -120, Qt::ControlModifier);
  QCOMPARE(F.Window->Editors().Sources().currentIndex(), 1);
  QCOMPARE(F.Editor(1).CurrentLine(), 3);
}

void MainWindowFindTest::GotoDefinitionOpensTheDefiningLine() {
  TShellFixture F;
  OpenTwoSources(F, {" INCLUDE \"second.asm\"", " ORG $10", " LDA #far_label"}, {" NOP", "far_label EQU 9"});
  // The mouse rests on the symbol: the overlay shows it and Go to Definition appears.
  QCursor::setPos(F.View(0).mapToGlobal(F.View(0).CharToScreen(3, 10) + QPoint(2, 4)));
  QTRY_VERIFY(F.View(0).Appearance().OverlayText == "far_label = $00000009");
  QAction* Goto = F.Window->Action(QStringLiteral("mnuGotoSymbol"));
  QVERIFY(Goto->isVisible());
  Goto->trigger();
  QCOMPARE(F.Window->Editors().Sources().currentIndex(), 1);
  QCOMPARE(F.Editor(1).CurrentLine(), 2);
}

void MainWindowFindTest::CopyForWebPostKeepsTheLayout() {
  TShellFixture F;
  F.Open(F.Write("post.asm", {"start lda #1", "   rts"}));
  QVERIFY(F.Show());
  F.Editor(0).Selection.SelectAll();
  F.Window->Editors().CopyForWebPost();
  const QChar Zero(0x200B);
  QString Expected = QStringLiteral("start lda #1\n   rts\n");
  Expected.replace(QLatin1Char(' '), QStringLiteral(" ") + Zero);
  QCOMPARE(QApplication::clipboard()->text(), Expected);
}

void MainWindowFindTest::FindOnTheSymbolsPageSearchesItsMemo() {
  TShellFixture F;
  ui::TMainWindow& Window = F.Open(F.Write("syms.asm", {"alpha EQU 1", "beta EQU 2"}));
  QVERIFY(F.Show());
  F.ClickAssemble();
  Window.PageRow().setCurrentWidget(&Window.Assembly().SymbolsMemo());
  F.Prompts.OnDialog = TypeIntoFind(QStringLiteral("beta"), QStringLiteral("Open Files"));
  Window.Action(QStringLiteral("actFind"))->trigger();
  QCOMPARE(Window.Assembly().SymbolsMemo().textCursor().selectedText().toLower(), QStringLiteral("beta"));
  Window.Action(QStringLiteral("actFindNext"))->trigger();
  QCOMPARE(F.Prompts.Warnings.back(), QStringLiteral("There are no further occurences of \"beta\" in Memo1."));
  F.Prompts.OnDialog = TypeIntoFind(QStringLiteral("gamma"), QStringLiteral("Open Files"));
  Window.Action(QStringLiteral("actFind"))->trigger();
  QCOMPARE(F.Prompts.Warnings.back(), QStringLiteral("Could not find \"gamma\" in Memo1."));
}

}  // namespace quor::test

QTEST_MAIN(quor::test::MainWindowFindTest)
#include "main_window_find_test.moc"
