// The breakpoint-language compiler: the listing of what each form compiles to, operator
// precedence, the primaries and function calls, assignment, the error texts with the item
// dump that follows them, the names of the last assembly and the size limits.
#include "breakpoints/compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembly_fixture.h"
#include "common/text.h"
#include "machine_fixture.h"

namespace quor::test {
namespace {

using TLines = std::vector<std::string>;

// Compiles breakpoint texts against the fixture's workspace keywords and the symbols of its last
// assembly.
class BreakpointCompiler : public AssemblyFixture {
 protected:
  // String escapes stay off unless a test asks for them, and every call uses the fixture's one
  // reader, so successive compiles share it.
  TBreakpointCompilation Compile(std::string_view Text, bool bStringEscapes = false) {
    return CompileBreakpointText(Text, Reader, {Assembled.Symbols.get(), bStringEscapes});
  }
  // The listing of a text that must compile without error.
  TLines Listing(std::string_view Text) {
    // Report is the instruction listing when the text compiles; the text is streamed into each
    // failed expectation so a case names its input.
    const TBreakpointCompilation Compiled = Compile(Text);
    EXPECT_EQ(Compiled.nErrors, 0) << Text;
    EXPECT_TRUE(Compiled.Program.bEnabled) << Text;
    return Compiled.Report;
  }

