// The terminal's evaluator: number forms under both radixes, operators and their
// precedence, strings, items and errors.
#include "link/int_eval.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quor {
namespace {

struct TValueCase {
  const char* Text;
  int64_t Value;
};

// For each case the expression must evaluate and use the whole text, so the item left afterwards
// is EOL.
void ExpectValues(int32_t Radix, std::initializer_list<TValueCase> Cases) {
  TIntEval Eval;
  for (const TValueCase& Case : Cases) {
    Eval.SetExpr(Case.Text);
    Eval.SetDefRadix(Radix);
    EXPECT_TRUE(Eval.Evaluate()) << Case.Text;
    EXPECT_EQ(Eval.Result(), Case.Value) << Case.Text;
    EXPECT_EQ(Eval.Item(), eiEOL) << Case.Text;
  }
}

TEST(IntEval, NumberFormsUnderRadix16) {
  // A bare number takes the default radix, and $ takes the other one. % is binary and may hold
  // blanks. Quotes give character codes, first character high ('AB' is $4142), and a doubled quote
  // is one quote.
  ExpectValues(16, {{"10", 16},
                    {"$10", 10},
                    {"FF", 255},
                    {"abc", 0xABC},
                    {"%1010", 10},
                    {"%10 10", 10},
                    {"'A'", 65},
                    {"'AB'", 0x4142},
                    {"''''", '\''},
                    {"0FFFF", 0xFFFF},
                    {"FFFFFFFFFFFFFFFF", -1},
                    {"10000000000000000", 0}});  // wraps at 64 bits
}

TEST(IntEval, NumberFormsUnderRadix10) {
  ExpectValues(10, {{"10", 10}, {"$10", 16}, {"$ff", 255}, {"%11", 3}, {"'a'", 97}, {"0009", 9}});
}

// OR and AND bind tighter than *: "6 or 1 * 2" is 7 * 2 = 14. Comparisons give -1 for true and 0
// for false, after + is applied. Division goes left to right and truncates toward zero. Overflow
// wraps at 64 bits.
TEST(IntEval, OperatorsAndPrecedence) {
  ExpectValues(10, {{"2+3*4", 14},
                    {"2*3 AND 1", 2},  // AND binds first: 3 AND 1 is 1
                    {"6 or 1 * 2", 14},
                    {"6 XOR 3", 5},
                    {"5>3", -1},
                    {"5=3", 0},
                    {"5<>3", -1},
                    {"3>=3", -1},
                    {"4<=3", 0},
                    {"2<3", -1},
                    {"1+2=3", -1},
                    {"10-2-3", 5},
                    {"100/7/2", 7},
                    {"-7/2", -3},
                    {"--5", 5},
                    {"+5", 5},
                    {"-(2+3)*2", -10},
                    {"((1))", 1},
                    {"9223372036854775807+1", std::numeric_limits<int64_t>::min()},
                    {"(-9223372036854775807-1)/-1", std::numeric_limits<int64_t>::min()}});
}

TEST(IntEval, NamesAndSymbols) {
  TIntEval Eval;
  Eval.AddSymbol("Start", 0x1000);
  // Names match without regard to case, and a repeated name takes the new value, so START reads
  // $2000.
  Eval.AddSymbol("start", 0x2000);  // the same name again: a new value
  Eval.SetExpr("START+1");
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 0x2001);
  Eval.SetDefRadix(16);
  // Because G is not a hex digit, the whole of "F0G" is read as a name.
  Eval.SetExpr("F0G");  // not all hexadecimal digits: a name, unknown here
  EXPECT_EQ(Eval.Item(), eiIdent);
  EXPECT_FALSE(Eval.Evaluate());
  EXPECT_EQ(Eval.Error(), eeSyntax);
  Eval.ClearSymbols();
  Eval.SetExpr("start");
  EXPECT_FALSE(Eval.Evaluate());
  // 5010 names are added, but only up to s4999 is found. Later names are not in the table.
  for (int k = 0; k < TIntEval::MaxSymbols + 10; ++k) Eval.AddSymbol("s" + std::to_string(k), k);
  Eval.SetExpr("s4999");
  EXPECT_TRUE(Eval.Evaluate());
  Eval.SetExpr("s5000");  // beyond the table
  EXPECT_FALSE(Eval.Evaluate());
}

