#pragma once
// A main window on the offscreen platform with its settings and support files in memory (or
// its settings in per-user files under a temporary folder), answers to its questions given
// by the test, and sources written to a temporary folder.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/qt_text.h"
#include "settings/settings_store.h"
#include "shell/main_window.h"

namespace quor::test {

// Answers the window's questions as the test says; records what was asked.
class TScriptedPrompts final : public ui::TUserPrompts {
 public:
  ui::TSaveAnswer AskYesNoCancel(QWidget*, const QString& Question) override {
    Questions.push_back(Question);
    if (Answers.empty()) return ui::TSaveAnswer::saCancel;
    const ui::TSaveAnswer Answer = Answers.front();
    Answers.pop_front();
    return Answer;
  }
  QString OpenFileName(QWidget*, const QString&) override { return OpenName; }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return SaveName; }
  std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return Font; }
  void Warn(QWidget*, const QString& Text) override { Warnings.push_back(Text); }
  bool RunDialog(QDialog& Dialog) override {
    if (!OnDialog || !OnDialog(Dialog)) return false;
    Dialog.accept();
    return true;
  }

  std::deque<ui::TSaveAnswer> Answers;
  std::vector<QString> Questions;
  std::vector<QString> Warnings;
  QString OpenName;
  QString SaveName;
  std::optional<QFont> Font;
  // Fills in a dialog and answers whether it is accepted.
  std::function<bool(QDialog&)> OnDialog;
};

class TShellFixture {
 public:
  TShellFixture() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path()); }

  // The window, opening FileArgument; its settings in Store (the memory store by default).
  ui::TMainWindow& Open(const std::string& FileArgument = {}, TSettingsStore* Store = nullptr) {
    Window = std::make_unique<ui::TMainWindow>(
        ui::TMainWindowServices{Store ? *Store : Settings, SupportFiles, Prompts}, FileArgument);
    return *Window;
  }
  // Shown and painted.
  bool Show() {
    Window->resize(1000, 700);
    Window->show();
    return QTest::qWaitForWindowExposed(Window.get());
  }

  std::string Write(const std::string& Name, const std::vector<std::string>& Lines) const {
    const std::string Path = (std::filesystem::path(Folder.path().toStdString()) / Name).string();
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    for (const std::string& Line : Lines) File << Line << "\r\n";
    return Path;
  }

  // The report's lines.
  std::vector<std::string> ReportLines() const {
    std::vector<std::string> Lines;
    const QTextDocument& Document = *Window->Assembly().Report().document();
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
      if (!Block.text().isEmpty()) Lines.push_back(ui::ToLatin1(Block.text()));
    }
    return Lines;
  }
  // The first report line that starts with Start; -1 when none.
  int ReportRow(const std::string& Start) const {
    const QTextDocument& Document = *Window->Assembly().Report().document();
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
      if (ui::ToLatin1(Block.text()).rfind(Start, 0) == 0) return Block.blockNumber();
    }
    return -1;
  }
  // Clicks column Column (0-based) of report row Row.
  void ClickReport(int Row, int Column) {
    ui::TReportMemo& Memo = Window->Assembly().Report();
    QTextCursor Cursor(Memo.document()->findBlockByNumber(Row));
    Cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, Column);
    const QRect At = Memo.cursorRect(Cursor);
    QTest::mouseClick(Memo.viewport(), Qt::LeftButton, {}, At.center() + QPoint(2, 0));
  }
  void ClickAssemble() { QTest::mouseClick(&Window->Assembly().AssembleButton(), Qt::LeftButton); }

  TPNXEditor& Editor(int cSlot) { return Window->Editors().Sources().Page(cSlot)->Editor(); }
  ui::TEditorView& View(int cSlot) { return Window->Editors().Sources().Page(cSlot)->View(); }

  QTemporaryDir Folder;
  TMemorySettingsStore Settings;
  TMemorySupportFiles SupportFiles;
  TScriptedPrompts Prompts;
  std::unique_ptr<ui::TMainWindow> Window;
};

}  // namespace quor::test
