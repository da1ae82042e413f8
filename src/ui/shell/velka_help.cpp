/*
 * Builds the "Velka Syntax" window from a fixed list of help lines: a read-only, unwrapped,
 * fixed-font text view above an Exit button, in a tool window that stays on top of its parent.
 */
#include "shell/velka_help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace quor::ui {

namespace {

// Each entry becomes one line of the window, and an empty string becomes a blank line; the entries
// are read as Latin-1.
constexpr const char* HelpText[] = {
    "Velka turns bytes of the memory image back into source that Quor assembles again.",
    "Each line of the definition is one command; its first character selects it (case matters).",
    "Disassemble runs the definition twice: pass 1 collects names and references, pass 2 writes the output.",
    "",
    "Numbers are hexadecimal unless stated; a length may be written @addr (up to that address) or . (the",
    "current address). \"-\" negates, \"%\" starts a decimal number.",
    "",
    "  ; text          a comment: does nothing",
    "  ffilename       load a binary file into memory at the current address (pass 1)",
    "  o n             set the current address to n and write an org line",
    "  p n             direct page n: direct addresses are n x 256 + the operand",
    "  .name           a code label at the current address",
    "  l addr name     a code label at addr (also L)",
    "  d addr name     a data label with the value addr",
    "  r start end     the range of addresses that get L labels",
    "  i len           disassemble instructions for len bytes",
    "  b len           db lines of bytes, data labels used for known values",
    "  B len           db lines of hexadecimal bytes",
    "  a len           db lines with strings for printable runs",
    "  w len           dw lines of words, as labels",
    "  W len           dw lines of hexadecimal words",
    "  s len n         a ds line of len bytes filled with n, noting bytes that differ",
    "  z len           a ds line of len zero bytes",
    "  g len           dg lines of graphics (bits as characters)",
    "  G w off on      bytes per dg line, the OFF and ON character codes",
    "  H n text        a header line before the item at n",
    "  C n text        a comment on the line of the item at n",
    "  ctext           write text as an output line",
    "  _               write an empty line",
    "  t d [clear]     select displacement table d (0-31), clearing it when asked",
    "  x d name        name offset d (-128..127) of register X in the table (y for Y)",
    "  Z               does nothing",
    "  [n ... ]        repeat the lines between [n and ] n times",
    "",
    "CommentAddr starts every comment with the item's address; PlantOffsets writes the displacement",
    "names as equates at the top. CopyToQuor puts the output into the first Quor source.",
};

}  // namespace

QWidget* NewVelkaHelpWindow(QWidget* Parent) {
  // A parent is required for the Tool flag to keep the window above the main window, and Qt
  // deletes the window together with its parent.
  auto* Window = new QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint);
  Window->setObjectName(QStringLiteral("VelkaHelp"));
  Window->setWindowTitle(QStringLiteral("Velka Syntax"));
  auto* Text = new QPlainTextEdit;
  Text->setReadOnly(true);
  // No wrapping keeps each command and its description on one line, so the command column stays
  // aligned.
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The system's fixed-width font makes the padded command names line up in columns.
  Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QString Lines;
  // Every line, the last one included, gets a line end, so the text ends with an empty line.
  for (const char* Line : HelpText) Lines += QString::fromLatin1(Line) + QLatin1Char('\n');
  Text->setPlainText(Lines);
  auto* Exit = new QPushButton(QStringLiteral("Exit"));
  Exit->setObjectName(QStringLiteral("btnExit"));
  // Exit only hides the window, so the caller can show the same window again later.
  QObject::connect(Exit, &QPushButton::clicked, Window, &QWidget::hide);
  auto* Layout = new QVBoxLayout(Window);
  // A stretch factor of 1 gives the text all the extra height, while the button keeps its size at
  // the right.
  Layout->addWidget(Text, 1);
  Layout->addWidget(Exit, 0, Qt::AlignRight);
  // A starting size in pixels, wide enough for the longest help lines without scrolling sideways.
  Window->resize(760, 620);
  return Window;
}

}  // namespace quor::ui
