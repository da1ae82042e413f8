/*
 * Builds the control a source asks for. Create runs the constructor, which lays out the row with
 * an optional caption and a stretch. It then calls one Build method, which puts the check box,
 * number box or drop-down at the front of that row. That method also sets the Getter and Setter
 * lambdas that Value and SetValue call, and forwards the widget's change signal as Changed.
 * Integer and float options share a double spin box, and only the float one trims trailing zeros.
 */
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

// A number box that shows a float with the decimals it needs only (the ",0.##########" form).
class TFloatBox final : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

 protected:
  // The value is formatted with all ten decimals and then trimmed: 2.5000000000 becomes 2.5, and
  // 3.0000000000 loses its point as well and shows 3. A text without a decimal point is left
  // alone, so the zeros of 100 stay.
  QString textFromValue(double Value) const override {
    QString Text = locale().toString(Value, 'f', decimals());
    if (Text.contains(locale().decimalPoint())) {
      while (Text.endsWith(QLatin1Char('0'))) Text.chop(1);
      if (Text.endsWith(locale().decimalPoint())) Text.chop(1);
    }
    return Text;
  }
};

}  // namespace

// The font is set on the row after its child is built, so the caption and the control both take
// it.
std::unique_ptr<TOptionControl> TOptionControl::Create(const TOptionControlRequest& Request, const QFont& Font) {
  std::unique_ptr<TOptionControl> Control(new TOptionControl(Request));
  switch (Request.Kind) {
    case TOptionKind::okBool:
      Control->BuildCheckBox(Request);
      break;
    case TOptionKind::okInt:
    case TOptionKind::okFloat:
      Control->BuildNumberBox(Request);
      break;
    case TOptionKind::okList:
      Control->BuildListBox(Request);
      break;
  }
  Control->setFont(Font);
  return Control;
}

TOptionControl::TOptionControl(const TOptionControlRequest& Request)
    : IdentityKey(Request.Key), ControlKind(Request.Kind), PlacedLeft(Request.Left), PlacedTop(Request.Top) {
  setObjectName(ToQString(Request.Key));
  // A control and its caption side by side, the caption on the right as the source lays it out.
  auto* Row = new QHBoxLayout(this);
  Row->setContentsMargins(0, 0, 0, 0);
  // A bool option gets no label because its caption is the check box's own text. The stretch keeps
  // the control and its caption packed to the left.
  if (Request.Kind != TOptionKind::okBool && !Request.Caption.empty()) {
    Row->addWidget(new QLabel(ToQString(Request.Caption), this));
  }
  Row->addStretch(1);
}

void TOptionControl::BuildCheckBox(const TOptionControlRequest& Request) {
  auto* Box = new QCheckBox(ToQString(Request.Caption), this);
  static_cast<QHBoxLayout*>(layout())->insertWidget(0, Box);
  Box->setChecked(Request.Default != 0);
  // Value gives 1 or 0, and SetValue treats any nonzero value as checked.
  Getter = [Box] { return Box->isChecked() ? 1.0L : 0.0L; };
  Setter = [Box](long double Value) { Box->setChecked(Value != 0); };
  connect(Box, &QCheckBox::toggled, this, &TOptionControl::Changed);
}

void TOptionControl::BuildNumberBox(const TOptionControlRequest& Request) {
  const bool bFloat = Request.Kind == TOptionKind::okFloat;
  auto* Box = bFloat ? new TFloatBox(this) : new QDoubleSpinBox(this);
  static_cast<QHBoxLayout*>(layout())->insertWidget(0, Box);
  Box->setDecimals(bFloat ? 10 : 0);
  // Wide enough for any value a source means; the box sizes itself by its range's text.
  const double Limit = bFloat ? 1e15 : 2147483647.0;
  Box->setRange(-Limit, Limit);
  Box->setGroupSeparatorShown(true);  // the ",0" display format
  Box->setMinimumWidth(100);
  // The default is set after the range so that it is not clamped to the spin box's initial range
  // of 0 to 99.99.
  Box->setValue(static_cast<double>(Request.Default));
  Getter = [Box] { return static_cast<long double>(Box->value()); };
  Setter = [Box](long double Value) { Box->setValue(static_cast<double>(Value)); };
  connect(Box, &QDoubleSpinBox::valueChanged, this, &TOptionControl::Changed);
}

void TOptionControl::BuildListBox(const TOptionControlRequest& Request) {
  auto* Box = new QComboBox(this);
  static_cast<QHBoxLayout*>(layout())->insertWidget(0, Box);
  for (const std::string& Item : Request.Items) Box->addItem(ToQString(Item));
  Box->setCurrentIndex(Box->count() > 0 ? 0 : -1);
  // With no items the index is -1, so Value gives 0 rather than a negative index.
  Getter = [Box] { return static_cast<long double>(std::max(Box->currentIndex(), 0)); };
  // SetValue rounds to the nearest index, so 1.6 selects index 2.
  Setter = [Box](long double Value) { Box->setCurrentIndex(static_cast<int>(std::lround(Value))); };
  connect(Box, &QComboBox::currentIndexChanged, this, &TOptionControl::Changed);
}

}  // namespace quor::ui
