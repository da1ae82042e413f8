// The hidden page a source opens by asking the one question that has an answer.
#include <QPlainTextEdit>

#include "shell/assembly/assembly_controller.h"

namespace quor::ui {

namespace {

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

void TAssemblyController::ShowHistoryPage() {
  if (!HistoryPage) {
    HistoryPage = new QPlainTextEdit;
    HistoryPage->setObjectName(QStringLiteral("HistoryPage"));
    HistoryPage->setReadOnly(true);
    HistoryPage->setPlainText(QString::fromLatin1(HistoryText));
    Context.Pages.Add(HistoryPage, QStringLiteral("Pascal source for Quor-ish"));
  }
  Context.Pages.Show(HistoryPage);
}

}  // namespace quor::ui
