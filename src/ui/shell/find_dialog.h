#pragma once
// The find dialog of the source editors: the text with the earlier ones, case, whole words,
// visible lines, line starts, the origin and the scope. It only gathers the request; the editors
// controller gives it to every editor.
#include <QDialog>
#include <string>
#include <vector>

#include "editor/commands/find_request.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace quor::ui {

class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* Parent = nullptr);

  TFindRequest Request() const;
  // Shows a request (the text goes to the box, focused and selected).
  void SetRequest(const TFindRequest& Request);
  const std::vector<std::string>& History() const { return Texts; }

  QComboBox* TextBox() const { return FindText; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  QComboBox* FindText;
  QCheckBox* CaseSensitive;
  QCheckBox* WholeWords;
  QCheckBox* VisibleOnly;
  QCheckBox* LineStartOnly;
  QRadioButton* Origins[3];
  QRadioButton* Scopes[3];
  std::vector<std::string> Texts;  // earlier texts, newest first
};

}  // namespace quor::ui
