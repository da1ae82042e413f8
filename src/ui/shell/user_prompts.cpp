/*
 * Implements the prompts with Qt's standard message boxes and file and font dialogs. Each one
 * blocks until the user answers. Each turns a cancel into the empty or absent result that the
 * interface promises.
 */
#include "shell/user_prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace quor::ui {

namespace {

const QString Title = QStringLiteral("Quor-ish");

}  // namespace

TSaveAnswer TQtUserPrompts::AskYesNoCancel(QWidget* Parent, const QString& Question) {
  // Yes is the default button, so Enter answers Yes; any answer other than Yes or No, such as
  // closing the box, falls to the default branch and counts as Cancel.
  switch (QMessageBox::question(Parent, Title, Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return TSaveAnswer::saYes;
    case QMessageBox::No:
      return TSaveAnswer::saNo;
    default:
      return TSaveAnswer::saCancel;
  }
}

QString TQtUserPrompts::OpenFileName(QWidget* Parent, const QString& Filter) {
  // An empty directory lets the dialog start in its own default folder; the result is empty when
  // the user cancels.
  return QFileDialog::getOpenFileName(Parent, QStringLiteral("Open"), {}, Filter);
}

QString TQtUserPrompts::SaveFileName(QWidget* Parent, const QString& Filter, const QString& Suggested) {
  return QFileDialog::getSaveFileName(Parent, QStringLiteral("Save As"), Suggested, Filter);
}

std::optional<QFont> TQtUserPrompts::ChooseFont(QWidget* Parent, const QFont& Initial) {
  bool bAccepted = false;
  // Only monospaced fonts are offered, and bAccepted tells a chosen font apart from a cancelled
  // dialog, since getFont returns a font either way.
  const QFont Font = QFontDialog::getFont(&bAccepted, Initial, Parent, QStringLiteral("Set Editor Font"),
                                          QFontDialog::MonospacedFonts);
  if (!bAccepted) return std::nullopt;
  return Font;
}

void TQtUserPrompts::Warn(QWidget* Parent, const QString& Text) { QMessageBox::warning(Parent, Title, Text); }

// exec blocks until the dialog closes; only Accepted counts as true, so a rejected or closed
// dialog gives false.
bool TQtUserPrompts::RunDialog(QDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; }

}  // namespace quor::ui
