/*
 * These tests drive TLexer over in-memory source lines and compare the items it yields: numbers in
 * many notations, strings with and without escapes, comments, operator pairs, identifiers and
 * keywords. The fixture is itself the lexer's host, so it records errors, fatal errors and
 * leading-zero warnings, and it answers keyword-text evaluation itself. Each test calls Load
 * before reading. It then walks the items with GetItem, peeks with LookItem, or saves and restores
 * positions. A subclass sets up a macro frame by hand to test how parameter names in a macro body
 * are replaced by the items of their arguments.
 */
#include "assembler/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor {
namespace {

// Holds one lexed item for comparison: its kind, its text, and an integer that is the token number
// for I_TokenN, the value for I_Integer, and 0 for anything else.
struct TSeen {
  TItem Item;
  std::string Text;
  int32_t Int = 0;
  friend bool operator==(const TSeen&, const TSeen&) = default;
};

// Lets gtest print a mismatched item as {kind, "text", value}.
std::ostream& operator<<(std::ostream& Out, const TSeen& Seen) {
  return Out << "{" << int(Seen.Item) << ", \"" << Seen.Text << "\", " << Seen.Int << "}";
}

// Derives from TLexerHost so the lexer it owns reports back to this fixture through the overrides
// below.
class LexerTest : public ::testing::Test, protected TLexerHost {
 protected:
  // Resets the lexer's stacks and state and points it at source 0. After this the current item is
  // I_EOL, which Items() skips, so the first real item comes from the first GetItem.
  void Load(std::vector<std::string> Text) {
    Lines = std::move(Text);
    Lexer.ResetLexStacks();
    Lexer.SetSource(0, &Lines);
    Lexer.ResetLexer();
  }

  // The items from the current one up to the end of the source, end-of-line items left out.
  std::vector<TSeen> Items() {
    std::vector<TSeen> Seen;
    // The guard stops the loop after 1000 items if the lexer never reaches I_Null.
    for (int Guard = 0; Lexer.Lex.Item != I_Null && Guard < 1000; ++Guard) {
      if (Lexer.Lex.Item != I_EOL) {
        const TItem Kind = Lexer.Lex.Item;
        const int32_t Value = Kind == I_TokenN ? Lexer.Lex.ITokVal : Kind == I_Integer ? Lexer.Lex.INumVal : 0;
        Seen.push_back({Lexer.Lex.Item, Lexer.Lex.ITxt, Value});
      }
      Lexer.GetItem();
    }
    return Seen;
  }

  std::vector<TSeen> ItemsOf(const std::string& Line) {
    Load({Line});
    return Items();
  }

  void LexError(int Code) override { Errors.push_back(Code); }
  void LexFatalError(int Code) override { Fatal.push_back(Code); }
  void LexLeadingZeroWarning(std::string_view Number) override { Warnings.emplace_back(Number); }
  // Stands in for the evaluator: a string item is the whole expression.
  bool LexEvaluateKeywordText(std::string& Text) override {
    // Peeks at the next item. A string is taken as the keyword text, consumed, and the following
    // item is peeked, so the lexer continues after it. Any other item gives false.
    Lexer.LookItem();
    if (Lexer.Lex.Item != I_String) return false;
    Text = Lexer.Lex.ITxt;
    Lexer.GetItem();
    Lexer.LookItem();
    return true;
  }

