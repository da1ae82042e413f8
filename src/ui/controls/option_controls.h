#pragma once
// The option controls a source builds with OPTIONBOOL, OPTIONINT, OPTIONFLOAT and OPTIONLIST:
// a check box, a number box with its caption, or a drop-down list with its caption. Each
// remembers the identity key the assembler finds it by and gives its current value.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "assembler/assembly_host.h"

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
  long double Value() const { return Getter(); }
  // What a user does between assemblies.
  void SetValue(long double Value) { Setter(Value); }

  bool bReferenced = true;

 signals:
  void Changed();

 private:
  explicit TOptionControl(const TOptionControlRequest& Request);
  void BuildCheckBox(const TOptionControlRequest& Request);
  void BuildNumberBox(const TOptionControlRequest& Request);
  void BuildListBox(const TOptionControlRequest& Request);

  std::string IdentityKey;
  TOptionKind ControlKind;
  int32_t PlacedLeft;
  int32_t PlacedTop;
  std::function<long double()> Getter;
  std::function<void(long double)> Setter;
};

}  // namespace quor::ui
