/*
 * Parses the numbers of definition lines. Start skips blanks and toggles the sign for each minus.
 * Number then reads digits into a 64-bit accumulator, and Finish keeps the low 32 bits. Hex and
 * Decimal differ only in their radix, the radix after "%" and whether plus signs may follow.
 * Length builds on Hex.
 */
#include "disassembler/velka/number_readers.h"

#include "common/numeric.h"
#include "common/text.h"

namespace quor {

namespace {

// Digits accumulate in 64 bits (wrapping); the low 32 bits are the value.
int32_t Finish(uint64_t Digits, bool bNegative) {
  // Only the low 32 bits survive: hex 1FFFFFFFF reads as -1.
  const auto Value = static_cast<int32_t>(static_cast<uint32_t>(Digits));
  return bNegative ? WrapNeg(Value) : Value;
}

}  // namespace

bool TDefinitionReader::AtDigit(int Radix) const { return !AtEnd() && DigitValue(Peek()) < Radix; }

void TDefinitionReader::SkipBlanks() {
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++Position;
}

bool TDefinitionReader::Start(bool& bNegative) {
  SkipBlanks();
  if (AtEnd()) return false;
  bNegative = false;
  // Signs toggle, so "--5" reads as 5 and "---5" as -5.
  while (!AtEnd() && Peek() == '-') {
    bNegative = !bNegative;
    ++Position;
  }
  return true;
}

bool TDefinitionReader::Hex(int32_t& Value) { return Number(16, 10, false, Value); }

bool TDefinitionReader::Decimal(int32_t& Value) { return Number(10, 16, true, Value); }

bool TDefinitionReader::Number(int Radix, int PercentRadix, bool bPlusSigns, int32_t& Value) {
  const size_t Begin = Position;
  bool bNegative = false;
  if (!Start(bNegative)) return false;
  while (bPlusSigns && !AtEnd() && Peek() == '+') ++Position;
  // After "%" the other radix applies: for Hex, "%12" is decimal 12; for Decimal, "%1F" is 31.
  if (!AtEnd() && Peek() == '%') {
    ++Position;
    Radix = PercentRadix;
  }
  // Hexadecimal needs a digit; no decimal digits read as 0.
  if (Radix == 16 && !AtDigit(16)) {
    // The position goes back to where Number began, blanks and signs included, so a failed read
    // consumes nothing.
    Position = Begin;
    return false;
  }
  uint64_t Digits = 0;
  while (AtDigit(Radix)) {
    Digits = Digits * static_cast<uint64_t>(Radix) + static_cast<uint64_t>(DigitValue(Line[Position++]));
  }
  Value = Finish(Digits, bNegative);
  return true;
}

bool TDefinitionReader::Length(int32_t Current, int32_t& Value) {
  const size_t Begin = Position;
  SkipBlanks();
  if (AtEnd()) return false;
  // "." takes Current unchanged, for example to name the current address.
  if (Peek() == '.') {
    ++Position;
    Value = Current;
    return true;
  }
  // The length runs from Current up to the end address: with Current $1000, "@1010" gives $10.
  if (Peek() == '@') {
    ++Position;
    int32_t End = 0;
    if (!Hex(End)) {
      // A malformed "@" number leaves the reader where Length started.
      Position = Begin;
      return false;
    }
    Value = WrapSub(End, Current);
    return true;
  }
  if (Hex(Value)) return true;
  // Nothing was consumed, so the caller can report the whole rest of the line as invalid.
  Position = Begin;
  return false;
}

}  // namespace quor
