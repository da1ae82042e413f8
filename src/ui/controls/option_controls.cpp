#include "controls/option_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "controls/qt_text.h"

namespace quor::ui {

namespace {

// A control and its caption side by side, the caption on the right as the source lays it out.
QHBoxLayout* CaptionedRow(QWidget& Owner, QWidget* Control, const std::string& Caption) {
  auto* Row = new QHBoxLayout(&Owner);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->addWidget(Control);
  if (!Caption.empty()) Row->addWidget(new QLabel(ToQString(Caption), &Owner));
  Row->addStretch(1);
  return Row;
}

}  // namespace

std::unique_ptr<TOptionControl> TOptionControl::Create(const TOptionControlRequest& Request, const QFont& Font) {
  std::unique_ptr<TOptionControl> Control;
  switch (Request.Kind) {
    case TOptionKind::okBool: Control = std::make_unique<TOptionCheckBox>(Request); break;
    case TOptionKind::okInt:
    case TOptionKind::okFloat: Control = std::make_unique<TOptionNumberBox>(Request); break;
    case TOptionKind::okList: Control = std::make_unique<TOptionListBox>(Request); break;
  }
  Control->setFont(Font);
  return Control;
}

TOptionControl::TOptionControl(const TOptionControlRequest& Request)
    : IdentityKey(Request.Key), ControlKind(Request.Kind), PlacedLeft(Request.Left), PlacedTop(Request.Top) {
  setObjectName(ToQString(Request.Key));
}

TOptionCheckBox::TOptionCheckBox(const TOptionControlRequest& Request)
    : TOptionControl(Request), Box(new QCheckBox(ToQString(Request.Caption), this)) {
  CaptionedRow(*this, Box, {});
  Box->setChecked(Request.Default != 0);
  connect(Box, &QCheckBox::toggled, this, &TOptionControl::Changed);
}

long double TOptionCheckBox::Value() const { return Box->isChecked() ? 1 : 0; }

void TOptionCheckBox::SetValue(long double Value) { Box->setChecked(Value != 0); }

TOptionNumberBox::TOptionNumberBox(const TOptionControlRequest& Request)
    : TOptionControl(Request), Box(new QDoubleSpinBox(this)) {
  CaptionedRow(*this, Box, Request.Caption);
  const bool bFloat = Request.Kind == TOptionKind::okFloat;
  Box->setDecimals(bFloat ? 10 : 0);
  // Wide enough for any value a source means; the box sizes itself by its range's text.
  const double Limit = bFloat ? 1e15 : 2147483647.0;
  Box->setRange(-Limit, Limit);
  Box->setGroupSeparatorShown(true);  // the ",0" display format
  Box->setMinimumWidth(100);
  Box->setValue(static_cast<double>(Request.Default));
  connect(Box, &QDoubleSpinBox::valueChanged, this, &TOptionControl::Changed);
}

long double TOptionNumberBox::Value() const { return Box->value(); }

void TOptionNumberBox::SetValue(long double Value) { Box->setValue(static_cast<double>(Value)); }

TOptionListBox::TOptionListBox(const TOptionControlRequest& Request)
    : TOptionControl(Request), Box(new QComboBox(this)) {
  CaptionedRow(*this, Box, Request.Caption);
  for (const std::string& Item : Request.Items) Box->addItem(ToQString(Item));
  Box->setCurrentIndex(Box->count() > 0 ? 0 : -1);
  connect(Box, &QComboBox::currentIndexChanged, this, &TOptionControl::Changed);
}

long double TOptionListBox::Value() const { return std::max(Box->currentIndex(), 0); }

void TOptionListBox::SetValue(long double Value) { Box->setCurrentIndex(static_cast<int>(std::lround(Value))); }

}  // namespace quor::ui
