// QUORPRINT, QUORPRINTHEX, QUORPRINTROMAN, QUORERROR and QUORERRORHEX.
#include "assembler/assembler.h"
#include "common/text.h"

namespace quor {

// Each comma-separated operand is appended to one line. Integers are written in decimal, 8-digit
// hex or Roman and floats in general form, each followed by a space; strings are added as they
// are. An operand of error kind ends the list.
void TAssembler::PrintStatement(TToken Keyword) {
  const bool bHex = Keyword == tQUORPRINTHEX || Keyword == tQUORERRORHEX;
  std::string Text;
  for (;;) {
    TSegmentEntry& Segment = CurrentSegment();
    // Each operand is evaluated with ItemPC set to the segment's current PC.
    Segment.ItemPC = Segment.PC;
    TExpRes R;
    Get_Expr(R);
    if (R.Sort == erInteger) {
      Text += bHex ? HexText(static_cast<uint32_t>(R.Int), 8)
                   : Keyword == tQUORPRINTROMAN ? RomanText(R.Int) : std::to_string(R.Int);
      Text += ' ';
    } else if (R.Sort == erString) {
      Text += R.Str;
    } else if (R.Sort == erFloat) {
      Text += FloatGeneralText(R.Float);
      Text += ' ';
    } else {
      break;
    }
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
  }
  // The error forms always add the text as a user message, even while printing is off; the print
  // forms output it only while bPrintOn is set.
  if (Keyword == tQUORERROR || Keyword == tQUORERRORHEX) {
    AddErrorText(msgUserText, Text, false);
  } else if (bPrintOn) {
    OutputLine(Text);
  }
}

}  // namespace quor
