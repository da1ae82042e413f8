#pragma once
// The fields of one line of a Motorola source: label (column 1), operation, operand and
// comment, separated by blanks. A line whose first character is "*" or ";" is a comment.
#include <cstddef>
#include <string_view>

namespace quor::porting {

struct TSpan {
  size_t Start = 0;
  size_t End = 0;
  bool Empty() const { return End <= Start; }
  std::string_view Of(std::string_view Text) const { return Text.substr(Start, End - Start); }
};

enum class TLineShape : unsigned char { Blank, Comment, Statement };

// How the operand of an operation is read.
enum class TOperandShape : unsigned char {
  None,       // no operand: what follows is a comment
  Field,      // up to the first blank outside quotes and character constants
  Delimited,  // FCC: a string between two equal delimiters, then the field goes on
};

struct TMotorolaLine {
  TLineShape Shape = TLineShape::Blank;
  TSpan Label;  // without its colon
  bool bLabelColon = false;
  TSpan Operation;
  TSpan Operand;
  TSpan Comment;  // from the comment's first character to the end of the line
};

// The shape, label and operation; the operand and comment are left for SplitOperand, which
// needs to know the operation.
TMotorolaLine SplitLabelAndOperation(std::string_view Text);
void SplitOperand(std::string_view Text, TOperandShape Shape, TMotorolaLine& Line);

// The end of an operand field that starts at Pos.
size_t OperandFieldEnd(std::string_view Text, size_t Pos);

}  // namespace quor::porting