  TKeywordTable Keywords;
  TSourceLines Lines;
  // Members are built in declaration order, so Keywords already exists when the lexer is
  // constructed with a reference to it and to this host.
  TLexer Lexer{Keywords, *this};
  std::vector<int> Errors, Fatal;
  std::vector<std::string> Warnings;
  // The lexer's option pointers (pWarnLeadingZero, pSupportStringEscapes) are aimed at this value,
  // and 1 switches the option on.
  int32_t OptionOn = 1;
};

// These build the expected items. Only Int carries a value.
TSeen Int(int32_t Value, std::string Text) { return {I_Integer, std::move(Text), Value}; }
TSeen Chr(std::string Text) { return {I_Char, std::move(Text), 0}; }
TSeen Id(std::string Text) { return {I_Ident, std::move(Text), 0}; }
TSeen Str(std::string Text) { return {I_String, std::move(Text), 0}; }
TSeen Unknown(std::string Text) { return {I_Unknown, std::move(Text), 0}; }

TEST_F(LexerTest, NumberForms) {
  // Worked cases: "%1010 0101" joins across the space into binary 10100101 = 0xA5, and "$12 34"
  // into 0x1234. "0rXIV" is read as the Roman numeral 14. "17Q" is octal 17 = 15, while "18Q" has
  // a non-octal digit and becomes one Unknown item. "1AB" has an A in front of the B suffix, so it
  // is Unknown. "4294967297" is 2^32 + 1 and ends up as 1. "'AB'" packs two characters as 0x41 *
  // 256 + 0x42 = 0x4142.
  const struct {
    const char* Source;
    std::vector<TSeen> Expected;
  } Cases[] = {
      {"%1010 0101", {Int(0xA5, "%10100101")}},
      {"% 3", {Chr("%"), Int(3, "3")}},
      {"n %m", {Id("n"), Chr("%"), Id("m")}},
      {"$", {Chr("$")}},
      {"$ +", {Chr("$"), Chr("+")}},
      {"$ 10", {Int(16, "$ 10")}},
      {"$12 34", {Int(0x1234, "$12 34")}},
      {"$ff", {Int(255, "$FF")}},
      {"0x1f", {Int(31, "0X1F")}},
      {"0xG", {Int(0, "0"), Id("xG")}},
      {"0rXIV", {Int(14, "0RXIV")}},
      {"0riiii", {Int(4, "0RIIII")}},
      {"0rQ", {Int(0, "0"), Id("rQ")}},
      {"0FFH", {Int(255, "0FFH")}},
      {"17Q 17o", {Int(15, "17Q"), Int(15, "17O")}},
      {"18Q", {Unknown("18Q")}},
      {"101B", {Int(5, "101B")}},
      {"1AB", {Unknown("1AB")}},
      {"017", {Int(15, "017")}},
      {"07", {Int(7, "07")}},
      {"08", {Unknown("08")}},
      {"1A", {Unknown("1A")}},
      {"4294967297", {Int(1, "4294967297")}},
      {"1..5", {Int(1, "1"), Chr(".."), Int(5, "5")}},
      {"'A' 'AB'", {Int(65, "A"), Int(0x4142, "AB")}},
  };
  // Hex and radix texts come back upper-cased, as in "$FF" and "0X1F". A prefix with no valid
  // digit after it yields a 0 integer and the rest as an identifier, as in "0xG" and "0rQ".
  for (const auto& Case : Cases) EXPECT_EQ(ItemsOf(Case.Source), Case.Expected) << Case.Source;
}

TEST_F(LexerTest, DecimalFractionsAreFloats) {
  for (const auto& [Source, Value] :
       {std::pair{"12.5", 12.5L}, std::pair{"1.", 1.0L}, std::pair{"0.25", 0.25L}}) {
    // After Load the current item is the end of line, so one GetItem reaches the number. Its value
    // is then in IFltVal, not in the integer fields.
    Load({Source});
    EXPECT_EQ(Lexer.Lex.Item, I_EOL);
    Lexer.GetItem();
    EXPECT_EQ(Lexer.Lex.Item, I_Float) << Source;
    EXPECT_EQ(Lexer.IFltVal, Value) << Source;
  }
}

TEST_F(LexerTest, LeadingZeroWarningsOnlyForRealOctalValues) {
  Lexer.pWarnLeadingZero = &OptionOn;
  ItemsOf("017 07 017Q 017O 10");
  // Only "017" warns. "07" means the same in octal and decimal, a Q or O suffix marks the octal on
  // purpose, and "10" has no leading zero.
  EXPECT_EQ(Warnings, std::vector<std::string>{"017"});
  Warnings.clear();
  Load({"017"});
  // While bSkipping is set, the same "017" gives no warning.
  Lexer.bSkipping = true;
  Items();
  EXPECT_TRUE(Warnings.empty());
}

TEST_F(LexerTest, RadixAppliesOnlyToNumbersWithLeadingZero) {
  Lexer.pWarnLeadingZero = &OptionOn;
  Lexer.bRadixSet = true;
  Lexer.Radix = 16;
  // With radix 16 set, "010" is 16 but "10" stays decimal 10. No leading-zero warning is given
  // because the radix is explicit.
  EXPECT_EQ(ItemsOf("010 10 0ff"), (std::vector{Int(16, "010"), Int(10, "10"), Int(255, "0FF")}));
  EXPECT_TRUE(Warnings.empty());
  Lexer.Radix = 2;
  // In radix 2 the digit 2 ends "010" (= 2), and "2" then lexes as a separate decimal number.
  EXPECT_EQ(ItemsOf("0102"), (std::vector{Int(2, "010"), Int(2, "2")}));
}

TEST_F(LexerTest, StringsAndQuotes) {
  EXPECT_EQ(ItemsOf(R"("a""b")"), std::vector{Str("a\"b")});
  EXPECT_EQ(ItemsOf(R"("a\" q)"), (std::vector{Str("a\\"), Id("q")}));  // no escapes: \ is text
  Lexer.bQuoteIsNumber = false;
  // With bQuoteIsNumber off, single quotes delimit strings instead of character numbers, and a
  // doubled quote inside stands for one quote.
  EXPECT_EQ(ItemsOf("'AB' 'it''s'"), (std::vector{Str("AB"), Str("it's")}));
  EXPECT_TRUE(Errors.empty());
}

TEST_F(LexerTest, EscapesWhenEnabled) {
  // Both options point at OptionOn. Cases: \x41 is A, \101 is octal for A, \T is a tab like \n's
  // newline, \e is 0x1B, \q gives q, and \x with no digits gives a zero byte.
  Lexer.pSupportStringEscapes = &OptionOn;
  Lexer.bQuoteIsNumber = false;
  const std::pair<const char*, std::string> Cases[] = {
      {R"("a\"b")", "a\"b"},
      {R"("a\\")", "a\\"},
      {R"('a\\')", "a\\"},
      {R"("\x41\z")", std::string("A\0", 2)},
      {R"("\101\n\T")", "A\n\t"},
      {R"("\q\e")", "q\x1B"},
      {R"("\x")", std::string(1, '\0')},
      {R"("ab\")", "ab"},  // a backslash at the very end is dropped
  };
  for (const auto& [Source, Text] : Cases) EXPECT_EQ(ItemsOf(Source), std::vector{Str(Text)}) << Source;
}

