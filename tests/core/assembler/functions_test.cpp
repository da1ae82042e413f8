/*
 * Tests the built-in expression functions, each assembled as "result = function" and read back.
 * IntResult, StrResult and FltResult each check the type of the result. The cases cover byte
 * selectors, DEFINED and ENABLED, numeric and text functions, bit patterns, memory pages and
 * random numbers. They also cover memory sums over the image, file lengths and looking up symbols
 * by their text. ErrorOf expects the assembly to fail and returns the first message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assembly_fixture.h"

namespace quor {
namespace {

class FunctionsTest : public test::AssemblyFixture {
 protected:
  const TRec* Result(const std::string& Expression) {
    EXPECT_TRUE(Assemble("result = " + Expression)) << Expression << " " << Report().front();
    return Symbol("result");
  }
  int32_t IntResult(const std::string& Expression) {
    const TRec* R = Result(Expression);
    // A failed type check fails the test but still returns a value, so the remaining cases still
    // run.
    EXPECT_TRUE(R && (R->Mode == VarType::Integer)) << Expression;
    return R ? R->IntValue : 0;
  }
  std::string StrResult(const std::string& Expression) {
    const TRec* R = Result(Expression);
    EXPECT_TRUE(R && R->Mode == VarType::String) << Expression;
    return R ? R->StrValue : std::string();
  }
  double FltResult(const std::string& Expression) {
    const TRec* R = Result(Expression);
    EXPECT_TRUE(R && R->Mode == VarType::Float) << Expression;
    return R ? R->FltValue : 0;
  }
  std::string ErrorOf(const std::string& Expression) {
    EXPECT_FALSE(Assemble("result = " + Expression)) << Expression;
    return Messages().empty() ? std::string() : Messages().front();
  }
};

TEST_F(FunctionsTest, ByteAndWordSelectorsTakeTheRestOfTheExpression) {
  // The selector applies to everything that follows it: $1234 + 1 is $1235, whose low byte is $35.
  // HIGH of -1 is $FF, so the byte comes from the 32-bit pattern.
  EXPECT_EQ(IntResult("LOW $1234 + 1"), 0x35);
  EXPECT_EQ(IntResult("HIGH $1234"), 0x12);
  EXPECT_EQ(IntResult("WORD $12345678"), 0x5678);
  EXPECT_EQ(IntResult("HIGH -1"), 0xFF);
  EXPECT_EQ(ErrorOf("LOW \"ab\""), "\"main.asm\":    1  : Syntax Error");
}

TEST_F(FunctionsTest, DefinedAndEnabled) {
  // ENABLED gives 1 for on, 0 for off and 0 for a string.
  EXPECT_TRUE(Assemble("on EQU 1\noff EQU 0\nstr = \"x\"\n"
                       "r1 = DEFINED on\nr2 = DEF nothing\nr3 = ENABLED on\nr4 = ENABLED off\n"
                       "r5 = ENABLED str\nr6 = DEFINED later\nlater EQU 1"));
  EXPECT_EQ(Int("r1"), 1);
  EXPECT_EQ(Int("r2"), 0);
  EXPECT_EQ(Int("r3"), 1);
  EXPECT_EQ(Int("r4"), 0);
  EXPECT_EQ(Int("r5"), 0);
  EXPECT_EQ(Int("r6"), 1);  // symbols survive from pass to pass
}

TEST_F(FunctionsTest, NumericFunctions) {
  // ROUND sends halves to the even number, so 2.5 gives 2 and 3.5 gives 4. These functions return
  // floats, even from integer arguments.
  EXPECT_DOUBLE_EQ(FltResult("ROUND(2.5)"), 2.0);
  EXPECT_DOUBLE_EQ(FltResult("ROUND(3.5)"), 4.0);
  EXPECT_DOUBLE_EQ(FltResult("ROUND(7)"), 7.0);
  EXPECT_DOUBLE_EQ(FltResult("FLT(3)"), 3.0);
  EXPECT_DOUBLE_EQ(FltResult("LOG(100)"), 2.0);
  EXPECT_DOUBLE_EQ(FltResult("LN(1)"), 0.0);
  EXPECT_DOUBLE_EQ(FltResult("EXP(0)"), 1.0);
  EXPECT_DOUBLE_EQ(FltResult("SQRT(16)"), 4.0);
  EXPECT_DOUBLE_EQ(FltResult("INT(-2.7)"), -2.0);
  EXPECT_DOUBLE_EQ(FltResult("FRAC(2.25)"), 0.25);
  EXPECT_NEAR(FltResult("SIN(0.5)"), 0.479425538604203, 1e-12);
  EXPECT_NEAR(FltResult("ATAN(1) * 4"), 3.14159265358979, 1e-12);
  // ABS keeps the type of its argument.
  EXPECT_EQ(IntResult("ABS(-5)"), 5);
  EXPECT_DOUBLE_EQ(FltResult("ABS(-2.5)"), 2.5);
  // A mathematical failure is the integer 0 without a message.
  EXPECT_EQ(IntResult("SQRT(-1)"), 0);
  EXPECT_EQ(IntResult("LOG(0)"), 0);
  EXPECT_EQ(IntResult("ASIN(2)"), 0);
  EXPECT_EQ(IntResult("EXP(100000)"), 0);
  // A string where a number is needed is a syntax error.
  EXPECT_EQ(ErrorOf("ABS(\"x\")"), "\"main.asm\":    1  : Syntax Error");
  EXPECT_EQ(ErrorOf("SIN \"x\""), "\"main.asm\":    1  : Syntax Error");
  EXPECT_EQ(ErrorOf("SQRT(\"x\")"), "\"main.asm\":    1  : Syntax Error");
}

TEST_F(FunctionsTest, TextFunctions) {
  EXPECT_EQ(StrResult("ROMAN(1994)"), "MCMXCIV");
  EXPECT_EQ(StrResult("ROMAN(0)"), "nihil");
  // Each Morse letter ends with a space, and a space in the input adds two more. A number is spelt
  // by its digits, and a character without a code, such as #, is dropped.
  EXPECT_EQ(StrResult("MORSE(\"SOS\")"), "... --- ... ");
  EXPECT_EQ(StrResult("MORSE(\"a b\")"), ".-   -... ");
  EXPECT_EQ(StrResult("MORSE(73)"), "--... ...-- ");
  EXPECT_EQ(StrResult("MORSE(\"?#\")"), "..--.. ");
  EXPECT_EQ(StrResult("TOSTR(-12)"), "-12");
  EXPECT_EQ(StrResult("TOHEX(255, 4)"), "00FF");
  // The width is a minimum, so -1 shows all 32 bits. A huge width is cut to 1024 characters.
  EXPECT_EQ(StrResult("TOHEX(-1, 2)"), "FFFFFFFF");
  EXPECT_EQ(StrResult("TOHEX(1, 100000000)").size(), 1024u);
  // CHR keeps the low byte: 321 - 256 is 65, which is "A".
  EXPECT_EQ(StrResult("CHR(321)"), "A");
  EXPECT_EQ(IntResult("LENGTH(\"hello\")"), 5);
  EXPECT_EQ(ErrorOf("LENGTH(5)"), "\"main.asm\":    1  : Syntax Error");
  EXPECT_EQ(ErrorOf("TOSTR(\"5\")"), "\"main.asm\":    1  : Syntax Error");
}

TEST_F(FunctionsTest, BitmapPatterns) {
  EXPECT_EQ(IntResult("BITMAP(\"..XX..XX\", 0)"), 0);
  // Each character gives one bit, the first character the highest bit: "00XX0000" with 0 gives
  // $CF.
  EXPECT_EQ(IntResult("BITMAP(\"00XX0000\", 0)"), 0xCF);
  EXPECT_EQ(IntResult("BITMAP(\"HHLLz.aA\", 10)"), 0xC3);
  // Patterns longer than eight characters are accepted, and forty ones give all 32 bits set.
  EXPECT_EQ(IntResult("BITMAP(\"1111111111111111111111111111111111111111\", 1)"), -1);
  // INVBITMAP is the 32-bit complement, so $CF becomes $FFFFFF30.
  EXPECT_EQ(IntResult("INVBITMAP(\"00XX0000\", 0)"), static_cast<int32_t>(0xFFFFFF30));
  EXPECT_EQ(IntResult("INVBITMAP(\"HL......\", 5)"), static_cast<int32_t>(0xFFFFFFBF));
  // A four-character pattern, or a character such as #, is a bit mapping error.
  EXPECT_EQ(ErrorOf("BITMAP(\"0000\", 0)"), "\"main.asm\":    1  : Bit mapping error");
  EXPECT_EQ(ErrorOf("BITMAP(\"0000000#\", 0)"), "\"main.asm\":    1  : Bit mapping error");
  EXPECT_EQ(ErrorOf("INVBITMAP(\"000\", 0)"), "\"main.asm\":    1  : Range Error");
}

TEST_F(FunctionsTest, PagesMultipassAndRandom) {
  EXPECT_EQ(IntResult("QUORPAGE(0)"), 0xC000);
  EXPECT_EQ(IntResult("QUORPAGE(7)"), 0x2C000);
  // QUORPAGE(8) gives 0, and MULTIPASS is 0 when no runs are asked for.
  EXPECT_EQ(IntResult("QUORPAGE(8)"), 0);
  EXPECT_EQ(IntResult("MULTIPASS"), 0);
  // Every pass draws the same numbers, so a label holding one never moves.
  EXPECT_TRUE(Assemble("first EQU QUORRAND\nsecond EQU QUORRAND"));
  EXPECT_EQ(Assembled.Counts.nPass, 3);
  EXPECT_NE(Int("first"), Int("second"));
}

TEST_F(FunctionsTest, MemorySumAndXorReadTheImage) {
  // Reporting every pass shows the printed line of each pass, not only the last one.
  Asm.Settings().bReportEveryPass = true;
  Workspace->Memory.Value[0x100] = 1;
  Workspace->Memory.Value[0x101] = 2;
  Workspace->Memory.Value[0x102] = 4;
  EXPECT_TRUE(Assemble(" QUORPRINT SUM_MEM($100, 3), XOR_MEM($100, 2), XOR_MEM($100, 0)"));
  // 1 + 2 + 4 is 7, 1 XOR 2 is 3, and a range of length 0 gives 0.
  EXPECT_EQ(Report().front(), "7 3 0 ");
  // The output pass starts from a fresh image.
  EXPECT_EQ(Messages().back(), "0 0 0 ");
}

TEST_F(FunctionsTest, FileLengthIsRelativeToTheMainSource) {
  const auto Folder = std::filesystem::temp_directory_path() / "quor_functions_test";
  std::filesystem::create_directories(Folder);
  std::ofstream(Folder / "five.bin", std::ios::binary) << "12345";
  // The file name is relative to the main source's folder, which is set here before main.asm is
  // written.
  Workspace->Sources.SetMainFile((Folder / "main.asm").string());
  std::ofstream(Folder / "main.asm") << "five = QUORGETFILELENGTH(\"five.bin\")\n"
                                        "none = QUORGETFILELENGTH(\"missing.bin\")\n"
                                        "folder = QUORGETFILELENGTH(\".\")\n";
  Assembled = Asm.Assemble();
  EXPECT_TRUE(Assembled.Succeeded());
  EXPECT_EQ(Int("five"), 5);
  // A missing file gives -1, and a folder gives 0.
  EXPECT_EQ(Int("none"), -1);
  EXPECT_EQ(Int("folder"), 0);
  std::filesystem::remove_all(Folder);
}

TEST_F(FunctionsTest, LabelAndVariableNameSymbolsByText) {
  // The name may be built by an expression, here "tar" + "get".
  EXPECT_TRUE(Assemble("target EQU 12\nr1 = LABEL(\"target\")\nr2 = VARIABLE(\"tar\" + \"get\")"));
  EXPECT_EQ(Int("r1"), 12);
  EXPECT_EQ(Int("r2"), 12);
  EXPECT_FALSE(Assemble("r1 = LABEL(\"nothing\")"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    1  : Label Not Found : \"nothing\"");
  // A symbol holding a string is not a label, so this is a syntax error on its line.
  EXPECT_FALSE(Assemble("str = \"x\"\nr1 = LABEL(\"str\")"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    2  : Syntax Error");
}

}  // namespace
}  // namespace quor
