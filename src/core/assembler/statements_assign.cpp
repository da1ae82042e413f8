// EQU (constants) and DEFL, "=" and ":=" (variables of any kind).
#include "assembler/assembler.h"

namespace quor {

TRec* TAssembler::TakeLineLabel() {
  TRec* Label = pLineLabel;
  pLineLabel = nullptr;
  // EQU and assignments require a line label; without one a syntax error is reported and the
  // caller stops.
  if (!Label) AddError(msgSyntaxError);
  return Label;
}

void TAssembler::EquStatement() {
  bDotSeen = false;
  TRec* Label = TakeLineLabel();
  if (!Label) return;
  TExpRes R;
  Get_Expr(R);
  if (R.Sort == erInteger) {
    // An integer EQU value is defined like a label; other kinds go through SetSymbolValueReported
    // with the flag true, while assignment passes false.
    DefineLabelReported(Label, R.Int);
  } else {
    SetSymbolValueReported(Label, R, true);
  }
}

void TAssembler::AssignStatement() {
  bDotSeen = false;
  TRec* Label = TakeLineLabel();
  if (!Label) return;
  TExpRes R;
  Get_Expr(R);
  SetSymbolValueReported(Label, R, false);
}

}  // namespace quor
