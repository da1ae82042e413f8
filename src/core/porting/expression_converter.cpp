/*
 * Converts one operand expression from a Motorola-style source into Quor's syntax.
 * TExpressionParser builds a tree by precedence climbing, rewriting leaves (location counter,
 * octal, leading zeros, character constants, renamed labels) and recording each change, and
 * TEmitter prints the tree, adding parentheses wherever Quor's operator levels would regroup it.
 * ConvertExpression gathers the parser's changes in a local list and passes them on only when
 * parsing succeeded, so a failed expression reports just its Problem. Every name met is recorded
 * in Result.Names, even when parsing fails.
 */
#include "porting/expression_converter.h"

#include <memory>

#include "common/text.h"
#include "porting/character_constants.h"

namespace quor::porting {

namespace {

// A Group keeps the source's own parentheses so they are printed again; a Leaf already holds Quor
// text.
struct TNode {
  enum class TKind : unsigned char { Leaf, Unary, Binary, Group } Kind = TKind::Leaf;
  std::string Text;  // a leaf's Quor text, or the operator
  std::unique_ptr<TNode> Left, Right;  // a unary or group node uses Left
};
using TNodePtr = std::unique_ptr<TNode>;

TNodePtr MakeNode(TNode::TKind Kind, std::string Text, TNodePtr Left = nullptr, TNodePtr Right = nullptr) {
  auto Node = std::make_unique<TNode>();
  Node->Kind = Kind;
  Node->Text = std::move(Text);
  Node->Left = std::move(Left);
  Node->Right = std::move(Right);
  return Node;
}

// Quor's levels (Part of its grammar): additive, multiplicative, shift; the logical operators
// change level with an option, so they are grouped explicitly whenever they meet another kind.
constexpr int LogicalLevel = 0;
// Higher numbers bind tighter in Quor: shift (5) over multiplicative (4) over additive (3); &, |
// and ^ all get LogicalLevel.
int QuorLevel(std::string_view Op) {
  if (Op == "+" || Op == "-") return 3;
  if (Op == "*" || Op == "/" || Op == "%") return 4;
  if (Op == "<<" || Op == ">>") return 5;
  return LogicalLevel;
}

int SourcePrecedence(std::string_view Op, TPortDialect Dialect) {
  // In the As9 dialect every binary operator has precedence 1, so operators group strictly left to
  // right: 1+2*3 parses as (1+2)*3 and is emitted with those parentheses.
  if (Dialect == TPortDialect::As9) return 1;
  if (Op == "*" || Op == "/" || Op == "%") return 10;
  if (Op == "+" || Op == "-") return 9;
  if (Op == "<<" || Op == ">>") return 8;
  if (Op == "&") return 7;
  if (Op == "^") return 6;
  return 5;  // |
}

bool NeedsParentheses(std::string_view Child, std::string_view Parent, bool bRight) {
  const int c = QuorLevel(Child);
  const int p = QuorLevel(Parent);
  // A logical operator under any other kind, or another kind under a logical one, is always
  // grouped, as is a logical operand on the right of the same level. Otherwise a lower level, or
  // an equal level on the right, is grouped: a-(b-c) keeps its parentheses.
  if (c == LogicalLevel || p == LogicalLevel) return c != p || bRight;
  return c < p || (c == p && bRight);
}

class TExpressionParser {
 public:
  TExpressionParser(std::string_view Text, const TExpressionContext& Context, TLineChanges& Changes,
                    TConvertedExpression& Result)
      : Text(Text), Context(Context), Changes(Changes), Result(Result) {}

  TNodePtr ParseAll() {
    TNodePtr Tree = ParseBinary(0);
    // No blanks are skipped anywhere, so a blank after a complete operand ends parsing and the
    // rest is reported as unexpected.
    if (Tree && Pos < Text.size()) Fail("unexpected \"" + std::string(Text.substr(Pos)) + "\"");
    // Any problem, even one set deep inside a subexpression, makes the whole result null.
    return Result.Problem.empty() ? std::move(Tree) : nullptr;
  }

 private:
  std::string_view Text;
  const TExpressionContext& Context;
  TLineChanges& Changes;
  TConvertedExpression& Result;
  size_t Pos = 0;

  char Peek(size_t Ahead = 0) const { return Pos + Ahead < Text.size() ? Text[Pos + Ahead] : '\0'; }
  TNodePtr Fail(std::string Problem) {
    // Only the first problem is kept; later failures still return null but leave its text alone.
    if (Result.Problem.empty()) Result.Problem = std::move(Problem);
    return nullptr;
  }

  std::string PeekBinaryOperator() const {
    const char c = Peek();
    // << and >> need two identical characters; a single < or > is not an operator, so parsing
    // stops there and ParseAll reports the rest.
    if ((c == '<' || c == '>') && Peek(1) == c) return std::string(2, c);
    if (std::string_view("+-*/%&|^").find(c) != std::string_view::npos && c != '\0') return std::string(1, c);
    return {};
  }

