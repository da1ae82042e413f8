/*
 * Tests the assembler's structured statements: conditionals, loops, switches, macros, procedures,
 * structures and dialect detection. Planted assembles after an ORG $1000 line and returns the
 * bytes up to a trailing "stop" label. FirstMessage returns the first message only. Both helpers
 * put that ORG line first, so message line numbers run one above the statements' own. Each case
 * runs a fresh assembly through the shared fixture.
 */
#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace quor {
namespace {

using TBytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

class StructuredTest : public test::AssemblyFixture {
 protected:
  // Assembles at $1000 and returns the bytes planted there, up to the label "stop".
  TBytes Planted(const std::string& Statements) {
    const bool bOk = Assemble(" ORG $1000\n" + Statements + "\nstop:");
    EXPECT_TRUE(bOk) << Statements << "\n" << (Messages().empty() ? "" : Messages().front());
    const TRec* Stop = Symbol("stop");
    // If "stop" is missing, as after a failed assembly, an empty list is returned; otherwise the
    // count is stop minus $1000.
    return Stop ? Bytes(0x1000, static_cast<size_t>(Stop->IntValue - 0x1000)) : TBytes{};
  }
  // Ignores whether the assembly succeeded and returns the first message, or an empty string if
  // there is none.
  std::string FirstMessage(const std::string& Statements) {
    Assemble(" ORG $1000\n" + Statements);
    return Messages().empty() ? std::string() : Messages().front();
  }
};

TEST_F(StructuredTest, Conditionals) {
  // The last case shows that an ENDIF inside a comment line or a block comment does not close the
  // IF.
  const std::pair<const char*, TBytes> Cases[] = {
      {" IF 0\n DB 1\n ELSEIF 1\n DB 2\n ELSE\n DB 3\n ENDIF", {2}},
      {" IF 1\n DB 1\n ELSEIF 1\n DB 2\n ELSE\n DB 3\n ENDIF", {1}},
      {" IF 0\n DB 1\n ELIF 0\n DB 2\n ELSE\n DB 3\n ENDIF", {3}},
      {" IF 0\n IF 1\n DB 1\n ELSE\n DB 2\n ENDIF\n ELSE\n DB 3\n ENDIF", {3}},
      {" IF 1\n IF 0\n DB 1\n ELSE\n DB 2\n ENDIF\n ENDIF", {2}},
      {" IF 0\n* ENDIF in a comment line\n /* ENDIF */ DB 1\n ENDIF\n DB 4", {4}},
  };
  for (const auto& [Source, Expected] : Cases) EXPECT_EQ(Planted(Source), Expected) << Source;
  EXPECT_EQ(FirstMessage(" IF 1\n ELSE\n ELSE\n ENDIF"), "\"main.asm\":    4  : Syntax Error");
  EXPECT_EQ(FirstMessage(" ENDIF"), "\"main.asm\":    2  : Missing If");
  EXPECT_EQ(FirstMessage(" ELSE"), "\"main.asm\":    2  : Missing If");
}

TEST_F(StructuredTest, Loops) {
  // LOOP counts its variable from 0. A FOR whose start is past its end, or whose step is 0, plants
  // nothing. The float FOR runs 0.5, 1.0, 1.5 and plants 1, 2 and 3.
  const std::pair<const char*, TBytes> Cases[] = {
      {" LOOP 3, i\n DB i\n LEND", {0, 1, 2}},
      {" LOOP 0\n DB 9\n LEND", {}},
      {" LOOP 2\n LOOP 2\n DB 7\n LEND\n LEND", {7, 7, 7, 7}},
      {" FOR i = 1 TO 3\n DB i\n NEXT", {1, 2, 3}},
      {" FOR i = 3 TO 1\n DB i\n NEXT", {}},
      {" FOR i = 3 TO 1 STEP -1\n DB i\n FEND", {3, 2, 1}},
      {" FOR i = 1 TO 3 STEP 0\n DB i\n NEXT", {}},
      {"f = 0.5\n FOR f = 0.5 TO 1.5 STEP 0.5\n DB f * 2\n NEXT", {1, 2, 3}},
      {"n = 0\n REPEAT\n DB n\nn = n + 1\n UNTIL n = 3", {0, 1, 2}},
      {"n = 3\n WHILE n > 0\n DB n\nn = n - 1\n WEND", {3, 2, 1}},
      {"n = 0\n WHILE n\n DB 1\n WEND", {}},
      {" REPT 2\n DB 5\n ENDM", {5, 5}},
      {" DUP 2\n DB 6\n EDUP", {6, 6}},
  };
  for (const auto& [Source, Expected] : Cases) EXPECT_EQ(Planted(Source), Expected) << Source;
  EXPECT_EQ(FirstMessage(" LEND"), "\"main.asm\":    2  : Missing Loop");
  EXPECT_EQ(FirstMessage(" UNTIL 1"), "\"main.asm\":    2  : Missing Repeat");
  EXPECT_EQ(FirstMessage(" WEND"), "\"main.asm\":    2  : Missing While");
  EXPECT_EQ(FirstMessage(" NEXT"), "\"main.asm\":    2  : Missing For");
  // FOR without "=" fails, and so does a LOOP counter whose variable holds a string.
  EXPECT_EQ(FirstMessage(" FOR i 1 TO 2\n NEXT"), "\"main.asm\":    2  : Syntax Error");
  EXPECT_EQ(FirstMessage("str = \"x\"\n LOOP 2, str\n LEND"), "\"main.asm\":    3  : Syntax Error");
}

TEST_F(StructuredTest, RunawayRepeatEndsByTheAbortRequest) {
  // The activity host asks for an abort after three checks, which ends a REPEAT whose UNTIL is
  // never true.
  Hosts.Activity.AbortAfterCalls(3);
  EXPECT_FALSE(Assemble(" REPEAT\n UNTIL 0"));
  EXPECT_EQ(Report().back(), "ABORTED!");
}

TEST_F(StructuredTest, Switches) {
  // SWITCH 5 matches the range 4 .. 6. A CASE without ENDCASE falls into the next case, so SWITCH
  // 1 plants 1 and 2. String cases compare with case, so "B" matches nothing.
  const std::pair<const char*, TBytes> Cases[] = {
      {" SWITCH 5\n CASE 1,2\n DB 1\n ENDCASE\n CASE 4 .. 6\n DB 2\n ENDCASE\n DEFAULT\n DB 3\n ENDSWITCH", {2}},
      {" SWITCH 9\n CASE 1\n DB 1\n ENDCASE\n DEFAULT\n DB 3\n ENDSWITCH", {3}},
      {" SWITCH 9\n CASE 1\n DB 1\n ENDSWITCH\n DB 4", {4}},
      {" SWITCH 1\n CASE 1\n DB 1\n CASE 2\n DB 2\n ENDCASE\n ENDSWITCH", {1, 2}},
      {" SWITCH \"b\"\n CASE \"a\"\n DB 1\n ENDCASE\n CASE \"b\"\n DB 2\n ENDCASE\n ENDSWITCH", {2}},
      {" SWITCH \"B\"\n CASE \"b\"\n DB 1\n ENDCASE\n ENDSWITCH", {}},
      {" SWITCH 2\n CASE 2\n SWITCH 3\n CASE 3\n DB 3\n ENDCASE\n ENDSWITCH\n DB 2\n ENDCASE\n ENDSWITCH", {3, 2}},
  };
  for (const auto& [Source, Expected] : Cases) EXPECT_EQ(Planted(Source), Expected) << Source;
  // A string CASE under a numeric SWITCH is reported at the CASE line.
  EXPECT_EQ(FirstMessage(" SWITCH 5\n CASE \"a\"\n ENDCASE\n ENDSWITCH"), "\"main.asm\":    3  : Switch Type Mismatch");
  EXPECT_EQ(FirstMessage(" CASE 1"), "\"main.asm\":    2  : Syntax Error");
  EXPECT_EQ(FirstMessage(" ENDSWITCH"), "\"main.asm\":    2  : Syntax Error");
  EXPECT_TRUE(Assemble(" SWITCH 1\n ENDSWITCH"));
  // ENDSWITCH closes its level: one more finds none open.
  EXPECT_EQ(FirstMessage(" SWITCH 1\n ENDSWITCH\n ENDSWITCH"), "\"main.asm\":    4  : Syntax Error");
}

TEST_F(StructuredTest, MacrosExpandWithTheirArguments) {
  // put(7, 2) plants 7 twice, then the expression argument $10 + 1 plants $11 once.
  EXPECT_EQ(Planted("put MACRO(value, count)\n LOOP count\n DB value\n LEND\n MEND\n put(7, 2)\n put($10 + 1, 1)"),
            (TBytes{7, 7, 0x11}));
  // Arguments are item streams: a register name, a whole operand, nested parentheses.
  EXPECT_EQ(Planted("load MACRO(reg, operand)\n \\\"LDA\" operand\n TFR reg,B\n MEND\n load(A, (1+2)*2)"),
            (TBytes{0x96, 0x06, 0x1F, 0x89}));
  // outer passes yv + 1 to twice, so outer(4) plants 5 twice.
  EXPECT_EQ(Planted("twice MACRO(xv)\n DB xv, xv\n MEND\nouter MACRO(yv)\n twice(yv + 1)\n MEND\n outer(4)"),
            (TBytes{5, 5}));
  EXPECT_EQ(Planted("none MACRO()\n DB 8\n MEND\n none()"), (TBytes{8}));
}

// A keyword passed as an argument is its own text in an expression, so a macro can choose by
// register name; outside a macro it stays an error.
TEST_F(StructuredTest, KeywordArgumentsAreTheirOwnText) {
  const char* Ldr =
      "ldr MACRO(reg, val)\n IF reg = \"X\"\n LDX #val\n ELSE\n LDY #val\n ENDIF\n MEND\n"
      " ldr(X, $1234)\n ldr(Y, $5678)";
  // The X argument selects LDX, planting $8E $12 $34; Y selects LDY with its $10 prefix.
  EXPECT_EQ(Planted(Ldr), (TBytes{0x8E, 0x12, 0x34, 0x10, 0x8E, 0x56, 0x78}));
  // PCR passed as an argument plants its three characters.
  EXPECT_EQ(Planted("name MACRO(reg)\n DB reg\n MEND\n name(PCR)"), (TBytes{'P', 'C', 'R'}));
  EXPECT_FALSE(Assemble(" DB X"));
}

TEST_F(StructuredTest, MacroLabelsArePrivateToEachExpansion) {
  // Each expansion has its own numbered scope. NOP and BRA take three bytes, so the first lp is
  // $1000 and the second is $1003.
  EXPECT_TRUE(Assemble(" ORG $1000\nwait MACRO()\nlp: NOP\n BRA lp\n MEND\n wait()\n wait()"));
  EXPECT_EQ(Int("wait[000000].lp"), 0x1000);
  EXPECT_EQ(Int("wait[000001].lp"), 0x1003);
  // BRA lp branches from $1006 back to $1003, an offset of -3, which is $FD.
  EXPECT_EQ(Bytes(0x1003, 3), (TBytes{0x12, 0x20, 0xFD}));
}

TEST_F(StructuredTest, MacroErrors) {
  EXPECT_EQ(FirstMessage("m MACRO(pa)\n MEND\n m(1, 2)"), "\"main.asm\":    4  : Too Many Parameters");
  EXPECT_EQ(FirstMessage("m MACRO(p1, q1)\n MEND\n m(1)"), "\"main.asm\":    4  : Not Enough Parameters");
  EXPECT_EQ(FirstMessage("m MACRO(p1, p1)\n MEND"), "\"main.asm\":    2  : Parameter Duplicated");
  EXPECT_EQ(FirstMessage("m MACRO()\n MEND\n m(1)"), "\"main.asm\":    4  : Too Many Parameters");
  EXPECT_EQ(FirstMessage(" nowhere(1)"), "\"main.asm\":    2  : Missing Macro Definition");
  EXPECT_EQ(FirstMessage(" MACRO()"), "\"main.asm\":    2  : Syntax Error");
  EXPECT_EQ(FirstMessage(" MEND"), "\"main.asm\":    2  : Syntax Error");
  // Defining a macro inside a procedure is a nesting error.
  EXPECT_EQ(FirstMessage("pr PROC\nm MACRO()\n MEND\n PEND"),
            "\"main.asm\":    3  : Nesting Error - can't nest procedure or macro definitions, sorry");
  // An expansion that invokes itself ends when the expansion stack is full.
  Assemble("self MACRO()\n self()\n MEND\n self()");
  EXPECT_EQ(Report().back(), "ABORTED!");
  // The error is reported at the self-invocation inside the macro body.
  EXPECT_EQ(Messages().front(), "\"main.asm\":    2  : Ran out of resources - endless loop?");
}

TEST_F(StructuredTest, ErrorInsideAMacroNamesTheInvocationToo) {
  // The error shows at the macro body's line and again at the invocation.
  Assemble("m MACRO()\n DB 1/0\n MEND\n m()");
  EXPECT_EQ(Messages(), (Lines{"\"main.asm\":    2  : Divide By Zero", "\"main.asm\":    4  : Divide By Zero"}));
}

TEST_F(StructuredTest, ProceduresScopeTheirLabels) {
  // ^^ lifts a label one scope up and ^^ ^^ two, so up lands in outer and top is global. Nested
  // labels are reached by their dotted paths.
  EXPECT_TRUE(Assemble(" ORG $1000\nouter PROC\nx1: NOP\ninner PROC\nx1: NOP\n^^ up: NOP\n^^ ^^ top: NOP\n PEND\n PEND\n"
                       "r1 = outer.x1\nr2 = outer.inner.x1"));
  EXPECT_EQ(Int("outer.x1"), 0x1000);
  EXPECT_EQ(Int("outer.inner.x1"), 0x1001);
  EXPECT_EQ(Int("outer.up"), 0x1002);
  EXPECT_EQ(Int("top"), 0x1003);
  EXPECT_EQ(Int("r2"), 0x1001);
  // Unnamed procedures get generated names in order: QuorAP_0, then QuorAP_0_0 and QuorAP_0_1 for
  // the two nested inside it.
  EXPECT_TRUE(Assemble(" PROC\na1:\n PROC\nb1:\n PEND\n PROC\nc1:\n PEND\n PEND"));
  EXPECT_NE(Symbol("QuorAP_0.a1"), nullptr);
  EXPECT_NE(Symbol("QuorAP_0_0.b1"), nullptr);
  EXPECT_NE(Symbol("QuorAP_0_1.c1"), nullptr);
  // SETPREFIX "lib" puts the next label under lib, and an empty prefix returns to plain names.
  EXPECT_TRUE(Assemble(" SETPREFIX \"lib\"\nentry:\n SETPREFIX \"\"\nplain:"));
  EXPECT_NE(Symbol("lib.entry"), nullptr);
  EXPECT_NE(Symbol("plain"), nullptr);
}

TEST_F(StructuredTest, ProcedureEndsWarnWithoutAReturn) {
  // PEND without a return warns. RETP plants $39 after the NOP's $12 and ends the procedure with
  // no warning.
  EXPECT_TRUE(Assemble(" ORG $1000\npr PROC\n NOP\n PEND"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    4  : Warning! - pend doesn't include a RET instruction"});
  EXPECT_TRUE(Assemble(" ORG $1000\npr PROC\n NOP\n RETP"));
  EXPECT_EQ(Messages(), Lines{});
  EXPECT_EQ(Bytes(0x1000, 2), (TBytes{0x12, 0x39}));
}

TEST_F(StructuredTest, LabelAndVariableStatements) {
  EXPECT_TRUE(Assemble(" ORG $1000\n LABEL(\"made\")\n LABEL(\"given\", 5)\n VARIABLE(\"v\", \"text\")\n"
                       "pr PROC\n LABEL(\"inside\")\n ::LABEL(\"outside\")\n PEND\n LOCAL a1, a2"));
  EXPECT_EQ(Int("made"), 0x1000);
  EXPECT_EQ(Int("given"), 5);
  EXPECT_EQ(Symbol("v")->StrValue, "text");
  EXPECT_NE(Symbol("pr.inside"), nullptr);
  EXPECT_NE(Symbol("outside"), nullptr);
  EXPECT_TRUE(Assembled.bForeignDialect);
}

TEST_F(StructuredTest, Structures) {
  // STRUCT plants nothing. rec takes the PC, the fields take offsets from 0, the closing label
  // gets the total of 5, and the PC is left at $1000.
  EXPECT_TRUE(Assemble(" ORG $1000\nrec STRUCT\nfield1 DS 2\nfield2 DS 3\nsize SEND\nafter:"));
  EXPECT_EQ(Int("rec"), 0x1000);
  EXPECT_EQ(Int("field1"), 0);
  EXPECT_EQ(Int("field2"), 2);
  EXPECT_EQ(Int("size"), 5);
  EXPECT_EQ(Int("after"), 0x1000);
  // Planting bytes inside a structure is an error, and SEND without STRUCT is a syntax error.
  EXPECT_EQ(FirstMessage(" STRUCT\n DB 0\n SEND"), "\"main.asm\":    3  : Not allowed to plant bytes in structure");
  EXPECT_EQ(FirstMessage(" SEND"), "\"main.asm\":    2  : Syntax Error");
}

TEST_F(StructuredTest, ForeignDialectWarning) {
  // REPT with ENDM counts as a foreign dialect, which gives this two-line warning unless the
  // source sets qoLogicOperatorsHighPri itself.
  EXPECT_TRUE(Assemble(" REPT 1\n ENDM"));
  EXPECT_EQ(Messages(),
            (Lines{"Be careful... you seem to be assembling a pasmo source with logical operators set to high "
                   "priority... Look at the assembler options on the config tab.",
                   "You can avoid this warning by adding \"qoLogicOperatorsHighPri = false\" at the top of your "
                   "sourcefile. Or = true if you really want high priority logical operators."}));
  EXPECT_TRUE(Assemble("qoLogicOperatorsHighPri = true\n REPT 1\n ENDM"));
  EXPECT_EQ(Messages(), Lines{});
}

}  // namespace
}  // namespace quor
