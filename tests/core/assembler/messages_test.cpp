/*
 * These tests assemble small sources through the shared fixture and compare the messages and the
 * report lines that come back. Errors appear as the quoted source name, the line number
 * right-aligned to five places, and the text. The report ends with the error, redefinition and
 * undefined counts. Further tests cover the print and user-error statements, the leading-zero
 * warning, the per-pass and detailed report options, and marks kept per source line.
 */
#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace quor {
namespace {

using testing_lines = std::vector<std::string>;

class MessagesTest : public test::AssemblyFixture {};

TEST_F(MessagesTest, ErrorLineNamesTheSourceAndTheLine) {
  std::string Source;
  for (int i = 1; i < 12; ++i) Source += "v" + std::to_string(i) + " EQU " + std::to_string(i) + "\n";
  Source += " QUORPRINT )\n";
  EXPECT_FALSE(Assemble(Source, "main.asm"));
  EXPECT_EQ(Messages(), testing_lines{"\"main.asm\":   12  : Syntax Error"});
  EXPECT_EQ(Report().back(), "nErrors = 1 nRedef = 0 nUndef = 0");
  EXPECT_EQ(Hosts.Report.Marks, (std::map<std::pair<int, int32_t>, std::string>{{{0, 12}, "ESyntax Error"}}));
}

TEST_F(MessagesTest, OneErrorPerStatementLine) {
  EXPECT_FALSE(Assemble("v = 1 / 0 + \"ab\" * 2  \nw = \"a\" < 1"));
  EXPECT_EQ(Messages(), (testing_lines{"\"main.asm\":    1  : Divide By Zero",
                                       "\"main.asm\":    2  : Type Mismatch"}));
  EXPECT_EQ(Assembled.Counts.nErrors, 2);
}

TEST_F(MessagesTest, ReportsOnEveryPassShowEachPassAndItsCounts) {
  Asm.Settings().bReportEveryPass = true;
  EXPECT_FALSE(Assemble("v = 1 / 0"));
  // Each pass repeats the error. The third pass adds no count line, and the final pass adds the
  // message and counts again.
  EXPECT_EQ(Report(), (testing_lines{
                          "\"main.asm\":    1  : Divide By Zero", "nErrors = 1 nRedef = 0 nUndef = 0",
                          "\"main.asm\":    1  : Divide By Zero", "nErrors = 1 nRedef = 0 nUndef = 0",
                          "\"main.asm\":    1  : Divide By Zero",  // pass 3 ends the loop
                          "\"main.asm\":    1  : Divide By Zero", "nErrors = 1 nRedef = 0 nUndef = 0"}));
}

TEST_F(MessagesTest, PrintStatementsFormatEachItemKind) {
  EXPECT_TRUE(Assemble(" QUORPRINT \"A=\", 5, \"B\"\n QUORPRINTHEX 255\n QUORPRINTROMAN 1994, 4\n"
                       " QUORPRINT 2.5, \"|\", 1.0 / 3"));
  // Numbers are followed by a space and strings are not, so "A=", 5, "B" gives "A=5 B". The hex
  // form prints 8 digits: 255 becomes "000000FF". 1994 prints as MCMXCIV, and 1.0 / 3 prints to 15
  // significant digits.
  EXPECT_EQ(Messages(), (testing_lines{"A=5 B", "000000FF ", "MCMXCIV IV ", "2.5 |0.333333333333333 "}));
}

TEST_F(MessagesTest, PrintsAppearOnlyOnTheOutputPassOfACleanAssembly) {
  EXPECT_FALSE(Assemble(" QUORPRINT \"hello\"\n v = 1/0"));
  EXPECT_EQ(Messages(), testing_lines{"\"main.asm\":    2  : Divide By Zero"});
}

TEST_F(MessagesTest, UserErrorFailsTheAssemblyWithItsText) {
  // Each user error counts once and prints its items in the same way, the hex one included.
  EXPECT_FALSE(Assemble(" QUORERROR \"too big: \", 300\n QUORERRORHEX \"value \", 255"));
  EXPECT_EQ(Messages(), (testing_lines{"\"main.asm\":    1  : too big: 300 ",
                                       "\"main.asm\":    2  : value 000000FF "}));
  EXPECT_EQ(Assembled.Counts.nErrors, 2);
}

TEST_F(MessagesTest, LeadingZeroWarningsComeAsAWarningAndAnIndentedLine) {
  // Warnings are on here. Only "017" warns, "017Q" does not, and a warning adds no error count.
  Asm.Settings().bSilentLeadingZero = false;
  EXPECT_TRUE(Assemble("one EQU 7\ntwo EQU 017\nthree EQU 017Q"));
  EXPECT_EQ(Messages(), (testing_lines{
                            "\"main.asm\":    2  : Warning! The leading-zero in \"017\" means it's an "
                            "octal number...",
                            "             To avoid this warning add an O (oh) or \"Q\" so I know it's "
                            "deliberate -> 17Q for example"}));
  EXPECT_EQ(Assembled.Counts.nErrors, 0);
}

TEST_F(MessagesTest, DetailedReportsShowPassesAndUnexpectedItems) {
  Asm.Settings().bDetailedReports = true;
  // A bare number cannot start a statement. The detailed report first shows the pass number, then
  // the unexpected item in ShowItem's format.
  EXPECT_FALSE(Assemble(" 12"));
  EXPECT_EQ(Report().front(), "Pass = 1");
  EXPECT_EQ(Report()[1], "Integer {12}");
}

TEST_F(MessagesTest, IllegalStringIsReportedForTheStatement) {
  EXPECT_FALSE(Assemble("str = \"abc\nt = 1"));
  EXPECT_EQ(Messages(), testing_lines{"\"main.asm\":    1  : Illegal String"});
  EXPECT_EQ(Int("t"), 1);
}

}  // namespace
}  // namespace quor