TEST_F(LexerTest, UnterminatedStringIsReportedAndTheNextLineLexes) {
  // The string has no closing quote: its text up to the line end is still returned, error 203 is
  // recorded once, and the next line lexes as usual.
  Load({R"(  "abc)", "nxt"});
  EXPECT_EQ(Items(), (std::vector{Str("abc"), Id("nxt")}));
  EXPECT_EQ(Errors, std::vector<int>{203});
}

TEST_F(LexerTest, CommentsEndTheLine) {
  // Both ";" and "//" end the line, and a quote after them starts no string.
  EXPECT_EQ(ItemsOf("lda ; comment"), std::vector<TSeen>({{I_TokenN, "lda", tLDA}}));
  EXPECT_EQ(ItemsOf("x // comment 'quote"), std::vector<TSeen>({{I_TokenN, "x", tX}}));
  EXPECT_EQ(ItemsOf("m/n /* */"), (std::vector{Id("m"), Chr("/"), Id("n"), Chr("/*"), Chr("*/")}));
}

TEST_F(LexerTest, PairsAndSingleCharacters) {
  const std::vector<std::string> Pairs = {"<=", "<>", ">=", "&&", "<<", ">>", "!=", "..", "==",
                                          ":=", "::", "||", "^^", "--", "++", "*/"};
  std::string Line;
  std::vector<TSeen> Expected;
  // Each two-character pair lexes as a single I_Char item, and the single characters after them
  // stay one item each.
  for (const std::string& Pair : Pairs) {
    Line += Pair + " ";
    Expected.push_back(Chr(Pair));
  }
  Line += "< > = ! ^ & | ( ) [ ] { } ? : @ ~ #";
  for (const char* Single : {"<", ">", "=", "!", "^", "&", "|", "(", ")", "[", "]", "{", "}", "?", ":",
                             "@", "~", "#"}) {
    Expected.push_back(Chr(Single));
  }
  EXPECT_EQ(ItemsOf(Line), Expected);
}

TEST_F(LexerTest, IdentifiersAndKeywordsAreCaseExact) {
  // Only the all-lower and all-upper forms are keywords. "$" and "%" may appear inside an
  // identifier after its first character.
  EXPECT_EQ(ItemsOf("Lda lda LDA _x1 a$b%c"),
            (std::vector<TSeen>{Id("Lda"), {I_TokenN, "lda", tLDA}, {I_TokenN, "LDA", tLDA}, Id("_x1"),
                                Id("a$b%c")}));
}

TEST_F(LexerTest, EveryLineGivesOneEndOfLineAndTheSourceEndsWithNull) {
  Load({"", "  ", "x1", ""});
  std::vector<TItem> Kinds;
  std::vector<int32_t> ItemLines;
  for (int Guard = 0; Guard < 20; ++Guard) {
    Kinds.push_back(Lexer.Lex.Item);
    ItemLines.push_back(Lexer.Lex.ILine);
    if (Lexer.Lex.Item == I_Null) break;
    Lexer.GetItem();
  }
  EXPECT_EQ(Kinds, (std::vector<TItem>{I_EOL, I_EOL, I_Ident, I_EOL, I_Null}));
  EXPECT_EQ(ItemLines[2], 3);  // the identifier stands on line 3
  EXPECT_EQ(ItemLines[3], 3);  // and its end of line belongs to it
  Lexer.GetItem();
  EXPECT_EQ(Lexer.Lex.Item, I_Null);  // and stays there
}

TEST_F(LexerTest, LookItemDoesNotConsume) {
  Load({"p q"});
  // LookItem fills Lex with the next item without moving on: a second peek shows the same "p", and
  // the next GetItem returns that same "p".
  Lexer.LookItem();
  EXPECT_EQ(Lexer.Lex.ITxt, "p");
  Lexer.LookItem();
  EXPECT_EQ(Lexer.Lex.ITxt, "p");
  Lexer.GetItem();
  EXPECT_EQ(Lexer.Lex.ITxt, "p");
  Lexer.GetItem();
  EXPECT_EQ(Lexer.Lex.ITxt, "q");
}

TEST_F(LexerTest, LookItemCrossesLinesInsideParentheses) {
  Load({"p", "q"});
  Lexer.GetItem();  // p
  // A MultiLineDepth of 1 lets the peek pass over the end of line to "q" on the next line.
  Lexer.MultiLineDepth = 1;
  Lexer.LookItem();
  EXPECT_EQ(Lexer.Lex.Item, I_Ident);
  EXPECT_EQ(Lexer.Lex.ITxt, "q");
}

TEST_F(LexerTest, SkipToEndOfLineStopsAtTheLineEvenInsideParentheses) {
  Load({"m n o", "r"});
  Lexer.GetItem();  // m
  Lexer.MultiLineDepth = 1;
  // SkipToEndOfLine ignores MultiLineDepth: the peek that follows sees the line's end, the first
  // GetItem takes it, and the second reaches "r".
  Lexer.SkipToEndOfLine();
  Lexer.LookItem();
  EXPECT_EQ(Lexer.Lex.Item, I_EOL);
  Lexer.GetItem();
  Lexer.GetItem();
  EXPECT_EQ(Lexer.Lex.ITxt, "r");
}

TEST_F(LexerTest, SavedPositionsReadTheSameItemsAgain) {
  Load({"one two", "three"});
  Lexer.GetItem();  // one
  TLexPos Saved;
  // The position is saved while "one" is current. Restoring it replays the same items, across the
  // line break to "three".
  Lexer.SaveLexPos(Saved);
  const std::vector<TSeen> First = Items();
  Lexer.RestoreLexPos(Saved, true);
  EXPECT_EQ(Items(), First);
  EXPECT_EQ(First, (std::vector{Id("one"), Id("two"), Id("three")}));
}

TEST_F(LexerTest, ShowItemDescribesEachKind) {
  const std::pair<const char*, const char*> Cases[] = {
      {"lda", "Token {lda}"}, {"abc", "Ident {abc}"},   {",", "Char {,}"},
      {"12", "Integer {12}"}, {"1AB", "Unknown {1AB}"}, {"\"s\"", "String \"s\""},
  };
  for (const auto& [Source, Text] : Cases) {
    // Each case lexes one item. ShowItem names the kind and shows the text in braces, or in double
    // quotes for a string.
    Load({Source});
    Lexer.GetItem();
    EXPECT_EQ(Lexer.ShowItem(), Text);
  }
  Load({});
  EXPECT_EQ(Lexer.ShowItem(), "Null");
}

// A macro call "m(5+1, abc)" on line 1 whose body, line 2, uses both parameters.
class ParameterSubstitutionTest : public LexerTest {
 protected:
  void SetUpCall(const std::string& Body) {
    Load({"m(5+1, abc)", Body});
    Lexer.GetItem();  // m
    Lexer.GetItem();  // (
    auto& Params = Lexer.MacroStack[1].LocalParameterList;
    Params.assign(2, TMacroParam{});
    Params[0].Name = "p1";
    Params[1].Name = "p2";
    for (TMacroParam& Param : Params) {
      Lexer.SaveLexPos(Param.Pos);
      do Lexer.GetItem();
      while (!Lexer.IsChar(",") && !Lexer.IsChar(")"));
      Param.LexTermLine = Lexer.TermLine;
      Param.LexTermPos = Lexer.TermPos;
      Param.LexTermSrc = Lexer.TermSrc;
    }
    Lexer.GetItem();  // the end of the call line
    // Frame 1 becomes the active macro, so names in the body that match a parameter name are
    // replaced from here on.
    Lexer.Lex.pActiveMacro = 1;
  }
};

TEST_F(ParameterSubstitutionTest, ArgumentsAreReadAsItemStreams) {
  // p1 expands to the three items of "5+1" and p2 to "abc". p3 matches no parameter and stays an
  // identifier. After the last argument the parameter stack is back at 0.
  SetUpCall("p1 * 2, p2, p3");
  Lexer.GetItem();
  EXPECT_EQ(Items(), (std::vector{Int(5, "5"), Chr("+"), Int(1, "1"), Chr("*"), Int(2, "2"), Chr(","),
                                  Id("abc"), Chr(","), Id("p3")}));
  EXPECT_EQ(Lexer.Lex.pParserParamStack, 0);
}

TEST_F(ParameterSubstitutionTest, NoSubstitutionWhileSkipping) {
  SetUpCall("p1");
  // While skipping, the parameter name stays a plain identifier.
  Lexer.bSkipping = true;
  Lexer.GetItem();
  EXPECT_EQ(Items(), std::vector{Id("p1")});
}

TEST_F(ParameterSubstitutionTest, ArgumentNamingItselfEndsAsAFatalError) {
  // An argument whose text is the parameter's own name, read inside the same call.
  Load({"prm)"});
  auto& Params = Lexer.MacroStack[1].LocalParameterList;
  Params.assign(1, TMacroParam{});
  Params[0].Name = "prm";
  Lexer.Lex.pActiveMacro = 1;
  Lexer.SaveLexPos(Params[0].Pos);
  // The end mark lies on a line the source never reaches, so reading the argument never ends it.
  // Each "prm" read substitutes again until the parameter stack is full, which records fatal error
  // 212.
  Params[0].LexTermLine = 99;  // never reached
  Lexer.GetItem();
  EXPECT_EQ(Fatal, std::vector<int>{212});
  EXPECT_EQ(Lexer.Lex.pParserParamStack, TLexer::ParamStackSize);
}

TEST_F(LexerTest, BackslashBuildsAKeywordInsideMacros) {
  // Inside an active macro, a backslash followed by a string builds the keyword named by that
  // string, through LexEvaluateKeywordText.
  Load({R"(\ "LDA" #1)"});
  Lexer.Lex.pActiveMacro = 1;
  Lexer.GetItem();
  EXPECT_EQ(Items(), (std::vector<TSeen>{{I_TokenN, "LDA", tLDA}, Chr("#"), Int(1, "1")}));
  Load({R"(\ "nokeyword" 1)"});
  Lexer.Lex.pActiveMacro = 1;
  Lexer.GetItem();
  // A string that names no keyword records error 201 and leaves the item as I_Null.
  EXPECT_EQ(Lexer.Lex.Item, I_Null);
  EXPECT_EQ(Errors, std::vector<int>{201});
  // The reload resets the lexer, so no macro is active and the backslash is an ordinary character.
  Load({R"(\ 5)"});
  EXPECT_EQ(Items(), (std::vector{Chr("\\"), Int(5, "5")}));  // outside macros
}

}  // namespace
}  // namespace quor
