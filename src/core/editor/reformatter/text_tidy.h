#pragma once
// The source reformatter: rewrites lines into the house layout of assembler source. Labels
// stay at column 1, instructions move to a column that follows the nesting of block
// constructs, conditional and switch keywords are indented by their own nesting, and
// comments are aligned at column 57. TextTidy leaves one blank between an instruction and
// its operand; TextUglify puts the operand at a fixed distance from the instruction.
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class TTextTidy {
 public:
  static constexpr int CommentColumn = 56;  // the ";" lands in the column after it

  explicit TTextTidy(bool bUglify) : bUglify(bUglify) {}

  // Reformats one line, using and updating the nesting carried from the lines before it.
  std::string TidyLine(std::string_view Text);

 private:
  bool bUglify;
  int BlockLevel = 0;        // MACRO, LOOP, REPEAT and WHILE blocks
  int ConditionalLevel = 0;  // IF and SWITCH constructs
  bool bInComment = false;   // inside a block comment
};

// Reformats every line of a source with a fresh run.
void TidyLines(std::vector<std::string>& Lines, bool bUglify);

}  // namespace quor
