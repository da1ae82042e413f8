/*
 * Tests the expression evaluator through whole assemblies. Each expression is assigned to result,
 * assembled, and read back from the symbol table as an integer, string or float. The cases cover
 * operator priority in both modes, 32-bit integer wrap, and the rule that a one-character string
 * acts as its character code. They also cover mixing with floats, slicing, errors, forward
 * references and scope prefixes. Settings changed through Asm.Settings() are set before the cases
 * that depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "assembly_fixture.h"

namespace quor {
namespace {

using TValue = std::variant<int32_t, std::string, long double>;

// One expression and the value it must give. The variant alternative must match as well, so 3 and
// 3.0 differ.
struct TExpressionCase {
  const char* Expression;
  TValue Expected;
};

class EvaluatorTest : public test::AssemblyFixture {
 protected:
  // Assigns the expression to a variable and reads the variable back.
  TValue Evaluate(const std::string& Expression) {
    const bool bOk = Assemble("result = " + Expression);
    EXPECT_TRUE(bOk) << Expression << "\n" << (Report().empty() ? "" : Report().front());
    const TRec* R = Symbol("result");
    // A missing symbol gives a sentinel that no case expects, so the comparison fails instead of
    // dereferencing null.
    if (!R) return int32_t{-999999};
    switch (R->Mode) {
      case VarType::String: return R->StrValue;
      // Float results are widened to long double so that they compare with the long double
      // alternative.
      case VarType::Float: return static_cast<long double>(R->FltValue);
      default: return R->IntValue;
    }
  }

  void ExpectAll(std::initializer_list<TExpressionCase> Cases) {
    for (const TExpressionCase& Case : Cases) {
      EXPECT_EQ(Evaluate(Case.Expression), Case.Expected) << Case.Expression;
    }
  }

  // The error line the expression gives.
  std::string ErrorOf(const std::string& Expression) {
    EXPECT_FALSE(Assemble("result = " + Expression)) << Expression;
    const auto Lines = Messages();
    return Lines.empty() ? std::string() : Lines.front();
  }
};

TEST_F(EvaluatorTest, ComparisonsBindTighterThanArithmeticByDefault) {
  Asm.Settings().bLogicOperatorHighPriority = false;
  // Comparisons bind tighter than + and |, and true is 1. In "2 | 1 = 3", 1 = 3 gives 0 and 2 | 0
  // gives 2; in "4 + 1 > 2", 1 > 2 gives 0, so the result is 4. Shifts bind tighter than +: (1 <<
  // 2) + 1 is 5.
  ExpectAll({
      {"1 + 2 = 3", 1},
      {"(1 + 2) = 3", 1},
      {"2 | 1 = 3", 2},
      {"4 + 1 > 2", 4},
      {"1 + 2 * 3", 7},
      {"2 * 3 << 1", 12},
      {"1 << 2 + 1", 5},
      {"12 - 4 - 2", 6},
      {"8 & 12 | 1", 9},
  });
}

TEST_F(EvaluatorTest, LogicalOperatorsBindTighterInTheHighPriorityMode) {
  Asm.Settings().bLogicOperatorHighPriority = true;
  // In this mode | and & bind tighter than = and +: (2 | 1) = 3 is 1, and 1 + (6 & 3) is 3.
  ExpectAll({
      {"1 + 2 = 3", 1},
      {"2 | 1 = 3", 1},
      {"1 + 6 & 3", 3},
      {"4 @ 1", 5},
      {"1 + 2 * 3", 7},
  });
}

TEST_F(EvaluatorTest, ArithmeticOnIntegersWrapsAt32Bits) {
  // Division truncates toward zero, and the remainder takes the sign of the dividend. Shift counts
  // wrap at 32 (1 << 33 is 2), right shifts fill with zeros (-1 >> 28 is 15), and a float count is
  // rounded (1.6 gives 2).
  ExpectAll({
      {"7 / 2", 3},
      {"-7 / 2", -3},
      {"-7 % 2", -1},
      {"7 MOD 2", 1},
      {"$7FFFFFFF + 1", INT32_MIN},
      {"$80000000 / -1", INT32_MIN},
      {"$80000000 % -1", 0},
      {"1 << 33", 2},
      {"$80000000 >> 31", 1},
      {"1 << 1.6", 4},
      {"-1 >> 28", 15},
      {"6 XOR 3", 5},
      {"6 ^ 3", 5},
      {"6 AND 3", 2},
      {"6 OR 1", 7},
  });
}

TEST_F(EvaluatorTest, CharacterRuleAndStrings) {
  // One-character strings take part in arithmetic as their code ('A' is 65), while two strings
  // added together are joined. String comparisons ignore case, so "abc" = "ABC" is 1.
  ExpectAll({
      {"'A' + 1", 66},
      {"\"A\" + 1", 66},
      {"\"ab\" + \"cd\"", std::string("abcd")},
      {"\"b\" - \"a\"", 1},
      {"\"A\" * 2", 130},
      {"'A' | $20", 97},
      {"\"a\" | $20", 97},
      {"\"abc\" < \"ABD\"", 1},
      {"\"abc\" = \"ABC\"", 1},
      {"\"abc\" <> \"abd\"", 1},
      {"\"b\" >= \"a\"", 1},
  });
}

TEST_F(EvaluatorTest, FloatsMixWithIntegers) {
  // A float combined with an integer gives a float. Compared with the integer 2, both 1.5 and 2.5
  // are equal, while 2.5 < 2.75 shows that two floats are not rounded.
  ExpectAll({
      {"2.5 + 1", 3.5L},
      {"2 * 1.5", 3.0L},
      {"7 / 2.0", 3.5L},
      {"1.5 = 2", 1},
      {"2.5 = 2", 1},
      {"2.5 < 2.75", 1},
      {"-2.5", -2.5L},
  });
}

TEST_F(EvaluatorTest, UnaryOperators) {
  ExpectAll({
      {"-'A'", -65},
      {"+\"A\"", 65},
      {"~0", -1},
      {"INV 0", -1},
      {"!0", 1},
      {"NOT 5", 0},
      {"!0.0", 1},
  });
}

TEST_F(EvaluatorTest, ConditionalIsRightAssociative) {
  ExpectAll({
      {"1 ? 2 : 3", 2},
      {"0 ? 2 : 3", 3},
      {"0 ? 1 : 0 ? 2 : 3", 3},
      {"1 ? \"yes\" : \"no\"", std::string("yes")},
  });
}

TEST_F(EvaluatorTest, Slicing) {
  // Strings index from 1 by default. A slice past the end is clipped, and an index outside the
  // string gives an empty string. Integers index their bytes from the low byte at 0.
  ExpectAll({
      {"\"Fred\"[1]", std::string("F")},
      {"\"Fred\"[2..3]", std::string("re")},
      {"\"Fred\"[3..9]", std::string("ed")},
      {"\"Fred\"[9]", std::string("")},
      {"\"Fred\"[0]", std::string("")},
      {"$12345678[0]", 0x78},
      {"$12345678[3]", 0x12},
      {"$12345678[1..2]", 0x3456},
      {"1.0[3]", 0x3F},
  });
  // With zero-based strings, [1] is the second character.
  Asm.Settings().bStringIndexFromZero = true;
  ExpectAll({{"\"Fred\"[1]", std::string("r")}, {"\"Fred\"[0..1]", std::string("Fr")}});
}

TEST_F(EvaluatorTest, LocationCounterAndLines) {
  ExpectAll({{"$ + 0", 0}, {"* + 1", 1}, {". + 2", 2}});
  // An expression inside parentheses may continue on the next line.
  EXPECT_TRUE(Assemble("result = (1 +\n  2)\nnxt = 5"));
  EXPECT_EQ(Int("result"), 3);
  EXPECT_EQ(Int("nxt"), 5);
}

TEST_F(EvaluatorTest, ErrorsOfOperands) {
  // A multi-character string cannot act as a number, and a string cannot be compared with a
  // number. Unclosed brackets, a dangling operator, a number run into letters and a doubled sign
  // are all syntax errors.
  const std::pair<const char*, const char*> Cases[] = {
      {"\"AB\" + 1", "Type Mismatch"},
      {"7 / 0", "Divide By Zero"},
      {"7 % 0", "Divide By Zero"},
      {"7.0 / 0", "Divide By Zero"},
      {"7 % 2.0", "Type Mismatch"},
      {"\"ab\" - \"c\"", "Syntax Error"},
      {"\"a\" = 1", "Type Mismatch"},
      {"1 < \"a\"", "Type Mismatch"},
      {"1.5 & 1", "Type Mismatch"},
      {"~1.5", "Type Mismatch"},
      {"!\"s\"", "Type Mismatch"},
      {"-\"ab\"", "Type Mismatch"},
      {"\"s\" ? 1 : 2", "Syntax Error"},
      {"1 ? 2", "Syntax Error"},
      {"(1 + 2", "Syntax Error"},
      {"\"abc\"[1", "Syntax Error"},
      {"1 +", "Syntax Error"},
      {"1AB", "Syntax Error"},
      {"--5", "Syntax Error"},
  };
  for (const auto& [Expression, Message] : Cases) {
    EXPECT_EQ(ErrorOf(Expression), std::string("\"main.asm\":    1  : ") + Message) << Expression;
  }
}

TEST_F(EvaluatorTest, ErrorKeepsTheLeftOperand) {
  // The error is reported once; the variable keeps 7.
  EXPECT_FALSE(Assemble("result = 7 / 0"));
  EXPECT_EQ(Int("result"), 7);
}

TEST_F(EvaluatorTest, UndefinedLabelsAreForwardReferencesUntilPassThree) {
  // A label used before its definition is taken as a forward reference and resolved on a later
  // pass. Only a name still undefined at the end is reported, with that name.
  EXPECT_TRUE(Assemble("result = later + 1\nlater EQU 41"));
  EXPECT_EQ(Int("result"), 42);
  EXPECT_FALSE(Assemble("result = nowhere + 1"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"\"main.asm\":    1  : Label Not Found : \"nowhere\""});
}

TEST_F(EvaluatorTest, SymbolsOfEveryKindAndDottedNames) {
  EXPECT_TRUE(Assemble("str = \"text\"\nf = 1.5\nlbl: \nr1 = str + \"!\"\nr2 = f * 2\nr3 = lbl"));
  EXPECT_EQ(Symbol("r1")->StrValue, "text!");
  EXPECT_EQ(Symbol("r2")->FltValue, 3.0);
  EXPECT_EQ(Int("r3"), 0);
  EXPECT_FALSE(Assemble("m.n EQU 1"));  // a dotted label cannot be declared
  // m.5 is not a valid dotted name.
  EXPECT_FALSE(Assemble("r = m.5"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    1  : Syntax Error");
}

TEST_F(EvaluatorTest, GlobalScopeAndOuterScopeOutsideProcedures) {
  // :: reaches the global scope from anywhere. ^^ asks for the outer scope, and outside a
  // procedure that is a nesting error on its line.
  EXPECT_TRUE(Assemble("v EQU 3\nresult = ::v + 1"));
  EXPECT_EQ(Int("result"), 4);
  EXPECT_FALSE(Assemble("v EQU 3\nresult = ^^v"));
  EXPECT_EQ(Messages().front(),
            "\"main.asm\":    2  : Nesting Error - can't nest procedure or macro definitions, sorry");
}

TEST_F(EvaluatorTest, KeywordsOutsideMacrosAreNotValues) {
  // A mnemonic is not a value inside an expression.
  EXPECT_EQ(ErrorOf("lda + 1"), "\"main.asm\":    1  : Syntax Error");
}

}  // namespace
}  // namespace quor
