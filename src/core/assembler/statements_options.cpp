// The option-control statements (OPTIONBOOL, OPTIONINT, OPTIONFLOAT, OPTIONLIST), OPTIONSIZE
// and SETRADIX.
#include "assembler/assembler.h"
#include "common/numeric.h"
#include "common/text.h"

namespace quor {

namespace {

// Both the panel height entered by OPTIONSIZE and the Top of a panel control with an explicit
// position are offset by this amount, so the two stay on the same scale.
constexpr int32_t PanelBaseHeight = 51;

// Gives the kind's word in a control key. The trailing return only covers a value outside the four
// enumerators.
const char* KindWord(TOptionKind Kind) {
  switch (Kind) {
    case TOptionKind::okBool: return "BOOLEAN";
    case TOptionKind::okInt: return "NUM";
    case TOptionKind::okFloat: return "FLOAT";
    case TOptionKind::okList: return "LIST";
  }
  return "";
}

// Any keyword other than the three named ones, OPTIONLIST included, yields a list control.
TOptionKind KindOf(TToken Keyword) {
  switch (Keyword) {
    case tOPTIONBOOL: return TOptionKind::okBool;
    case tOPTIONINT: return TOptionKind::okInt;
    case tOPTIONFLOAT: return TOptionKind::okFloat;
    default: return TOptionKind::okList;
  }
}

}  // namespace

// The operands are Left, Top and Caption, then a default, or for a list one or more item strings.
// Without a line label, no operand is parsed at all.
void TAssembler::OptionControlStatement(TToken Keyword) {
  TRec* Label = TakeLineLabel();
  if (!Label) return;
  TOptionControlRequest Request;
  Request.Kind = KindOf(Keyword);
  Request.Left = Get_IntExpr();
  if (!ExpectChar(",")) return;
  Request.Top = Get_IntExpr();
  if (!ExpectChar(",")) return;
  Request.Caption = Get_StrExpr();
  if (!ExpectChar(",")) return;
  switch (Request.Kind) {
    // A boolean default is reduced to 0 or 1, so a default of 5 behaves like 1.
    case TOptionKind::okBool: Request.Default = Get_IntExpr() != 0 ? 1 : 0; break;
    case TOptionKind::okInt: Request.Default = Get_IntExpr(); break;
    case TOptionKind::okFloat: Request.Default = Get_FltExpr(); break;
    case TOptionKind::okList:
      // Items are read while the next item is a comma; the comma is consumed only after LookItem
      // has shown it.
      for (;;) {
        Request.Items.push_back(Get_StrExpr());
        Lexer.LookItem();
        if (!Lexer.IsChar(",")) break;
        Lexer.GetItem();
      }
      break;
  }
  // An error recorded on this statement's line by any operand parser stops here, before any
  // control is looked up or created.
  if (LastErrorLine == StatStartLine) return;  // a missing or bad operand defines nothing

  TOptionControls& Controls = Hosts.Options;
  Request.bInPanel = Controls.InPanelMode();
  // The key joins the panel marker, label name, current panel height, position, kind word and
  // caption. Changing any of these, including the height set by OPTIONSIZE, makes a new key and so
  // a new control with its default.
  Request.Key = (Request.bInPanel ? "[UAP]" : "") + Label->Name +
                HexText(static_cast<uint32_t>(Controls.PanelHeight()), 8) +
                HexText(static_cast<uint32_t>(Request.Left), 8) +
                HexText(static_cast<uint32_t>(Request.Top), 8) + KindWord(Request.Kind) + Request.Caption;
  long double Value = 0;
  // The key uses the Left and Top as written, before the panel adjustments below, so the same
  // statement finds the same control again on later passes.
  if (!Controls.FindControl(Request.Key, Value)) {
    if (Request.bInPanel) {
      // In panel mode a control at 0,0 gets a fixed place: Left 1080, with Top 14 for a list and
      // 16 otherwise. Any other position only has its Top shifted by PanelBaseHeight.
      if (Request.Left == 0 && Request.Top == 0) {
        Request.Left = 1080;
        Request.Top = Request.Kind == TOptionKind::okList ? 14 : 16;
      } else {
        Request.Top += PanelBaseHeight;
      }
    }
    Controls.CreateControl(Request);
    // A newly created control yields its default; an existing one yields the value FindControl
    // returned.
    Value = Request.Default;
  }
  switch (Request.Kind) {
    case TOptionKind::okBool: DefineLabelReported(Label, Value != 0 ? 1 : 0); break;
    // The small offset is added before rounding, so 2.4999995 becomes 2.5000005 and rounds to 3.
    case TOptionKind::okInt: DefineLabelReported(Label, RoundToInt32(Value + 0.000001L)); break;
    case TOptionKind::okList: DefineLabelReported(Label, RoundToInt32(Value)); break;
    case TOptionKind::okFloat:
      // A float control's label is set through SetSymbolFloat, and its outcome is reported
      // directly.
      ReportSymbolOutcome(TSymbolTable::SetSymbolFloat(Label, static_cast<double>(Value), nPass));
      break;
  }
}

void TAssembler::OptionSizeStatement() {
  const int32_t Height = Get_IntExpr();
  // The stored height includes PanelBaseHeight; for example, OPTIONSIZE 100 enters panel mode with
  // 151.
  Hosts.Options.EnterPanelMode(Height + PanelBaseHeight);
}

void TAssembler::SetRadixStatement() {
  const int32_t Radix = Get_IntExpr();
  // A radix of 0 falls back to decimal; any other value is stored as given.
  Lexer.Radix = Radix == 0 ? 10 : Radix;
  Lexer.bRadixSet = true;
}

}  // namespace quor
