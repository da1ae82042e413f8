/*
 * Builds the find dialog and moves a TFindRequest in and out of its widgets. The widgets are an
 * editable combo box for the text, four check boxes, and two groups of three radio buttons for
 * origin and scope. Request reads the widgets into a request and SetRequest writes one back; both
 * map radio index c to enum value c. accept adds the text to the Texts history and puts it at the
 * top of the combo box only when the history grew. showEvent focuses and selects the text so
 * typing replaces it.
 */
#include "shell/find_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/qt_text.h"

namespace quor::ui {

namespace {

// The buttons share one group box as parent, so Qt's auto-exclusive radio buttons allow at most
// one checked per group; Buttons[c] gets Captions[c], so the array index is the caption's
// position.
QGroupBox* RadioGroup(const QString& Title, const char* const (&Captions)[3], QRadioButton* (&Buttons)[3],
                      QWidget* Parent) {
  auto* Group = new QGroupBox(Title, Parent);
  auto* Layout = new QVBoxLayout(Group);
  for (int c = 0; c < 3; ++c) {
    Buttons[c] = new QRadioButton(QString::fromLatin1(Captions[c]), Group);
    Layout->addWidget(Buttons[c]);
  }
  return Group;
}

}  // namespace

TFindDialog::TFindDialog(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(QStringLiteral("Find Dialog"));
  FindText = new QComboBox(this);
  FindText->setEditable(true);
  // Enter in the box adds no item; the history grows only in accept.
  FindText->setInsertPolicy(QComboBox::NoInsert);
  FindText->lineEdit()->setMaxLength(static_cast<int>(MaxFindTextLength));
  FindText->setMinimumContentsLength(24);
  auto* TextLabel = new QLabel(QStringLiteral("Text to Find"), this);
  TextLabel->setBuddy(FindText);

  CaseSensitive = new QCheckBox(QStringLiteral("Case Sensitive"), this);
  WholeWords = new QCheckBox(QStringLiteral("Whole Words Only"), this);
  VisibleOnly = new QCheckBox(QStringLiteral("Visible Lines Only"), this);
  LineStartOnly = new QCheckBox(QStringLiteral("Find at Line Start Only"), this);

  // Request and SetRequest turn the index of each caption into TFindOrigin or TFindFileScope and
  // back, so these orders must follow those enums.
  static const char* const OriginCaptions[3] = {"Entire Scope", "From Cursor", "Selected Text"};
  static const char* const ScopeCaptions[3] = {"Project Files", "Open Files", "Current File"};
  QGroupBox* OriginGroup = RadioGroup(QStringLiteral("Origin"), OriginCaptions, Origins, this);
  QGroupBox* ScopeGroup = RadioGroup(QStringLiteral("Scope"), ScopeCaptions, Scopes, this);

  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* TextRow = new QHBoxLayout;
  TextRow->addWidget(TextLabel);
  TextRow->addWidget(FindText, 1);
  auto* Options = new QVBoxLayout;
  for (QCheckBox* Box : {CaseSensitive, WholeWords, VisibleOnly, LineStartOnly}) Options->addWidget(Box);
  auto* Groups = new QHBoxLayout;
  Groups->addLayout(Options);
  Groups->addWidget(OriginGroup);
  Groups->addWidget(ScopeGroup);
  auto* Hint = new QLabel(QStringLiteral("Once you have found something use ctrl-pageup/down to find the next"), this);
  Hint->setWordWrap(true);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(TextRow);
  Layout->addLayout(Groups);
  Layout->addWidget(Hint);
  Layout->addWidget(Buttons);

  // Starting from a default request checks one button in each group, so Request has an origin and
  // a scope to read from the start.
  SetRequest(TFindRequest{});
}

TFindRequest TFindDialog::Request() const {
  TFindRequest Request;
  Request.Text = ToLatin1(FindText->currentText());
  Request.bCaseSensitive = CaseSensitive->isChecked();
  Request.bWholeWords = WholeWords->isChecked();
  Request.bVisibleOnly = VisibleOnly->isChecked();
  Request.bLineStartOnly = LineStartOnly->isChecked();
  for (int c = 0; c < 3; ++c) {
    // If no button in a group is checked, the request keeps its default Origin or Scope.
    if (Origins[c]->isChecked()) Request.Origin = static_cast<TFindOrigin>(c);
    if (Scopes[c]->isChecked()) Request.Scope = static_cast<TFindFileScope>(c);
  }
  return Request;
}

void TFindDialog::SetRequest(const TFindRequest& Request) {
  FindText->setCurrentText(ToQString(Request.Text));
  CaseSensitive->setChecked(Request.bCaseSensitive);
  WholeWords->setChecked(Request.bWholeWords);
  VisibleOnly->setChecked(Request.bVisibleOnly);
  LineStartOnly->setChecked(Request.bLineStartOnly);
  // Origin and Scope index the three-element arrays directly, so their values must lie in 0..2.
  Origins[static_cast<int>(Request.Origin)]->setChecked(true);
  Scopes[static_cast<int>(Request.Scope)]->setChecked(true);
}

void TFindDialog::accept() {
  const std::string Text = ToLatin1(FindText->currentText());
  // The size comparison tells whether RememberFindText added an entry; only then does the combo
  // box gain an item at index 0, matching the newest-first order of Texts.
  const size_t Before = Texts.size();
  RememberFindText(Texts, Text);
  if (Texts.size() != Before) FindText->insertItem(0, ToQString(Text));
  // Shows the accepted text in the edit field again after the item insert.
  FindText->setCurrentText(ToQString(Text));
  QDialog::accept();
}

void TFindDialog::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FindText->setFocus();
  FindText->lineEdit()->selectAll();
}

}  // namespace quor::ui
