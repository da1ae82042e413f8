#include "disassembler/velka/number_readers.h"

#include "common/numeric.h"
#include "common/text.h"

namespace quor {

namespace {

// Digits accumulate in 64 bits (wrapping); the low 32 bits are the value.
int32_t Finish(uint64_t Digits, bool bNegative) {
  const auto Value = static_cast<int32_t>(static_cast<uint32_t>(Digits));
  return bNegative ? WrapNeg(Value) : Value;
}

}  // namespace

void TDefinitionReader::SkipBlanks() {
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++Position;
}

bool TDefinitionReader::Start(bool& bNegative) {
  SkipBlanks();
  if (AtEnd()) return false;
  bNegative = false;
  while (!AtEnd() && Peek() == '-') {
    bNegative = !bNegative;
    ++Position;
  }
  return true;
}

bool TDefinitionReader::Hex(int32_t& Value) {
  const size_t Begin = Position;
  bool bNegative = false;
  if (!Start(bNegative)) return false;
  uint64_t Digits = 0;
  if (!AtEnd() && Peek() == '%') {
    ++Position;
    while (!AtEnd() && IsDigit(Peek())) Digits = Digits * 10 + static_cast<uint64_t>(Line[Position++] - '0');
  } else {
    if (AtEnd() || !IsHexDigit(Peek())) {
      Position = Begin;
      return false;
    }
    while (!AtEnd() && IsHexDigit(Peek())) Digits = Digits * 16 + static_cast<uint64_t>(DigitValue(Line[Position++]));
  }
  Value = Finish(Digits, bNegative);
  return true;
}

bool TDefinitionReader::Decimal(int32_t& Value) {
  const size_t Begin = Position;
  bool bNegative = false;
  if (!Start(bNegative)) return false;
  while (!AtEnd() && Peek() == '+') ++Position;
  uint64_t Digits = 0;
  if (!AtEnd() && Peek() == '%') {
    ++Position;
    if (AtEnd() || !IsHexDigit(Peek())) {
      Position = Begin;
      return false;
    }
    while (!AtEnd() && IsHexDigit(Peek())) Digits = Digits * 16 + static_cast<uint64_t>(DigitValue(Line[Position++]));
  } else {
    while (!AtEnd() && IsDigit(Peek())) Digits = Digits * 10 + static_cast<uint64_t>(Line[Position++] - '0');
  }
  Value = Finish(Digits, bNegative);
  return true;
}

bool TDefinitionReader::Length(int32_t Current, int32_t& Value) {
  const size_t Begin = Position;
  SkipBlanks();
  if (AtEnd()) return false;
  if (Peek() == '.') {
    ++Position;
    Value = Current;
    return true;
  }
  if (Peek() == '@') {
    ++Position;
    int32_t End = 0;
    if (!Hex(End)) {
      Position = Begin;
      return false;
    }
    Value = WrapSub(End, Current);
    return true;
  }
  if (Hex(Value)) return true;
  Position = Begin;
  return false;
}

}  // namespace quor
