#pragma once
// The three number readers of definition lines. Each starts at the reader's position,
// skips blanks, and on success leaves the position after the last character it used, so
// that the rest of the line (a name, a comment) follows the number unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quor {

class TDefinitionReader {
 public:
  // Reading starts after the command letter.
  explicit TDefinitionReader(std::string_view Line, size_t Position = 1) : Line(Line), Position(Position) {}

  // Any number of "-" (each one negates), then "%" and decimal digits (none: 0) or one or
  // more hexadecimal digits.
  bool Hex(int32_t& Value);
  // Any number of "-" (each one negates) and then of "+", then "%" and one or more
  // hexadecimal digits, or decimal digits (none: 0).
  bool Decimal(int32_t& Value);
  // "@" and a hex number: the length that ends there, counted from Current; "." is Current
  // itself; anything else a hex number.
  bool Length(int32_t Current, int32_t& Value);

  void SkipBlanks();
  // The text after the last character a reader used.
  std::string_view Rest() const { return Line.substr(Position); }

 private:
  bool AtEnd() const { return Position >= Line.size(); }
  char Peek() const { return Line[Position]; }
  // Blanks, then the "-" signs; false at the end of the line.
  bool Start(bool& bNegative);
  bool AtDigit(int Radix) const;
  // Hex and Decimal: the signs, "+" signs too with bPlusSigns, then digits of Radix, or of
  // PercentRadix after a "%".
  bool Number(int Radix, int PercentRadix, bool bPlusSigns, int32_t& Value);

  std::string_view Line;
  size_t Position;
};

}  // namespace quor
