#pragma once
// TIntEval: the terminal's small integer evaluator with its own tokenizer. It reads the
// numbers, strings and punctuation of a typed command line: 64-bit integers that wrap, a
// default radix of 10 or 16 ("$" selects the other one), "%" binary numbers, character
// constants, and the operators = <> > < >= <=, + -, * /, AND OR XOR (tighter than *).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quor {

enum TEvalItem : uint8_t { eiNull, eiEOL, eiIdent, eiChar, eiInteger, eiString, eiUnknown, eiSpace };

enum TEvalError : int32_t {
  eeNone = 0,
  eeSyntax = 201,
  eeUnterminatedString = 203,
};

class TIntEval {
 public:
  static constexpr int32_t MaxSymbols = 5000;

  // A new text, read from its first position; the first item is looked at.
  void SetExpr(std::string_view Value);
  // The default radix (10 or 16); the current item is read again under it.
  void SetDefRadix(int32_t Value);
  // Moves to a 1-based position (to read part of the line again) and looks at the item there.
  void SetIndex(int32_t Value);
  int32_t Index() const { return FIndex; }
  // The position where the current item begins.
  int32_t ItemIndex() const { return FPreviousIndex; }

  // Makes sure the current item has been read; GetItem consumes it; NextItem reads the next.
  void LookItem();
  void GetItem();
  void NextItem();

  TEvalItem Item() const { return FItem; }
  const std::string& ItemText() const { return FITxt; }
  // The current item is the one-character (or paired) item Text.
  bool IsChar(std::string_view Text) const { return FItem == eiChar && FITxt == Text; }
  // The current item is the name Text, compared without regard to case.
  bool IsIdent(std::string_view Text) const;

  // One expression from the current item on; true when no error occurred. The value is kept
  // as the result and the item after the expression is looked at.
  bool Evaluate();
  int64_t Result() const { return FResult; }
  int32_t Error() const { return FError; }
  // The error of the current item itself (an unterminated string or character constant),
  // which becomes the evaluator's error when the item is consumed.
  int32_t ItemError() const { return FItemError; }

  // The text from the start of the current item to the end of the line.
  void GetRemainingStr(std::string& Text);
  // A description of the current item ("Integer {$10}", "Char {.}", ...).
  void ShowItem(std::string& Text) const;

  void SkipComma() { SkipPunctuation(",", true); }
  void SkipCommaIfPresent() { SkipPunctuation(",", false); }
  void SkipColon() { SkipPunctuation(":", true); }
  void SkipHash() { SkipPunctuation("#", true); }

  // Named values for expressions; names beyond MaxSymbols are ignored.
  void AddSymbol(std::string_view Name, int64_t Value);
  void ClearSymbols();

  bool bReportSpaces() const { return FReportSpacesF; }
  void SetReportSpaces(bool bReport) { FReportSpacesF = bReport; }

 private:
  char At(int32_t Position) const { return Position <= FLength ? FExpr[static_cast<size_t>(Position - 1)] : '\0'; }
  void SkipPunctuation(std::string_view Text, bool bRequired);
  // Tokenizer pieces (int_eval_items.cpp): each reads from FIndex and sets the item.
  void ReadRadixNumber(int32_t Radix, bool bPrefixed);
  void ReadNameOrHexNumber();
  void ReadBinaryNumber();
  void ReadQuoted(char Quote);
  void ReadPunctuation();
  // The grammar, lowest precedence first (int_eval.cpp).
  int64_t Comparison();
  int64_t Sum();
  int64_t Product();
  int64_t Logic();
  int64_t Unary();
  int64_t Primary();
  void Fail(int32_t Code) {
    if (FError == eeNone) FError = Code;
  }

  std::string FExpr;
  int32_t FIndex = 1;
  int32_t FPreviousIndex = 1;
  int32_t FLength = 0;
  TEvalItem FItem = eiNull;
  std::string FITxt;
  int64_t FIValue = 0;  // the value of an eiInteger item
  int32_t FItemError = eeNone;
  bool FSValid = false;
  int32_t FDefRadix = 10;
  bool FReportSpacesF = false;
  int32_t FError = eeNone;
  std::unordered_map<std::string, int64_t> FSymbols;  // by upper-case name
  int64_t FResult = 0;
  int32_t nNesting = 0;  // open parentheses and signs of the expression being read
};

}  // namespace quor
