#include "editor/reformatter/text_tidy.h"

#include <array>
#include <vector>

#include "common/text.h"
#include "keywords/keyword_texts.h"

namespace quor {

namespace {

// How a keyword moves the layout: before its own line is formatted, and after it. Keywords
// are the assembler's tokens, so every spelling of a statement (ENDM and ENDMACRO for MEND,
// DUP and REPT for LOOP, ENDL and EDUP for LEND, ENDW for WEND) lays out as that statement.
struct TLayoutKeyword {
  TToken Token;
  bool bStructureColumn = false;    // the line's instruction column is 8
  bool bConditionalColumn = false;  // the line's instruction column follows the conditional level
  int ConditionalBefore = 0;        // change of the conditional level before the line
  int BlockAfter = 0;               // changes after the line
  int ConditionalAfter = 0;
};

constexpr std::array<TLayoutKeyword, 21> LayoutKeywords{{
    {tSTRUCT, true},
    {tSEND, true},
    {tIF, false, true, 0, 0, 1},
    {tELSE, false, true, -1, 0, 1},
    {tELIF, false, true, -1, 0, 1},
    {tELSEIF, false, true, -1, 0, 1},
    {tENDIF, false, true, -1, 0, 0},
    {tSWITCH, false, true, 0, 0, 1},
    {tCASE, false, true, 0, 0, 1},
    {tDEFAULT, false, true, 0, 0, 0},
    {tENDCASE, false, true, 0, 0, -1},
    {tENDSWITCH, false, true, 0, 0, -1},
    {tMACRO, false, false, 0, 1, 0},
    {tLOOP, false, false, 0, 1, 0},
    {tREPT, false, false, 0, 1, 0},
    {tREPEAT, false, false, 0, 1, 0},
    {tWHILE, false, false, 0, 1, 0},
    {tMEND, false, false, 0, -1, 0},
    {tLEND, false, false, 0, -1, 0},
    {tUNTIL, false, false, 0, -1, 0},
    {tWEND, false, false, 0, -1, 0},
}};

struct TLayoutSpelling {
  std::string_view Text;
  const TLayoutKeyword* Keyword;
};

// Every keyword text that stands for one of the layout keywords, built once.
const std::vector<TLayoutSpelling>& LayoutSpellings() {
  static const std::vector<TLayoutSpelling> Spellings = [] {
    std::vector<TLayoutSpelling> List;
    for (const TKeywordText& Text : CommonKeywords()) {
      for (const TLayoutKeyword& Keyword : LayoutKeywords) {
        if (Keyword.Token == Text.Token) List.push_back({Text.Text, &Keyword});
      }
    }
    return List;
  }();
  return Spellings;
}

const TLayoutKeyword* FindLayoutKeyword(std::string_view Word) {
  for (const TLayoutSpelling& Spelling : LayoutSpellings()) {
    if (CompareNoCaseAscii(Word, Spelling.Text) == 0) return Spelling.Keyword;
  }
  return nullptr;
}

// The line's keyword: the letters after what may be a label and the blanks after it.
std::string_view LineKeyword(std::string_view Text) {
  size_t i = 0;
  while (i < Text.size() && HasClass(Text[i], ccIdentifierPart)) ++i;
  while (i < Text.size() && Text[i] == ' ') ++i;
  const size_t Start = i;
  while (i < Text.size() && IsLetter(Text[i])) ++i;
  return Text.substr(Start, i - Start);
}

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// One line's character machine.
class TLineFormatter {
 public:
  TLineFormatter(int InstructionColumn, bool bUglify) : InstructionColumn(InstructionColumn), bUglify(bUglify) {}

  void Put(char Ch);
  std::string Finish();

 private:
  enum TState { sLineStart, sLeadingBlanks, sLabel, sAfterLabel, sOperand, sSkipBlanks, sCommentStart, sComment };

  void Emit(char Ch) { Output += Ch; }
  void PadTo(int Column) {
    if (static_cast<int>(Output.size()) < Column) Output.append(Column - Output.size(), ' ');
  }
  void Operand(char Ch);
  void StartComment() {
    Emit(';');
    State = sCommentStart;
  }