  // The reader takes the workspace's keyword set, so a test that switches CPU sees that CPU's
  // keywords.
  TBreakpointTextReader Reader{Workspace->Keywords()};
};

// "push int [00000005]" and the like.
std::string L(std::string_view Name, uint32_t Operand = 0) {
  // Every listing line carries an operand, zero when the opcode takes none: L("add") is "add
  // [00000000]".
  return std::string(Name) + " [" + HexText(Operand, 8) + "]";
}

// Name becomes the test name through CaseName; Expected is the listing of Text without the closing
// end instruction that ProgramEndsWithEnd checks.
struct TListingCase {
  std::string Name;
  std::string Text;
  TLines Expected;
};

class BreakpointListing : public BreakpointCompiler, public ::testing::WithParamInterface<TListingCase> {};

// Each case must compile with no error and stay enabled, then match its listing line for line.
TEST_P(BreakpointListing, CompilesTo) { EXPECT_EQ(Listing(GetParam().Text), GetParam().Expected); }

// The case tables keep their layout: name, text, then the expected listing or report.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Precedence, BreakpointListing,
    ::testing::Values(
        TListingCase{"BitwiseBindsTighterThanAddition", "2 + 3 & 1",
                     {L("push int", 2), L("push int", 3), L("push int", 1), L("and"), L("add")}},
        TListingCase{"ComparisonBindsLooserThanAddition", "1 + 2 = 3",
                     {L("push int", 1), L("push int", 2), L("add"), L("push int", 3), L("=")}},
        TListingCase{"BitwiseBindsTighterThanMultiplication", "2 * 3 | 4",
                     {L("push int", 2), L("push int", 3), L("push int", 4), L("or"), L("mul")}},
        TListingCase{"MultiplicationBeforeAddition", "1 + 2 * 3",
                     {L("push int", 1), L("push int", 2), L("push int", 3), L("mul"), L("add")}},
        TListingCase{"LeftAssociative", "8 - 2 - 1",
                     {L("push int", 8), L("push int", 2), L("sub"), L("push int", 1), L("sub")}},
        TListingCase{"LogicalBindsLooserThanComparison", "a = 1 && b <> 2",
                     {L("push a"), L("push int", 1), L("="), L("push b"), L("push int", 2), L("<>"), L("land")}},
        TListingCase{"ConditionalAfterItsThreeParts", "a ? 1 : 2 + 3",
                     {L("push a"), L("push int", 1), L("push int", 2), L("push int", 3), L("add"), L("?")}},
        TListingCase{"NestedConditionalIsRightAssociative", "a ? 1 : b ? 2 : 3",
                     {L("push a"), L("push int", 1), L("push b"), L("push int", 2), L("push int", 3), L("?"),
                      L("?")}},
        TListingCase{"UnaryOperators", "-a + +b - !x - NOT y",
                     {L("push a"), L("neg"), L("push b"), L("add"), L("push x"), L("not"), L("sub"), L("push y"),
                      L("not"), L("sub")}},
        TListingCase{"Parentheses", "(1 + 2) * 3",
                     {L("push int", 1), L("push int", 2), L("add"), L("push int", 3), L("mul")}},
        TListingCase{"CommaRestartsTheStack", "a = 5, 0",
                     {L("push a"), L("push int", 5), L("="), L("restart"), L("push int", 0)}},
        TListingCase{"LinesSeparateNothing", "a\n=\n5",
                     {L("push a"), L("push int", 5), L("=")}}),
    CaseName<TListingCase>);

// Operators of one level apply left to right, each opcode emitted once its right operand is
// pushed; != is listed as <>, and the word forms AND, or and XOR, upper or lower case, give the
// same opcodes as &, | and ^.
INSTANTIATE_TEST_SUITE_P(
    Operators, BreakpointListing,
    ::testing::Values(
        TListingCase{"Logical", "1 && 2 || 3 ^^ 4",
                     {L("push int", 1), L("push int", 2), L("land"), L("push int", 3), L("lor"), L("push int", 4),
                      L("lxor")}},
        TListingCase{"Comparisons", "1 = 2 != 3 <> 4 > 5 >= 6 < 7 <= 8",
                     {L("push int", 1), L("push int", 2), L("="), L("push int", 3), L("<>"), L("push int", 4),
                      L("<>"), L("push int", 5), L(">"), L("push int", 6), L(">="), L("push int", 7), L("<"),
                      L("push int", 8), L("<=")}},
        TListingCase{"Multiplicative", "1 * 2 / 3 % 4",
                     {L("push int", 1), L("push int", 2), L("mul"), L("push int", 3), L("div"), L("push int", 4),
                      L("mod")}},
        TListingCase{"BitwiseSymbols", "1 & 2 | 3 ^ 4",
                     {L("push int", 1), L("push int", 2), L("and"), L("push int", 3), L("or"), L("push int", 4),
                      L("xor")}},
        TListingCase{"BitwiseWords", "1 AND 2 or 3 XOR 4",
                     {L("push int", 1), L("push int", 2), L("and"), L("push int", 3), L("or"), L("push int", 4),
                      L("xor")}}),
    CaseName<TListingCase>);

// Every number notation ends as push int: %101 and 101B are 5, 17Q is 15, 0FFH is 255, 'A' is 65
// and 0rXIV is 14, while floats round half to even, so 12.5 gives 12 and 13.5 gives 14. Register
// names are read in either case, CCR and cc both push f, and acca and sp become a and s. Counter
// names work all lower or all upper case, yet Cycle is unknown and compiles to nothing, while
// bIs16Bit is taken in any of its three spellings.
INSTANTIATE_TEST_SUITE_P(
    Primaries, BreakpointListing,
    ::testing::Values(
        TListingCase{"Empty", "", {}},
        TListingCase{"CommentOnly", "; nothing here", {}},
        TListingCase{"NumbersInEveryForm", "$1F, 0x10, %101, 17Q, 0FFH, 101B, 'A', 0rXIV, $FFFFFFFF",
                     {L("push int", 0x1F), L("restart"), L("push int", 0x10), L("restart"), L("push int", 5),
                      L("restart"), L("push int", 15), L("restart"), L("push int", 255), L("restart"),
                      L("push int", 5), L("restart"), L("push int", 65), L("restart"), L("push int", 14),
                      L("restart"), L("push int", 0xFFFFFFFF)}},
        TListingCase{"FloatsRoundHalvesToEven", "12.5, 13.5, 2.4",
                     {L("push int", 12), L("restart"), L("push int", 14), L("restart"), L("push int", 2)}},
        TListingCase{"EveryRegister", "a + B + d + CCR + cc + x + Y + u + S + pc + acca + sp",
                     {L("push a"), L("push b"), L("add"), L("push d"), L("add"), L("push f"), L("add"), L("push f"),
                      L("add"), L("push x"), L("add"), L("push y"), L("add"), L("push u"), L("add"), L("push s"),
                      L("add"), L("push pc"), L("add"), L("push a"), L("add"), L("push s"), L("add")}},
        TListingCase{"CountersAndTheDataAccess",
                     "cycle + CYCLE + tstate + TSTATE + addr + ADDR + data + DATA + dataword + DATAWORD + "
                     "bis16bit + BIS16BIT + bIs16Bit",
                     {L("push cycle"), L("push cycle"), L("add"), L("push T_State"), L("add"), L("push T_State"),
                      L("add"), L("push addr"), L("add"), L("push addr"), L("add"), L("push data"), L("add"),
                      L("push data"), L("add"), L("push dataword"), L("add"), L("push dataword"), L("add"),
                      L("push bIs16Bit"), L("add"), L("push bIs16Bit"), L("add"), L("push bIs16Bit"), L("add")}},
        TListingCase{"UnknownNamesCompileToNothing", "Cycle + nosuch + 1",
                     {L("add"), L("push int", 1), L("add")}},
        TListingCase{"ByteAndWordPeeks", "[ $1000 ] + [ $2000 ]W + [ 3 ]w",
                     {L("push int", 0x1000), L("peek"), L("push int", 0x2000), L("peekword"), L("add"),
                      L("push int", 3), L("peekword"), L("add")}},
        TListingCase{"PeekAddressIsAnExpression", "[ x + 2 ]",
                     {L("push x"), L("push int", 2), L("add"), L("peek")}}),
    CaseName<TListingCase>);

// All arguments are pushed in order before the call, and the operand counts those after the first,
// the condition: quorprint(1, a, 10) carries 2 and output_hex with four arguments carries 3. A
// function name without a parenthesis compiles to nothing, and a call may spread over several
// lines.
INSTANTIATE_TEST_SUITE_P(
    Functions, BreakpointListing,
    ::testing::Values(
        TListingCase{"QuorPrintCountsTheArgumentsAfterTheCondition", "quorprint(1, a, 10)",
                     {L("push int", 1), L("push a"), L("push int", 10), L("quorprint", 2)}},
        TListingCase{"QuorPrintHex", "QUORPRINTHEX(a = 1, x)",
                     {L("push a"), L("push int", 1), L("="), L("push x"), L("quorprinthex", 1)}},
        TListingCase{"OutputHex", "output_hex(pc >= $1000, 2, a, b)",
                     {L("push pc"), L("push int", 0x1000), L(">="), L("push int", 2), L("push a"), L("push b"),
                      L("output_hex", 3)}},
        TListingCase{"OutputBin", "OUTPUT_BIN(1, 2, 3)",
                     {L("push int", 1), L("push int", 2), L("push int", 3), L("output_bin", 2)}},
        TListingCase{"DisplayAddrArgumentsAreNotCounted", "quordisplayaddr(1, 0)",
                     {L("push int", 1), L("push int", 0), L("quordisplayaddr", 1)}},
        TListingCase{"WithoutParenthesisTheNameIsNothing", "quorprint + 1",
                     {L("push int", 1), L("add")}},
        TListingCase{"ArgumentsSpanLines", "quorprint(1,\n a,\n b)",
                     {L("push int", 1), L("push a"), L("push b"), L("quorprint", 2)}}),
    CaseName<TListingCase>);

// A store pushes the address, then the whole right side, then poke or pokeword; in a chain the
// inner store sits inside the outer right side, so its poke comes first, and parentheses around an
// access keep it a store target.
INSTANTIATE_TEST_SUITE_P(
    Assignment, BreakpointListing,
    ::testing::Values(
        TListingCase{"ByteStore", "[ $1000 ] := 7",
                     {L("push int", 0x1000), L("push int", 7), L("poke")}},
        TListingCase{"WordStore", "[ $1000 ]W := $1234",
                     {L("push int", 0x1000), L("push int", 0x1234), L("pokeword")}},
        TListingCase{"RightSideIsAWholeExpression", "[ 1 ] := a ? 2 : 3",
                     {L("push int", 1), L("push a"), L("push int", 2), L("push int", 3), L("?"), L("poke")}},
        TListingCase{"ChainedStores", "[ 1 ] := [ 2 ] := 3",
                     {L("push int", 1), L("push int", 2), L("push int", 3), L("poke"), L("poke")}},
        TListingCase{"BracketedAccessIsStillAnAccess", "([ 1 ]) := 3",
                     {L("push int", 1), L("push int", 3), L("poke")}}),
    CaseName<TListingCase>);
// clang-format on

TEST_F(BreakpointCompiler, ProgramEndsWithEnd) {
  // "a = 5" gives three instructions plus the end, and an empty text compiles to the end alone and
  // stays enabled.
  const TBreakpointCompilation Compiled = Compile("a = 5");
  ASSERT_EQ(Compiled.Program.Code.size(), 4u);
  EXPECT_EQ(Compiled.Program.Code.back(), (TBreakpointInstruction{boEnd, 0}));
  EXPECT_EQ(Compile("").Program.Code, (std::vector<TBreakpointInstruction>{{boEnd, 0}}));
  EXPECT_TRUE(Compile("").Program.bEnabled);
}

// A compile error: the error texts in the order met, then every item of the text.
struct TErrorCase {
  std::string Name;
  std::string Text;
  TLines Report;
  // Most errors disable the program; the one case expecting it still enabled, quorprint with only
  // its condition, sets this true.
  bool bEnabled = false;
};

class BreakpointErrors : public BreakpointCompiler, public ::testing::WithParamInterface<TErrorCase> {};

// Report must match exactly, error texts in the order met followed by the item dump ending in
// Null, and at least one error must be counted.
TEST_P(BreakpointErrors, ReportTheErrorThenTheItems) {
  const TErrorCase& Case = GetParam();
  const TBreakpointCompilation Compiled = Compile(Case.Text);
  EXPECT_EQ(Compiled.Report, Case.Report);
  EXPECT_EQ(Compiled.Program.bEnabled, Case.bEnabled);
  EXPECT_GT(Compiled.nErrors, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakpointErrors,
    ::testing::Values(
        TErrorCase{"AssignmentToARegister", "a := 1", {"Assignment", "Token {a}", "Char {:=}", "Integer {1}", "Null"}},
        TErrorCase{"AssignmentToAnUnknownNameAfterAnAccess", "[1] + nosuch := 2",
                   {"Assignment", "Char {[}", "Integer {1}", "Char {]}", "Char {+}", "Ident {nosuch}", "Char {:=}",
                    "Integer {2}", "Null"}},
        TErrorCase{"OutputHexWithoutValues", "output_hex(1,2)",
                   {"Not enough parameters", "Token {output_hex}", "Char {(}", "Integer {1}", "Char {,}",
                    "Integer {2}", "Char {)}", "Null"}},
        TErrorCase{"OutputBinWithoutValues", "output_bin(1,2)",
                   {"Not enough parameters", "Token {output_bin}", "Char {(}", "Integer {1}", "Char {,}",
                    "Integer {2}", "Char {)}", "Null"}},
        TErrorCase{"QuorPrintWithoutArgumentsIsOnlyReported", "quorprint(1)",
                   {"Syntax_Error", "Token {quorprint}", "Char {(}", "Integer {1}", "Char {)}", "Null"},
                   true},
        TErrorCase{"QuorPrintHexWithoutArgumentsDisables", "quorprinthex(1)",
                   {"Syntax_Error", "Token {quorprinthex}", "Char {(}", "Integer {1}", "Char {)}", "Null"}},
        TErrorCase{"DisplayAddrWithoutArgumentsDisables", "quordisplayaddr(1)",
                   {"Syntax_Error", "Token {quordisplayaddr}", "Char {(}", "Integer {1}", "Char {)}", "Null"}},
        TErrorCase{"OutputHexWithoutAnyArgument", "output_hex(1)",
                   {"Syntax_Error", "Not enough parameters", "Token {output_hex}", "Char {(}", "Integer {1}",
                    "Char {)}", "Null"}},
        TErrorCase{"MissingCloseOfACall", "quorprint(1, 2",
                   {"Syntax_Error", "Token {quorprint}", "Char {(}", "Integer {1}", "Char {,}", "Integer {2}",
                    "Null"}},
        TErrorCase{"MissingParenthesis", "(1 + 2", {"Syntax_Error", "Char {(}", "Integer {1}", "Char {+}",
                                                    "Integer {2}", "Null"}},
        TErrorCase{"MissingBracket", "[1", {"Syntax_Error", "Char {[}", "Integer {1}", "Null"}},
        TErrorCase{"MissingColon", "a ? 1", {"Syntax_Error", "Token {a}", "Char {?}", "Integer {1}", "Null"}},
        TErrorCase{"MissingOperand", "1 +", {"Syntax_Error", "Integer {1}", "Char {+}", "Null"}},
        TErrorCase{"KeywordThatIsNoPrimary", "dp = 1",
                   {"Syntax_Error", "Token {dp}", "Char {=}", "Integer {1}", "Null"}},
        TErrorCase{"StringAndFloatItems", "\"text\" 12.5",
                   {"Syntax_Error", "String \"text\"", "Float {12.5}", "Null"}},
        TErrorCase{"MalformedNumber", "1AB", {"Syntax_Error", "Unknown {1AB}", "Null"}},
        TErrorCase{"LoneDollar", "$ + 1", {"Syntax_Error", "Char {$}", "Char {+}", "Integer {1}", "Null"}},
        TErrorCase{"EveryErrorIsReported", "a := 1, (2",
                   {"Assignment", "Syntax_Error", "Token {a}", "Char {:=}", "Integer {1}", "Char {,}", "Char {(}",
                    "Integer {2}", "Null"}},
        TErrorCase{"DumpSkipsLineEndsAndComments", "1 +\n; note\n\n)",
                   {"Syntax_Error", "Integer {1}", "Char {+}", "Char {)}", "Null"}},
        TErrorCase{"DumpGoesOnPastTheProgram", "(1 2) 3",
                   {"Syntax_Error", "Char {(}", "Integer {1}", "Integer {2}", "Char {)}", "Integer {3}", "Null"}}),
    CaseName<TErrorCase>);
// clang-format on

TEST_F(BreakpointCompiler, TrailingTextIsIgnoredWithoutAnError) {
  // Parsing stops after the first complete expression, so the unread junk and unclosed bracket
  // raise nothing and the listing holds only a = 5.
  const TBreakpointCompilation Compiled = Compile("a = 5 junk [ 1");
  EXPECT_EQ(Compiled.nErrors, 0);
  EXPECT_EQ(Compiled.Report, (TLines{L("push a"), L("push int", 5), L("=")}));
}

TEST_F(BreakpointCompiler, StringEscapesFollowTheOption) {
  // A string is not a valid primary, so both texts fail; the dump shows the escape raw without the
  // option and decoded to A with it.
  EXPECT_EQ(Compile("\"a\\x41\"").Report, (TLines{"Syntax_Error", "String \"a\\x41\"", "Null"}));
  EXPECT_EQ(Compile("\"a\\x41\"", true).Report, (TLines{"Syntax_Error", "String \"aA\"", "Null"}));
}

TEST_F(BreakpointCompiler, NamesOfTheLastAssembly) {
  // The assembly defines count as 3, start at $1234, ratio as 2.5, a string equate, a procedure pr
  // holding inside, and a macro m.
  ASSERT_TRUE(
      Assemble("count EQU 3\nratio EQU 2.5\nname EQU \"x\"\n ORG $1234\nstart NOP\npr PROC\ninside NOP\n PEND\n"
               "m MACRO()\n MEND"));
  // Symbols compile to their values: ratio rounds to 2 like any float, and inside, reached as
  // pr.inside, is $1235, right after the one-byte NOP at start.
  EXPECT_EQ(Listing("count + start + ratio + pr.inside"),
            (TLines{L("push int", 3), L("push int", 0x1234), L("add"), L("push int", 2), L("add"),
                    L("push int", 0x1235), L("add")}));
  // The count is read after the listing above, so only the single compile below is measured.
  const int References = Symbol("count")->ReferenceCount;
  Compile("count");
  EXPECT_EQ(Symbol("count")->ReferenceCount, References + 1) << "a data-breakpoint expression counts a reference";
  EXPECT_EQ(Compile("Count").Report, TLines{}) << "names are case-sensitive: Count is unknown";
  // A string equate and a macro are known symbols but not numbers, so unlike an unknown name they
  // fail and disable the program.
  for (const char* Text : {"name", "m"}) {
    const TBreakpointCompilation Compiled = Compile(Text);
    EXPECT_EQ(Compiled.Report.front(), "Syntax_Error") << Text << ": a symbol that is not a number";
    EXPECT_FALSE(Compiled.Program.bEnabled) << Text;
  }
  // The procedure prefix alone, with nothing after the dot, fails instead of compiling to nothing
  // as an unknown name does.
  EXPECT_EQ(Compile("pr.").Report.front(), "Syntax_Error");
}

TEST_F(BreakpointCompiler, NamedValuesComeBeforeSymbols) {
  // With a symbol named cycle in the table, the name still compiles to the cycle counter push.
  ASSERT_TRUE(Assemble("cycle EQU 7"));
  EXPECT_EQ(Listing("cycle"), TLines{L("push cycle")});
}

TEST_F(BreakpointCompiler, The6309KeywordSet) {
  // Switches the workspace to the 6309 keywords, which the shared reader then uses.
  Select6309();
  // W is a register keyword there: the access stays a byte peek and the W is left over.
  EXPECT_EQ(Listing("[ $1000 ]W := $1234"), (TLines{L("push int", 0x1000), L("peek")}));
  // ADDR is a 6309 mnemonic; it still names the data address.
  EXPECT_EQ(Listing("ADDR + addr"), (TLines{L("push addr"), L("push addr"), L("add")}));
}

// A program holds at most 999 instructions, its end included.
TEST_F(BreakpointCompiler, ProgramSizeLimit) {
  // Sum(n) is -1 followed by n-1 terms of +1: the -1 gives push int and neg, and each +1 gives
  // push int and add.
  auto Sum = [](int Terms) {
    std::string Text = "-1";
    for (int i = 1; i < Terms; ++i) Text += "+1";
    return Text;  // 2 x Terms instructions before the end
  };
  // 499 terms give 998 instructions, so with the end the program fills the 999 limit exactly.
  const TBreakpointCompilation Fits = Compile(Sum(499));
  EXPECT_EQ(Fits.Program.Code.size(), 999u);
  EXPECT_EQ(Fits.Program.Code.back().Op, boEnd);
  EXPECT_TRUE(Fits.Program.bEnabled);
  EXPECT_FALSE(Fits.bTooLong);

  // One term more needs 1000 instructions before the end; the code is cut at 999, flagged too long
  // and disabled, yet no compile error is counted.
  const TBreakpointCompilation TooLong = Compile(Sum(500));
  EXPECT_EQ(TooLong.Program.Code.size(), 999u);
  EXPECT_TRUE(TooLong.bTooLong);
  EXPECT_FALSE(TooLong.Program.bEnabled);
  EXPECT_EQ(TooLong.nErrors, 0);
  EXPECT_EQ(TooLong.Report.size(), 999u) << "the listing of what fitted";
}

TEST_F(BreakpointCompiler, DeepNestingIsAnErrorNotACrash) {
  // A hundred levels of parentheses compile to the single push they wrap.
  const std::string Shallow = std::string(100, '(') + "1" + std::string(100, ')');
  EXPECT_EQ(Listing(Shallow), TLines{L("push int", 1)});
  // Each long text is a deep, unfinished chain of open parentheses, unary minus, logical not,
  // conditionals or stores; each must come back disabled with Syntax_Error first in its report.
  for (const std::string& Text : {std::string(100000, '('),
                                  [] {
                                    std::string Chain;
                                    for (int i = 0; i < 50000; ++i) Chain += "- ";
                                    return Chain;
                                  }(),
                                  std::string(50000, '!'),
                                  [] {
                                    std::string Chain;
                                    for (int i = 0; i < 20000; ++i) Chain += "1?";
                                    return Chain;
                                  }(),
                                  [] {
                                    std::string Chain;
                                    for (int i = 0; i < 20000; ++i) Chain += "[1]:=";
                                    return Chain;
                                  }()}) {
    const TBreakpointCompilation Compiled = Compile(Text);
    // Only the first ten characters go into a failure message, since the texts run to tens of
    // thousands.
    EXPECT_FALSE(Compiled.Program.bEnabled) << Text.substr(0, 10);
    EXPECT_EQ(Compiled.Report.front(), "Syntax_Error") << Text.substr(0, 10);
  }
  // The reader left in the middle of a text reads the next one from its start.
  EXPECT_EQ(Listing("a = 5"), (TLines{L("push a"), L("push int", 5), L("=")}));
}

TEST(BreakpointOpcodes, ListingNames) {
  // Names indexed by opcode number, 0 to 53, in the order OpcodeName returns them.
  const std::vector<std::string> Names = {"push int",
                                          "push a",
                                          "push b",
                                          "push f",
                                          "push d",
                                          "push s",
                                          "push u",
                                          "push pc",
                                          "push x",
                                          "push y",
                                          "neg",
                                          "not",
                                          "add",
                                          "sub",
                                          "mul",
                                          "div",
                                          "land",
                                          "lor",
                                          "and",
                                          "or",
                                          "lxor",
                                          "xor",
                                          ">",
                                          ">=",
                                          "<",
                                          "<=",
                                          "=",
                                          "<>",
                                          "z",
                                          "nz",
                                          "nc",
                                          "m",
                                          "p",
                                          "peek",
                                          "peekword",
                                          "peeklong",
                                          "quorprint",
                                          "quorprinthex",
                                          "restart",
                                          "?",
                                          "push T_State",
                                          "push cycle",
                                          "mod",
                                          "quordisplayaddr",
                                          "poke",
                                          "pokeword",
                                          "pokelong",
                                          "push addr",
                                          "push data",
                                          "push dataword",
                                          "push bIs16Bit",
                                          "end",
                                          "output_bin",
                                          "output_hex"};
  // The size check keeps the loop below from reading past the end of the table.
  ASSERT_EQ(Names.size(), 54u);
  for (int Op = 0; Op < 54; ++Op) EXPECT_EQ(OpcodeName(Op), Names[static_cast<size_t>(Op)]) << Op;
  // Any number outside 0 to 53, negative ones included, is named unk.
  for (int Op : {54, 200, 255, -1}) EXPECT_EQ(OpcodeName(Op), "unk") << Op;
  // The operand prints as eight hex digits of its 32-bit pattern, so -2 shows as FFFFFFFE, and an
  // unknown opcode still prints its operand.
  EXPECT_EQ(ListingLine({boPushInt, -2}), "push int [FFFFFFFE]");
  EXPECT_EQ(ListingLine({99, 0x1A}), "unk [0000001A]");
}

}  // namespace
}  // namespace quor::test
