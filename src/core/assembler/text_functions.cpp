/*
 * Turns text into Morse code, packs a pattern of characters into the bits of an integer, and maps
 * a page number to a fixed address. The three public functions share no state; only MorseText uses
 * the local MorseCode lookup.
 */
#include "assembler/text_functions.h"

#include <array>

#include "common/text.h"

namespace quor {

namespace {

// Letters of either case index Letters by their upper-case offset from 'A', and digits index
// Digits by their offset from '0'. Any character outside the listed set yields an empty view,
// which MorseText takes to mean there is no code.
std::string_view MorseCode(char c) {
  static constexpr std::array<std::string_view, 26> Letters{
      ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",  ".---", "-.-",  ".-..", "--",
      "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
  static constexpr std::array<std::string_view, 10> Digits{
      "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----."};
  if (IsLetter(c)) return Letters[UpperAscii(c) - 'A'];
  if (IsDigit(c)) return Digits[c - '0'];
  switch (c) {
    case '!': return "-.-.--";
    case '"': return ".-..-.";
    case '$': return "...-..-";
    case '&': return ".-...";
    case '\'': return ".----.";
    case '(': return "-.--.";
    case ')': return "-.--.-";
    case '+': return ".-.-.";
    case ',': return "--..--";
    case '-': return "-....-";
    case '.': return ".-.-.-";
    case '/': return "-..-.";
    case ':': return "---...";
    case ';': return "-.-.-.";
    case '=': return "-...-";
    case '?': return "..--..";
    case '@': return ".--.-.";
    case '_': return "..--.-";
    default: return {};
  }
}

}  // namespace

std::string MorseText(std::string_view Text) {
  std::string Result;
  for (char c : Text) {
    // This adds to the blank already left after the previous code, so words end up three blanks
    // apart: "E T" gives ".", then ".   ", then ".   - ".
    if (c == ' ') {
      Result += "  ";
      continue;
    }
    const std::string_view Code = MorseCode(c);
    // A character without a code adds nothing, not even its trailing blank.
    if (Code.empty()) continue;
    Result += Code;
    Result += ' ';
  }
  return Result;
}

std::optional<int32_t> BitmapValue(std::string_view Pattern, int32_t Colour, bool Inverted) {
  // Lengths 8, 16, ..., 64 pass; 0, 12 or 72 give nothing.
  if (Pattern.empty() || Pattern.size() > 64 || Pattern.size() % 8 != 0) return std::nullopt;
  // Bits that are never shifted out keep this start value. An inverted 8-character pattern
  // therefore returns with its upper 24 bits set: "1......." with Colour 1 gives 0xFFFFFF7F, and
  // 128 when not inverted.
  uint64_t Bits = Inverted ? ~uint64_t{0} : 0;
  for (char c : Pattern) {
    Bits <<= 1;
    const bool bWasSet = Inverted;  // the bit a character leaves alone
    const bool bAlnum = IsDigit(c) || IsLetter(c);
    if (!bAlnum && c != ' ' && c != '.') return std::nullopt;
    bool bSet = bWasSet;
    // A match with Colour is tested before H, L and Z, so a letter whose DigitValue equals Colour
    // follows the colour rule.
    if (bAlnum && DigitValue(c) == Colour) {
      bSet = !Inverted;
    } else if (UpperAscii(c) == 'H') {
      bSet = true;
    } else if (UpperAscii(c) == 'L' || UpperAscii(c) == 'Z') {
      bSet = false;
    }
    if (bSet) Bits |= 1;
  }
  // Only the low 32 bits survive. For a pattern longer than 32 characters, the first characters
  // are shifted out of the result.
  return static_cast<int32_t>(static_cast<uint32_t>(Bits));
}

int32_t PageAddress(int32_t Page) {
  static constexpr std::array<int32_t, 8> Pages{0xC000,  0x14000, 0x8000,  0x1C000,
                                                0x20000, 0x4000,  0x28000, 0x2C000};
  // Negative pages and pages of 8 or more give 0.
  return (Page >= 0 && Page < 8) ? Pages[Page] : 0;
}

}  // namespace quor