  const int InstructionColumn;
  const bool bUglify;
  std::string Output;
  TState State = sLineStart;
  int LeadingBlanks = 0;
  char OpenQuote = 0;
  bool bCodeSeen = false;
  bool bCommentSeen = false;
};

void TLineFormatter::Operand(char Ch) {
  if (OpenQuote) {
    if (Ch == OpenQuote) OpenQuote = 0;
    Emit(Ch);
  } else if (Ch == ' ') {
    Emit(' ');
    if (bUglify) PadTo(InstructionColumn + 8);
    State = sSkipBlanks;
    return;
  } else if (Ch == '\'' || Ch == '"') {
    OpenQuote = Ch;
    Emit(Ch);
  } else if (Ch == ';') {
    bCommentSeen = true;
    PadTo(TTextTidy::CommentColumn);
    StartComment();
    return;
  } else {
    Emit(Ch);
  }
  bCodeSeen = true;
  State = sOperand;
}

void TLineFormatter::Put(char Ch) {
  switch (State) {
    case sLineStart:
      if (Ch == ';') {
        StartComment();
      } else if (Ch == ' ') {
        ++LeadingBlanks;
        State = sLeadingBlanks;
      } else {
        Emit(Ch);
        State = sLabel;
      }
      return;
    case sLeadingBlanks:
      if (Ch == ' ') {
        ++LeadingBlanks;
      } else if (Ch == ';') {
        // A comment line: eight blanks are a deliberate indentation and stay.
        if (LeadingBlanks == 8) {
          Output.append(8, ' ');
        } else {
          Emit(' ');
          PadTo(InstructionColumn);
        }
        StartComment();
      } else {
        Emit(' ');
        PadTo(InstructionColumn);
        Operand(Ch);
      }
      return;
    case sLabel:
      if (Ch == ' ' || Ch == ':') {
        Emit(Ch);
        PadTo(InstructionColumn);
        State = sAfterLabel;
      } else {
        Emit(Ch);
      }
      return;
    case sAfterLabel:
      // A comment straight after a label is aligned like any other comment.
      if (Ch != ' ') Operand(Ch);
      return;
    case sOperand: Operand(Ch); return;
    case sSkipBlanks:
      if (Ch != ' ' && Ch != '\t') Operand(Ch);
      return;
    case sCommentStart:
      if (Ch != ' ') Emit(' ');
      Emit(Ch);
      State = sComment;
      return;
    case sComment: Emit(Ch); return;
  }
}

std::string TLineFormatter::Finish() {
  if (bCodeSeen && !bCommentSeen) {
    PadTo(TTextTidy::CommentColumn);
    Emit(';');
  }
  // Lines never end in blanks (a label alone followed by a blank would).
  Output.erase(Output.find_last_not_of(' ') + 1);
  return Output;
}

}  // namespace

std::string TTextTidy::TidyLine(std::string_view Text) {
  if (Contains(Text, "(*") || Contains(Text, "/*")) bInComment = true;
  if (Contains(Text, "*/") || Contains(Text, "*)")) bInComment = false;
  if (bInComment) return std::string(Text);

  const TLayoutKeyword* Keyword = FindLayoutKeyword(LineKeyword(Text));
  int InstructionColumn = 24 + 2 * BlockLevel;
  if (Keyword) {
    ConditionalLevel += Keyword->ConditionalBefore;
    if (Keyword->bStructureColumn) InstructionColumn = 8;
    if (Keyword->bConditionalColumn) InstructionColumn = 8 + 2 * ConditionalLevel;
  }
  TLineFormatter Formatter(InstructionColumn, bUglify);
  for (char Ch : Text) Formatter.Put(Ch);
  std::string Result = Formatter.Finish();
  if (Keyword) {
    BlockLevel += Keyword->BlockAfter;
    ConditionalLevel += Keyword->ConditionalAfter;
  }
  return Result;
}

void TidyLines(std::vector<std::string>& Lines, bool bUglify) {
  TTextTidy Tidy(bUglify);
  for (std::string& Line : Lines) Line = Tidy.TidyLine(Line);
}

}  // namespace quor