  TNodePtr ParseBinary(int MinPrecedence) {
    TNodePtr Left = ParseUnary();
    while (Left) {
      const std::string Op = PeekBinaryOperator();
      if (Op.empty()) break;
      const int Precedence = SourcePrecedence(Op, Context.Dialect);
      if (Precedence < MinPrecedence) break;
      Pos += Op.size();
      // The right side is parsed with Precedence + 1, so equal operators associate to the left:
      // 8-3-2 becomes (8-3)-2.
      TNodePtr Right = ParseBinary(Precedence + 1);
      if (!Right) return nullptr;
      Left = MakeNode(TNode::TKind::Binary, Op, std::move(Left), std::move(Right));
    }
    return Left;
  }

  TNodePtr ParseUnary() {
    const char c = Peek();
    if (c == '-' || c == '+' || c == '~') {
      ++Pos;
      TNodePtr Operand = ParseUnary();
      // Signs nest, so "--1" is a unary minus over a unary minus.
      return Operand ? MakeNode(TNode::TKind::Unary, std::string(1, c), std::move(Operand)) : nullptr;
    }
    return ParsePrimary();
  }

  TNodePtr Leaf(std::string Text) { return MakeNode(TNode::TKind::Leaf, std::move(Text)); }

  TNodePtr ParsePrimary() {
    const char c = Peek();
    if (c == '\0') return Fail("an operand is missing");
    if (c == '(') {
      ++Pos;
      TNodePtr Inner = ParseBinary(0);
      if (!Inner) return nullptr;
      if (Peek() != ')') return Fail("missing \")\"");
      ++Pos;
      return MakeNode(TNode::TKind::Group, "()", std::move(Inner));
    }
    if (c == '\'') return CharacterConstant();
    // In operand position "*" is the location counter; after an operand ParseBinary has already
    // taken "*" as multiplication, so "2**" converts to "2*$".
    if (c == '*') {
      ++Pos;
      Changes.Add(pcLocationCounter, "* -> $");
      return Leaf("$");
    }
    if (c == '$') return Hexadecimal();
    // In operand position "%" starts a binary number; after an operand it is the remainder
    // operator.
    if (c == '%') return Binary();
    if (c == '@') return Octal();
    if (IsDigit(c)) return Decimal();
    if (IsLetter(c) || c == '_' || c == '.') return Name();
    return Fail("unexpected \"" + std::string(Text.substr(Pos)) + "\"");
  }

  TNodePtr CharacterConstant() {
    const TCharConstant Constant = ReadCharConstant(Text, Pos);
    if (!Constant.bValid) return Fail("a quote without a character");
    const std::string_view Source = Text.substr(Pos, Constant.Length);
    Pos += Constant.Length;
    std::string Quor = QuorCharConstant(Constant.Value);
    if (Source != Quor) Changes.Add(pcCharacterConstant, std::string(Source) + " -> " + Quor);
    return Leaf(std::move(Quor));
  }

  size_t RunEnd(size_t From, bool (*bPart)(char)) const {
    while (From < Text.size() && bPart(Text[From])) ++From;
    return From;
  }

  TNodePtr Hexadecimal() {
    const size_t End = RunEnd(Pos + 1, [](char c) { return IsHexDigit(c); });
    const std::string_view Number = Text.substr(Pos, End - Pos);
    Pos = End;
    return Leaf(std::string(Number));  // "$" alone is Quor's location counter too
  }

  TNodePtr Binary() {
    const size_t End = RunEnd(Pos + 1, [](char c) { return c == '0' || c == '1'; });
    if (End == Pos + 1) return Fail("\"%\" without binary digits");
    const std::string_view Number = Text.substr(Pos, End - Pos);
    Pos = End;
    return Leaf(std::string(Number));
  }

  TNodePtr Octal() {
    // @17 becomes 17Q, with the change recorded.
    const size_t End = RunEnd(Pos + 1, [](char c) { return c >= '0' && c <= '7'; });
    if (End == Pos + 1) return Fail("\"@\" without octal digits");
    const std::string_view Digits = Text.substr(Pos + 1, End - Pos - 1);
    std::string Quor = std::string(Digits) + "Q";
    Changes.Add(pcNumberForm, std::string(Text.substr(Pos, End - Pos)) + " -> " + Quor);
    Pos = End;
    return Leaf(std::move(Quor));
  }

