// The hidden page a source opens by asking the one question that has an answer.
#include <QPlainTextEdit>
#include <QTabWidget>

#include "shell/main_window.h"

namespace quor::ui {

namespace {

// Latin-1 text of the hidden page; fromLatin1 below reads it one byte per character.
constexpr const char* HistoryText =
    "{ Quor-ish began as a Pascal program: an assembler that grew an emulator, then a\n"
    "  disassembler, an editor and a serial link, one evening at a time. }\n"
    "\n"
    "program QuorIsh;\n"
    "begin\n"
    "  { The answer, as every 6809 programmer knows, fits in one byte. }\n"
    "  WriteLn('LDA #42');\n"
    "end.\n";

}  // namespace

void TMainWindow::ShowHistoryPage() {
  // The page is found by its object name, so a second request shows the tab made by the first
  // instead of adding another one.
  auto* Page = Pages->findChild<QPlainTextEdit*>(QStringLiteral("HistoryPage"));
  if (!Page) {
    Page = new QPlainTextEdit(Pages);
    Page->setObjectName(QStringLiteral("HistoryPage"));
    Page->setReadOnly(true);
    Page->setPlainText(QString::fromLatin1(HistoryText));
    Pages->addTab(Page, QStringLiteral("Pascal source for Quor-ish"));
  }
  // Reached on both paths, so a page just made and one already in the row both become the current
  // tab.
  Pages->setCurrentWidget(Page);
}

}  // namespace quor::ui
