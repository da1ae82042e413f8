#pragma once
// The character classes of an editor: which characters make identifiers (word movement, word
// selection, whole-word search, variable tabs) and which start constants (the scanner).
#include <bitset>

namespace quor {

using TCharSet = std::bitset<256>;

struct TEditorCharClasses {
  TEditorCharClasses();

  bool IsIdentN(char c) const { return FIdentN.test(static_cast<unsigned char>(c)); }

  TCharSet FIdent1;  // may start an identifier: letters
  TCharSet FIdentN;  // may continue one: letters, digits and "_"
  TCharSet FHexPfx;  // hexadecimal prefixes: "$"
  TCharSet FStrPfx;  // string delimiters: the double quote
  char FBinPfx = '%';
  char FChrPfx = '\'';
  bool FbFormattedStrings = false;  // backslash escapes in strings
};

inline TEditorCharClasses::TEditorCharClasses() {
  for (int c = 0; c < 256; ++c) {
    const bool bLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool bDigit = c >= '0' && c <= '9';
    FIdent1.set(c, bLetter);
    FIdentN.set(c, bLetter || bDigit || c == '_');
  }
  FHexPfx.set('$');
  FStrPfx.set('"');
}

}  // namespace quor
