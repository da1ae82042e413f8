/*
 * Builds the Velka page and copies lines between the TVelka it views and its two memos. The
 * buttons only re-emit their clicks as the page's signals, while the two check boxes write their
 * state straight into the disassembler. TakeDefinition and ShowDefinition move the definition in
 * each direction, and ShowOutput refreshes the output memo. The modified state is the definition
 * document's own flag.
 */
#include "shell/velka_page.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include "controls/qt_text.h"

namespace quor::ui {

namespace {

// Both memos share these settings, and each gets an object name so it can be found by name.
QPlainTextEdit* NewVelkaMemo(const QString& Name) {
  auto* Memo = new QPlainTextEdit;
  Memo->setObjectName(Name);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return Memo;
}

// Lines are joined without a trailing line end, so N lines become N blocks; an empty vector gives
// an empty memo.
QString JoinLines(const std::vector<std::string>& Lines) {
  QStringList Joined;
  Joined.reserve(static_cast<qsizetype>(Lines.size()));
  for (const std::string& Line : Lines) Joined.push_back(ToQString(Line));
  return Joined.join(QLatin1Char('\n'));
}

}  // namespace

// The child widgets are created without parents; adding them to the layouts and the splitter
// reparents them to the page, which then owns them.
TVelkaPage::TVelkaPage(TVelka& Velka, QWidget* Parent)
    : QWidget(Parent),
      Disassembler(Velka),
      Defn(NewVelkaMemo(QStringLiteral("mDefn"))),
      Output(NewVelkaMemo(QStringLiteral("mOutput"))),
      Disassemble(new QPushButton(QStringLiteral("Disassemble"))),
      CopyToQuor(new QPushButton(QStringLiteral("CopyToQuor"))),
      CommentAddr(new QCheckBox(QStringLiteral("CommentAddr"))),
      PlantOffsets(new QCheckBox(QStringLiteral("PlantOffsets"))) {
  setObjectName(QStringLiteral("tsVelka"));
  Disassemble->setObjectName(QStringLiteral("btnDisassemble"));
  CopyToQuor->setObjectName(QStringLiteral("btnCopyToQuor"));
  CommentAddr->setObjectName(QStringLiteral("cbCommentAddr"));
  PlantOffsets->setObjectName(QStringLiteral("cbPlantOffsets"));
  connect(Disassemble, &QPushButton::clicked, this, &TVelkaPage::DisassembleClicked);
  connect(CopyToQuor, &QPushButton::clicked, this, &TVelkaPage::CopyToQuorClicked);
  // The toggles write the options directly into the disassembler, so the next run uses them
  // without reading the boxes.
  connect(CommentAddr, &QCheckBox::toggled, this, [this](bool bOn) { Disassembler.bCommentAddr = bOn; });
  connect(PlantOffsets, &QCheckBox::toggled, this, [this](bool bOn) { Disassembler.bPlantOffsets = bOn; });

  auto* Group = new QGroupBox(QStringLiteral("VELKA Z80 Disassembler"));
  Group->setObjectName(QStringLiteral("gbDisassembler"));
  auto* Controls = new QHBoxLayout(Group);
  Controls->addWidget(Disassemble);
  Controls->addWidget(CommentAddr);
  Controls->addWidget(PlantOffsets);
  Controls->addStretch(1);
  Controls->addWidget(CopyToQuor);

  auto* Split = new QSplitter(Qt::Horizontal);
  Split->setObjectName(QStringLiteral("VelkaSplitter"));
  Split->addWidget(Defn);
  Split->addWidget(Output);
  // A 2:3 stretch gives the output memo the larger share of any extra width.
  Split->setStretchFactor(0, 2);
  Split->setStretchFactor(1, 3);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(Group);
  Layout->addWidget(Split, 1);
}

void TVelkaPage::TakeDefinition() {
  Disassembler.Definition.clear();
  const QTextDocument& Document = *Defn->document();
  // One string per text block, converted to Latin-1, e.g. "a\nb\n" gives the blocks "a", "b" and
  // "" and ends up as two lines, while "a\n\n" keeps "a" and one empty line.
  for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
    Disassembler.Definition.push_back(ToLatin1(Block.text()));
  }
  // The memo's last block is empty when the text ends with a line end: no command there.
  if (!Disassembler.Definition.empty() && Disassembler.Definition.back().empty()) Disassembler.Definition.pop_back();
}

void TVelkaPage::ShowDefinition() {
  Defn->setPlainText(JoinLines(Disassembler.Definition));
  // Marked unmodified after the text is replaced, so a freshly loaded or cleared definition does
  // not count as a change in CheckSave.
  SetModified(false);
}

void TVelkaPage::ShowOutput() {
  // The caret's line and column are saved before setPlainText moves it to the start.
  const QTextCursor Caret = Output->textCursor();
  const int Line = Caret.blockNumber();
  const int Column = Caret.positionInBlock();
  Output->setPlainText(JoinLines(Disassembler.Output));
  QTextCursor Back(Output->document()->findBlockByNumber(std::min(Line, Output->document()->blockCount() - 1)));
  // A block's length includes its line separator, so length minus one is the line's end; e.g. a
  // column of 12 on "LDA" clamps to 3.
  Back.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::min(Column, Back.block().length() - 1));
  Output->setTextCursor(Back);
  Output->ensureCursorVisible();
}

// The document sets this flag on every edit and ShowDefinition clears it.
bool TVelkaPage::bModified() const { return Defn->document()->isModified(); }

void TVelkaPage::SetModified(bool bModified) { Defn->document()->setModified(bModified); }

}  // namespace quor::ui
