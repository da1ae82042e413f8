#pragma once
// The lexer's items and its saved reading positions.
#include <cstdint>
#include <string>
#include <vector>

#include "keywords/tokens.h"

namespace quor {

enum TItem : uint8_t {
  I_Null,     // no item: end of the input
  I_EOL,      // end of a line
  I_TokenN,   // a keyword; ITokVal holds its token
  I_Ident,    // a user identifier
  I_Char,     // one or two punctuation characters
  I_Integer,
  I_String,
  I_Float,
  I_Unknown,  // a malformed number
};

// A complete reading position. The text of the current line is not stored: it is always
// line `Line` of source `cSourceListPos`, so a position stays valid when the text it
// points into is shared or re-read.
struct TLexPos {
  // The reading point, and where it was before the current item.
  int32_t LPos = 1;            // 1-based index of the next character to read
  int32_t LEnd = 0;            // length of the current line
  int32_t Line = 0;            // lines of the current source already read
  int32_t cSourceListPos = 0;  // index of the current source
  int32_t LastLPos = 1;        // the position before the current item was read
  int32_t LastLEnd = 0;
  int32_t LastLine = 0;
  int32_t LastSource = 0;
  int32_t ILine = 0;           // Line when the current item started
  TItem Item = I_Null;
  std::string ITxt;
  int32_t INumVal = 0;
  TToken ITokVal = tNil;
  uint16_t ICharCode = 0;      // an I_Char item's one or two characters, first in the low byte
  uint32_t IHash = 0;          // an I_Ident or I_TokenN item's name hash
  bool SValid = false;         // the current item is an unconsumed look-ahead
  std::string ProcPrefix;      // prefix prepended to new labels
  int32_t pCurrSegment = 0;    // current segment
  int32_t pActiveMacro = 0;    // depth of the macro-call stack
  int32_t pParserParamStack = 0;  // depth of the parameter-substitution stack
};

constexpr uint16_t CharCode(char First, char Second = '\0') {
  return static_cast<uint16_t>(static_cast<unsigned char>(First) |
                               (static_cast<unsigned char>(Second) << 8));
}

// One parameter of a macro: for a definition only Name is used; for an active call Pos is
// where the actual argument starts and LexTerm* is just after the "," or ")" that ends it.
struct TMacroParam {
  std::string Name;
  TLexPos Pos;
  int32_t LexTermLine = 0;
  int32_t LexTermPos = 0;
  int32_t LexTermSrc = 0;
};

struct TMacroStackEntry {
  TLexPos ReturnPos;
  std::vector<TMacroParam> LocalParameterList;
  int32_t InvocationLine = 0;
  int32_t InvocationSrc = 0;
};

struct TParserParamPtr {
  TLexPos ReturnPos;
  int32_t LexTermLine = 0;
  int32_t LexTermPos = 0;
  int32_t LexTermSrc = 0;
};

}  // namespace quor
