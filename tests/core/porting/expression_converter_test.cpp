// The grouping of the source's assembler kept under Quor's precedence: the usual precedence
// for Motorola-style sources, strictly left to right for as9.
#include <gtest/gtest.h>

#include "porting/expression_converter.h"

namespace quor::porting {
namespace {

// Holds the source expression, the expected Quor text, and whether the conversion should list a
// pcParentheses change.
struct TCase {
  const char* Source;
  const char* Quor;
  bool bParenthesised;
};

// Converts each case with an empty rename map, then converts the result again. The second pass
// must return the same text and list no changes, which shows that any added parentheses already
// fit Quor's precedence.
void CheckAll(TPortDialect Dialect, std::initializer_list<TCase> Cases) {
  const TRenameMap Renames;
  const TExpressionContext Context{Dialect, &Renames};
  for (const TCase& Case : Cases) {
    TLineChanges Changes;
    const TConvertedExpression Result = ConvertExpression(Case.Source, Context, Changes);
    ASSERT_TRUE(Result.bOk) << Case.Source << ": " << Result.Problem;
    EXPECT_EQ(Result.Text, Case.Quor) << Case.Source;
    bool bParenthesised = false;
    // Any pcParentheses entry among the changes counts, whatever other changes are listed.
    for (const auto& Change : Changes.List) bParenthesised |= Change.first == pcParentheses;
    EXPECT_EQ(bParenthesised, Case.bParenthesised) << Case.Source;
    // The result read again (as the same dialect) needs nothing more.
    TLineChanges Again;
    EXPECT_EQ(ConvertExpression(Result.Text, Context, Again).Text, Result.Text) << Case.Source;
    EXPECT_TRUE(Again.List.empty()) << Case.Source;
  }
}

TEST(ExpressionConverterTest, MotorolaPrecedence) {
  // For example, in a Motorola source "A+B<<2" groups + before <<, so Quor gets "(A+B)<<2" and a
  // pcParentheses change, while "A+B*C" already groups the same way and gets no change.
  CheckAll(TPortDialect::Motorola, {
                                       {"A+B*C", "A+B*C", false},
                                       {"A*B+C", "A*B+C", false},
                                       {"A-B-C", "A-B-C", false},
                                       {"A-(B-C)", "A-(B-C)", false},
                                       {"A+B<<2", "(A+B)<<2", true},
                                       {"A<<2+B", "A<<(2+B)", true},
                                       {"A|B&C", "A|(B&C)", true},
                                       {"A&B|C", "A&B|C", false},
                                       {"A+B&C", "(A+B)&C", true},
                                       {"A&$FF+1", "A&($FF+1)", true},
                                       {"A--B", "A-(-B)", true},
                                       {"-A+~B", "-A+~B", false},
                                       {"A/2%3", "(A/2)%3", true},
                                       {"A%B", "(A)%B", true},
                                       {"$1F%%10", "($1F)%%10", true},
                                   });
}

TEST(ExpressionConverterTest, As9EvaluatesLeftToRight) {
  // as9 takes operators in order, so "A+B*C" means (A+B)*C and gets parentheses, while "A*B+C"
  // already reads that way under Quor's precedence.
  CheckAll(TPortDialect::As9, {
                                  {"$-TAB/2+$7F", "($-TAB)/2+$7F", true},
                                  {"A+B*C", "(A+B)*C", true},
                                  {"A*B+C", "A*B+C", false},
                                  {"A-B+C", "A-B+C", false},
                                  {"A+B-C*2/4", "(A+B-C)*2/4", true},
                                  {"A&B+1", "(A&B)+1", true},
                                  {"A+1&B", "(A+1)&B", true},
                                  {"A&B|C", "A&B|C", false},
                                  {"(A+B)*C", "(A+B)*C", false},
                              });
}

TEST(ExpressionConverterTest, SymbolsAreRenamedAndListed) {
  const TRenameMap Renames{{"INT", "INT_"}};
  const TExpressionContext Context{TPortDialect::Motorola, &Renames};
  TLineChanges Changes;
  // Only INT is in the map, so LOOP.1 stays as it is. Names lists every symbol read, in source
  // order, whether renamed or not, and only the rename is recorded as a change.
  const TConvertedExpression Result = ConvertExpression("INT+LOOP.1-2", Context, Changes);
  EXPECT_EQ(Result.Text, "INT_+LOOP.1-2");
  EXPECT_EQ(Result.Names, (std::vector<std::string>{"INT", "LOOP.1"}));
  ASSERT_EQ(Changes.List.size(), 1u);
  EXPECT_EQ(Changes.List[0].first, pcLabelRenamed);
}

TEST(ExpressionConverterTest, WhatCannotBeRead) {
  const TRenameMap Renames;
  const TExpressionContext Context{TPortDialect::Motorola, &Renames};
  // Each source fails, and the problem text must match exactly.
  const std::pair<const char*, const char*> Cases[] = {
      {"A<B", "unexpected \"<B\""},    {"(A+B", "missing \")\""},       {"A+", "an operand is missing"},
      {"12AZ", "\"12AZ\" is not a number"}, {"@9", "\"@\" without octal digits"}, {"%2", "\"%\" without binary digits"},
  };
  for (const auto& [Source, Problem] : Cases) {
    TLineChanges Changes;
    const TConvertedExpression Result = ConvertExpression(Source, Context, Changes);
    EXPECT_FALSE(Result.bOk) << Source;
    EXPECT_EQ(Result.Problem, Problem) << Source;
  }
}

}  // namespace
}  // namespace quor::porting
