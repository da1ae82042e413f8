#pragma once
// The character classes of an editor: which characters make identifiers (word movement, word
// selection, whole-word search, variable tabs) and which start constants (the scanner).
#include <bitset>
#include <cstdint>
#include <string_view>

#include "common/text.h"

namespace quor {

using TCharSet = std::bitset<256>;

struct TEditorCharClasses {
  TEditorCharClasses();

  bool IsIdentN(char c) const { return FIdentN.test(static_cast<unsigned char>(c)); }
  // Whether the character at the 1-based Column of Text continues an identifier; no column
  // outside the text does.
  bool IsIdentNAt(std::string_view Text, int32_t Column) const {
    return Column >= 1 && static_cast<size_t>(Column) <= Text.size() && IsIdentN(Text[Column - 1]);
  }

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
    const char Ch = static_cast<char>(c);
    FIdent1.set(c, IsLetter(Ch));
    FIdentN.set(c, IsLetter(Ch) || IsDigit(Ch) || Ch == '_');
  }
  FHexPfx.set('$');
  FStrPfx.set('"');
}

}  // namespace quor
