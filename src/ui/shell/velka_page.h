#pragma once
// The Velka page ("Velka (disassembler)"): the definition memo and the output memo with a
// splitter between them, Disassemble, the CommentAddr and PlantOffsets options and
// CopyToQuor. The memos are views of the disassembler's definition and output lines.
#include <QWidget>

#include "disassembler/velka/velka.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace quor::ui {

class TVelkaPage : public QWidget {
  Q_OBJECT

 public:
  explicit TVelkaPage(TVelka& Velka, QWidget* Parent = nullptr);

  QPlainTextEdit& Definition() { return *Defn; }
  QPlainTextEdit& OutputMemo() { return *Output; }
  QPushButton& DisassembleButton() { return *Disassemble; }
  QPushButton& CopyButton() { return *CopyToQuor; }
  QCheckBox& CommentAddrBox() { return *CommentAddr; }
  QCheckBox& PlantOffsetsBox() { return *PlantOffsets; }

  // The definition memo's lines into Velka (before a run or a save).
  void TakeDefinition();
  // Velka's definition into the memo, which is then not modified (after New and Open).
  void ShowDefinition();
  // Velka's output into the memo, its caret kept where it was.
  void ShowOutput();
  bool bModified() const;
  void SetModified(bool bModified);

 signals:
  void DisassembleClicked();
  void CopyToQuorClicked();

 private:
  TVelka& Disassembler;
  QPlainTextEdit* Defn;
  QPlainTextEdit* Output;
  QPushButton* Disassemble;
  QPushButton* CopyToQuor;
  QCheckBox* CommentAddr;
  QCheckBox* PlantOffsets;
};

}  // namespace quor::ui
