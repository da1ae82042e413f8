/*
 * Decides whether bytes are text by counting control bytes. The first NUL ends the scan with a no;
 * otherwise at most one control byte per hundred bytes is allowed. Offset marks the NUL, or else
 * the first control byte.
 */
#include "porting/text_check.h"

namespace quor::porting {

namespace {

// Bytes 0x80 and up are not control bytes.
bool IsControl(unsigned char c) {
  if (c >= 0x20 && c != 0x7F) return false;
  return c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A;
}

}  // namespace

TTextCheck CheckText(std::string_view Bytes) {
  TTextCheck Check;
  size_t nControls = 0;
  bool bFirstSeen = false;
  for (size_t i = 0; i < Bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(Bytes[i]);
    if (!IsControl(c)) continue;
    if (!bFirstSeen) {
      Check.Offset = i;
      bFirstSeen = true;
    }
    if (c == 0) {
      Check.Offset = i;
      Check.bText = false;
      return Check;
    }
    ++nControls;
  }
  // For example, 250 bytes with 2 control bytes is text (200 <= 250), and with 3 it is not (300 >
  // 250). Empty input is text.
  Check.bText = nControls * 100 <= Bytes.size();
  return Check;
}

}  // namespace quor::porting