TEST(IntEval, ItemsAndTheirDescriptions) {
  struct TCase {
    const char* Text;
    int32_t Radix;
    TEvalItem Item;
    const char* Description;
  };
  // Under radix 16, "10" is shown as {$10} and "$10" as {10}. Blanks inside a binary number are
  // dropped. A comment after ; reads as EOL, and a doubled double quote inside a string is one
  // quote.
  const TCase Cases[] = {
      {"", 16, eiEOL, "EOL"},
      {"  ; a comment", 16, eiEOL, "EOL"},
      {"F0G", 16, eiIdent, "Ident{F0G}"},
      {"x_1$%", 16, eiIdent, "Ident{x_1$%}"},
      {"FF", 10, eiIdent, "Ident{FF}"},
      {"10", 16, eiInteger, "Integer {$10}"},
      {"$10", 16, eiInteger, "Integer {10}"},
      {"%1 1", 16, eiInteger, "Integer {%11}"},
      {"'A'", 16, eiInteger, "Integer {'A'}"},
      {"\"say \"\"hi\"\"\"", 16, eiString, "String {say \"hi\"}"},
      {"<=", 16, eiChar, "Char {<=}"},
      {"<>", 16, eiChar, "Char {<>}"},
      {">=", 16, eiChar, "Char {>=}"},
      {"(*", 16, eiChar, "Char {(*}"},
      {"*)", 16, eiChar, "Char {*)}"},
      {"]", 16, eiChar, "Char {]}"},
      {"%x", 16, eiUnknown, "Unknown"},
      {"$", 10, eiUnknown, "Unknown"},
  };
  TIntEval Eval;
  for (const TCase& Case : Cases) {
    Eval.SetExpr(Case.Text);
    Eval.SetDefRadix(Case.Radix);
    EXPECT_EQ(Eval.Item(), Case.Item) << Case.Text;
    std::string Description;
    Eval.ShowItem(Description);
    EXPECT_EQ(Description, Case.Description) << Case.Text;
  }
}

TEST(IntEval, ErrorsAndWhereReadingStops) {
  TIntEval Eval;
  Eval.SetDefRadix(16);
  // These fail with eeSyntax: an unclosed bracket, a missing operand, a leading operator, a stray
  // ")", a division by zero, and a string where a value is needed.
  for (const char* Text : {"(1+2", "1+", "*2", ")", "1/0", "\"text\""}) {
    Eval.SetExpr(Text);
    EXPECT_FALSE(Eval.Evaluate()) << Text;
    EXPECT_EQ(Eval.Error(), eeSyntax) << Text;
  }
  // Unterminated strings and character constants: error 203 when the item is taken.
  for (const char* Text : {"\"abc", "'ab"}) {
    Eval.SetExpr(Text);
    // ItemError reports the pending item's fault without setting Error. Only GetItem sets Error.
    EXPECT_EQ(Eval.ItemError(), eeUnterminatedString) << Text;
    EXPECT_EQ(Eval.Error(), eeNone) << Text;
    Eval.GetItem();
    EXPECT_EQ(Eval.Error(), eeUnterminatedString) << Text;
  }
  Eval.SetExpr("'ab");
  EXPECT_FALSE(Eval.Evaluate());
  EXPECT_EQ(Eval.Error(), eeUnterminatedString);
  // A faulty item after an expression does not spoil it.
  Eval.SetExpr("12 \"open");
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 0x12);
  EXPECT_EQ(Eval.Item(), eiString);
  // Nesting is limited rather than allowed to exhaust the stack.
  Eval.SetExpr(std::string(100000, '(') + "1");
  EXPECT_FALSE(Eval.Evaluate());
  Eval.SetExpr(std::string(100000, '-') + "1");
  EXPECT_FALSE(Eval.Evaluate());
}

TEST(IntEval, PositionsPunctuationAndTheRestOfTheLine) {
  TIntEval Eval;
  Eval.SetDefRadix(16);
  // Under radix 16 this reads $1000, then $20 after the comma, then 5 after the colon and hash.
  // What is left starts at the file name, with its trailing blank kept.
  Eval.SetExpr("1000, 20 : #5 name.bin ");
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 0x1000);
  Eval.SkipComma();
  EXPECT_TRUE(Eval.Evaluate());
  Eval.SkipColon();
  Eval.SkipHash();
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 5);
  EXPECT_EQ(Eval.Error(), eeNone);
  std::string Rest;
  Eval.GetRemainingStr(Rest);
  EXPECT_EQ(Rest, "name.bin ");
  Eval.SkipComma();  // missing
  EXPECT_EQ(Eval.Error(), eeSyntax);
  Eval.SkipCommaIfPresent();

  // Going back to a position reads from there again.
  Eval.SetExpr("[ 7 ] 3");
  Eval.GetItem();
  // This index is just after "[", so evaluating from it reads 7.
  const int32_t After = Eval.Index();
  Eval.GetItem();
  Eval.SetIndex(After);
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 7);

  // A new radix reads the current item again.
  Eval.SetExpr("10");
  Eval.SetDefRadix(10);
  EXPECT_TRUE(Eval.Evaluate());
  EXPECT_EQ(Eval.Result(), 10);

  // Blanks as items.
  Eval.SetReportSpaces(true);
  // With spaces reported, the leading blank becomes an item of its own.
  Eval.SetExpr(" 1");
  EXPECT_TRUE(Eval.IsChar(" "));
}

}  // namespace
}  // namespace quor
