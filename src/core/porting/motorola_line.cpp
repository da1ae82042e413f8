/*
 * Splits a Motorola line into spans in two steps. SplitLabelAndOperation finds the line's shape,
 * the column-1 label and the operation word. SplitOperand, called once the caller knows which
 * operation it has, finds the operand and the comment after it. All results are spans into the
 * caller's text, and OperandFieldEnd lets blanks inside quotes and character constants stay part
 * of a field.
 */
#include "porting/motorola_line.h"

#include "porting/character_constants.h"

namespace quor::porting {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipBlanks(std::string_view Text, size_t Pos) {
  while (Pos < Text.size() && IsBlank(Text[Pos])) ++Pos;
  return Pos;
}

size_t WordEnd(std::string_view Text, size_t Pos) {
  while (Pos < Text.size() && !IsBlank(Text[Pos])) ++Pos;
  return Pos;
}

void SetComment(std::string_view Text, size_t Pos, TMotorolaLine& Line) {
  Pos = SkipBlanks(Text, Pos);
  if (Pos < Text.size()) Line.Comment = TSpan{Pos, Text.size()};
}

}  // namespace

TMotorolaLine SplitLabelAndOperation(std::string_view Text) {
  TMotorolaLine Line;
  const size_t First = SkipBlanks(Text, 0);
  if (First >= Text.size()) return Line;
  // The test is made on the first non-blank character, so an indented "*" or ";" line is a comment
  // line too.
  if (Text[First] == ';' || Text[First] == '*') {
    Line.Shape = TLineShape::Comment;
    Line.Comment = TSpan{First, Text.size()};
    return Line;
  }
  Line.Shape = TLineShape::Statement;
  size_t Pos = 0;
  // Only text in column 1 is a label. The word goes on after a colon, so "LOOP:LDA" gives label
  // LOOP, a colon, and operation LDA.
  if (First == 0) {
    Pos = WordEnd(Text, 0);
    // A colon ends a label, and a comment may follow it without a blank.
    size_t End = Pos;
    const size_t Colon = Text.substr(0, Pos).find(':');
    if (Colon != std::string_view::npos) {
      End = Colon;
      Line.bLabelColon = true;
      Pos = Colon + 1;
    }
    Line.Label = TSpan{0, End};
  }
  Pos = SkipBlanks(Text, Pos);
  if (Pos >= Text.size()) return Line;
  if (Text[Pos] == ';' || Text[Pos] == '*') {
    Line.Comment = TSpan{Pos, Text.size()};
    return Line;
  }
  Line.Operation = TSpan{Pos, WordEnd(Text, Pos)};
  return Line;
}

size_t OperandFieldEnd(std::string_view Text, size_t Pos) {
  while (Pos < Text.size() && !IsBlank(Text[Pos])) {
    if (Text[Pos] == '\'') {
      // A character constant may hold a blank, so its whole length, as ReadCharConstant measures
      // it, is skipped.
      Pos += ReadCharConstant(Text, Pos).Length;
    } else if (Text[Pos] == '"') {
      const size_t Close = Text.find('"', Pos + 1);
      // An unclosed double quote runs to the end of the line.
      Pos = Close == std::string_view::npos ? Text.size() : Close + 1;
    } else {
      ++Pos;
    }
  }
  return Pos;
}

void SplitOperand(std::string_view Text, TOperandShape Shape, TMotorolaLine& Line) {
  const size_t After = Line.Operation.End;
  if (Shape == TOperandShape::None) {
    SetComment(Text, After, Line);
    return;
  }
  const size_t Start = SkipBlanks(Text, After);
  if (Start >= Text.size()) return;
  size_t End = Start;
  if (Shape == TOperandShape::Delimited) {
    // The first character is the delimiter: "FCC /A B/,13 text" gives operand "/A B/,13" and
    // comment "text". A missing closing delimiter makes the rest of the line the operand.
    const size_t Close = Text.find(Text[Start], Start + 1);
    End = OperandFieldEnd(Text, Close == std::string_view::npos ? Text.size() : Close + 1);
  } else {
    End = OperandFieldEnd(Text, Start);
  }
  Line.Operand = TSpan{Start, End};
  // Whatever follows the operand is comment text, whether or not it starts with ";".
  SetComment(Text, End, Line);
}

}  // namespace quor::porting
