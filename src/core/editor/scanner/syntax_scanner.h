#pragma once
// The syntax scanner: classifies a line's characters for colouring and computes the block-
// comment and fold depths after the line. In full mode it produces the colouring stream;
// in quick mode (loading, fold updates) only the depths and the marker.
//
// The colouring stream is a sequence of records, numbers little-endian:
//   1, word count                 that many blanks
//   2, byte N, N characters       an identifier
//   3, byte N, long value         N characters of an integer constant
//   4, byte N, 8-byte double      N characters of a floating constant
//   5, byte N, short string       N characters of a string constant (its parsed value)
//   6, word N                     N characters that failed to parse
//   7, word N                     N characters of comment
//   8, byte N, long token value   N characters of a token
//   any other byte                that character
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/document/char_classes.h"
#include "editor/scanner/line_scanner.h"
#include "editor/scanner/token_classifier.h"

namespace quor {

enum TScanRecord : uint8_t {
  srBlanks = 1,
  srIdentifier = 2,
  srInteger = 3,
  srFloat = 4,
  srString = 5,
  srError = 6,
  srComment = 7,
  srToken = 8,
};

struct TScanResult {
  int32_t ComLo = 0;  // block-comment depth after the line
  int32_t Nesto = 0;  // fold depth after the line
  uint8_t SMark = 0;  // a marker token outside comments: its number plus 1
  std::string Data;   // the colouring stream (full mode only)
};

TScanResult ScanLine(std::string_view Text, int32_t ComLi, int32_t Nesti, bool bQuick,
                     const TEditorCharClasses& Classes, const TTokenClassifier& Classifier);

// The document's scanner for a language: the editor's character classes and its owner's
// token classifier.
class TSyntaxLineScanner final : public TLineScanner {
 public:
  TSyntaxLineScanner(const TEditorCharClasses& Classes, const TTokenClassifier& Classifier)
      : Classes(Classes), Classifier(Classifier) {}

  void Compress(int32_t L, TLine& Line, TScanMode Mode) override;

 private:
  const TEditorCharClasses& Classes;
  const TTokenClassifier& Classifier;
};

}  // namespace quor
