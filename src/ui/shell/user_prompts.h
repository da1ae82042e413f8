#pragma once
// The questions and file choices the main window's controllers put to the user. The program
// asks through message boxes and the platform's dialogs; the tests put in answers of their own,
// so that no real modal dialog ever waits for a person.
#include <QFont>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace quor::ui {

enum class TSaveAnswer : uint8_t { saYes, saNo, saCancel };

class TUserPrompts {
 public:
  virtual ~TUserPrompts() = default;

  // A question with Yes, No and Cancel.
  virtual TSaveAnswer AskYesNoCancel(QWidget* Parent, const QString& Question) = 0;
  // A file to open or to save to; empty when the user cancelled.
  virtual QString OpenFileName(QWidget* Parent, const QString& Filter) = 0;
  virtual QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& Suggested) = 0;
  // A font, starting from Initial; nothing when the user cancelled.
  virtual std::optional<QFont> ChooseFont(QWidget* Parent, const QFont& Initial) = 0;
  virtual void Warn(QWidget* Parent, const QString& Text) = 0;
  // Runs one of the window's own dialogs modally; true when it was accepted.
  virtual bool RunDialog(QDialog& Dialog) = 0;
};

class TQtUserPrompts final : public TUserPrompts {
 public:
  TSaveAnswer AskYesNoCancel(QWidget* Parent, const QString& Question) override;
  QString OpenFileName(QWidget* Parent, const QString& Filter) override;
  QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& Suggested) override;
  std::optional<QFont> ChooseFont(QWidget* Parent, const QFont& Initial) override;
  void Warn(QWidget* Parent, const QString& Text) override;
  bool RunDialog(QDialog& Dialog) override;
};

}  // namespace quor::ui
