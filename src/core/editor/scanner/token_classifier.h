#pragma once
// How the line scanner learns what an identifier or a run of symbol characters is: the
// owner of an editor answers with a token value and the length it covers. The source
// editors answer from the keyword list and a small table of operators and comment marks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quor {

// Token values: bits 20-23 give the kind, bit 18 asks for comment colouring, bit 31 marks a
// keyword; for markers, bits 0-3 give the marker number.
enum TTokenKind : uint32_t {
  tkPlain = 0,
  tkLineComment = 1,
  tkCommentOpener = 2,
  tkCommentCloser = 3,
  tkFoldOpener = 4,
  tkFoldCloser = 5,
  tkMarker = 6,
};
inline constexpr uint32_t TokenKeyword = 0x80000000u;
inline constexpr uint32_t TokenCommentColour = 0x40000u;
constexpr TTokenKind TokenKindOf(uint32_t Value) { return static_cast<TTokenKind>(Value >> 20 & 0xF); }
constexpr uint32_t MakeToken(TTokenKind Kind, uint32_t Low = 0) { return Kind << 20 | Low; }

struct TTokenMatch {
  uint32_t Value = 0;
  int Length = 0;  // 0: not a token
};

class TTokenClassifier {
 public:
  // The identifier Text[Start, Start + Length) of a line.
  virtual TTokenMatch FindIdentifier(std::string_view Line, int Start, int Length) const = 0;
  // A symbol at the start of Rest (the rest of the line).
  virtual TTokenMatch FindSymbol(std::string_view Rest) const = 0;

 protected:
  ~TTokenClassifier() = default;
};

// The source editors' classifier: keywords from a list of one keyword per line (those after
// a line "[6309]" only while the 6309 is selected), each in upper and in lower case; and
// the operators and comment, block-comment and fold marks of assembler source.
class TSourceTokenClassifier final : public TTokenClassifier {
 public:
  void LoadKeywords(const std::vector<std::string>& Lines, bool bInclude6309);

  TTokenMatch FindIdentifier(std::string_view Line, int Start, int Length) const override;
  TTokenMatch FindSymbol(std::string_view Rest) const override;

 private:
  // Looked up by the line's own characters, without copying each identifier into a string.
  struct TKeywordHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const { return std::hash<std::string_view>{}(Text); }
  };
  std::unordered_set<std::string, TKeywordHash, std::equal_to<>> Keywords;
};

}  // namespace quor