  TNodePtr Decimal() {
    // The run takes letters too, so 0FFH or 101B stays one token; only an all-digit run is
    // rewritten.
    const size_t End = RunEnd(Pos, [](char c) { return IsDigit(c) || IsLetter(c); });
    const std::string_view Number = Text.substr(Pos, End - Pos);
    Pos = End;
    bool bAllDigits = true;
    for (const char c : Number) bAllDigits &= IsDigit(c);
    if (!bAllDigits) {
      // Quor's own forms (0x1F, 17Q, 0FFH, 101B) are what a ported source may hold.
      const char Suffix = UpperAscii(Number.back());
      const bool bHexPrefix = Number.size() > 2 && Number[0] == '0' && UpperAscii(Number[1]) == 'X';
      if (bHexPrefix || Suffix == 'H' || Suffix == 'Q' || Suffix == 'O' || Suffix == 'B') return Leaf(std::string(Number));
      return Fail("\"" + std::string(Number) + "\" is not a number");
    }
    // Quor reads a leading zero as octal; the source meant decimal.
    const size_t FirstSignificant = std::min(Number.find_first_not_of('0'), Number.size() - 1);
    std::string Quor(Number.substr(FirstSignificant));
    if (Quor != Number) Changes.Add(pcNumberForm, std::string(Number) + " -> " + Quor);
    return Leaf(std::move(Quor));
  }

  TNodePtr Name() {
    // After its first character a name may hold digits, "_", "." and "$". Names receives the
    // source spelling before any rename, and a rename replaces the whole name.
    const size_t End = RunEnd(Pos, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '$'; });
    std::string Source(Text.substr(Pos, End - Pos));
    Pos = End;
    Result.Names.push_back(Source);
    if (Context.Renames) {
      if (const auto Found = Context.Renames->find(Source); Found != Context.Renames->end()) {
        Changes.Add(pcLabelRenamed, Source + " -> " + Found->second);
        return Leaf(Found->second);
      }
    }
    return Leaf(std::move(Source));
  }
};

class TEmitter {
 public:
  explicit TEmitter(bool& bAddedParentheses) : bAddedParentheses(bAddedParentheses) {}

  std::string Emit(const TNode& Node) {
    switch (Node.Kind) {
      case TNode::TKind::Leaf: return Node.Text;
      // A Group is printed as is, so Child never adds a second pair around it.
      case TNode::TKind::Group: return "(" + Emit(*Node.Left) + ")";
      case TNode::TKind::Unary: return Node.Text + Signed(Node.Text, Emit(*Node.Left));
      case TNode::TKind::Binary: break;
    }
    std::string Left = Child(*Node.Left, Node.Text, false);
    std::string Right = Child(*Node.Right, Node.Text, true);
    if (Node.Text == "%") {
      // Quor reads A%10 as one name and %10 as a binary number; an operand blank would end
      // the field, so parentheses keep "%" the remainder operator.
      const char Last = Left.back();
      if (IsLetter(Last) || IsDigit(Last) || Last == '_' || Last == '$') Left = Grouped(Left);
      const char First = UpperAscii(Right.front());
      if (First == '0' || First == '1' || First == 'X') Right = Grouped(Right);
    }
    return Left + Node.Text + Signed(Node.Text, Right);
  }

 private:
  bool& bAddedParentheses;

  std::string Grouped(const std::string& Text) {
    bAddedParentheses = true;
    return "(" + Text + ")";
  }

  // Two signs in a row would read as Quor's "--" or "++".
  std::string Signed(const std::string& Op, const std::string& Operand) {
    // Example: "1--2" is emitted as 1-(-2), and "--1" as -(-1).
    const bool bSign = Op == "-" || Op == "+";
    const bool bSignFollows = !Operand.empty() && (Operand[0] == '-' || Operand[0] == '+');
    return bSign && bSignFollows ? Grouped(Operand) : Operand;
  }

  std::string Child(const TNode& Node, std::string_view ParentOp, bool bRight) {
    // Only binary children are tested; leaves, groups and unary nodes are never wrapped here.
    if (Node.Kind == TNode::TKind::Binary && NeedsParentheses(Node.Text, ParentOp, bRight)) return Grouped(Emit(Node));
    return Emit(Node);
  }
};

}  // namespace

TConvertedExpression ConvertExpression(std::string_view Text, const TExpressionContext& Context,
                                       TLineChanges& Changes) {
  TConvertedExpression Result;
  TLineChanges Local;
  TExpressionParser Parser(Text, Context, Local, Result);
  const TNodePtr Tree = Parser.ParseAll();
  // On failure bOk stays false, Text stays empty and Changes is not touched.
  if (!Tree) return Result;
  bool bAddedParentheses = false;
  Result.Text = TEmitter(bAddedParentheses).Emit(*Tree);
  Result.bOk = true;
  for (auto& Change : Local.List) Changes.Add(Change.first, std::move(Change.second));
  // Any added parentheses are reported once, as the whole expression before and after, following
  // the parser's own changes.
  if (bAddedParentheses) Changes.Add(pcParentheses, std::string(Text) + " -> " + Result.Text);
  return Result;
}

}  // namespace quor::porting
