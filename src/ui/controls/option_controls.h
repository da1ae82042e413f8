#pragma once
// The option controls a source builds with OPTIONBOOL, OPTIONINT, OPTIONFLOAT and OPTIONLIST:
// a check box, a number box with its caption, or a drop-down list with its caption. Each
// remembers the identity key the assembler finds it by and gives its current value.
#include <QWidget>
#include <memory>
#include <string>

#include "assembler/assembly_host.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace quor::ui {

class TOptionControl : public QWidget {
  Q_OBJECT

 public:
  // The right kind of control for a request, set to its default.
  static std::unique_ptr<TOptionControl> Create(const TOptionControlRequest& Request, const QFont& Font);

  const std::string& Key() const { return IdentityKey; }
  TOptionKind Kind() const { return ControlKind; }
  // Where the source placed it; the pages lay their controls out in this order.
  int32_t Left() const { return PlacedLeft; }
  int32_t Top() const { return PlacedTop; }
  // Check box 0 or 1, the number box's value, or the list's selected index.
  virtual long double Value() const = 0;
  // What a user does between assemblies.
  virtual void SetValue(long double Value) = 0;

  bool bReferenced = true;

 signals:
  void Changed();

 protected:
  explicit TOptionControl(const TOptionControlRequest& Request);

 private:
  std::string IdentityKey;
  TOptionKind ControlKind;
  int32_t PlacedLeft;
  int32_t PlacedTop;
};

class TOptionCheckBox final : public TOptionControl {
  Q_OBJECT

 public:
  explicit TOptionCheckBox(const TOptionControlRequest& Request);
  long double Value() const override;
  void SetValue(long double Value) override;

 private:
  QCheckBox* Box;
};

class TOptionNumberBox final : public TOptionControl {
  Q_OBJECT

 public:
  explicit TOptionNumberBox(const TOptionControlRequest& Request);
  long double Value() const override;
  void SetValue(long double Value) override;

 private:
  QDoubleSpinBox* Box;
};

class TOptionListBox final : public TOptionControl {
  Q_OBJECT

 public:
  explicit TOptionListBox(const TOptionControlRequest& Request);
  long double Value() const override;
  void SetValue(long double Value) override;

 private:
  QComboBox* Box;
};

}  // namespace quor::ui
