// The messages the report passes on beside its lines, and what the output pass records of
// the files it read.
#include <gtest/gtest.h>

#include "assembly_fixture.h"
#include "scratch_folder.h"

namespace quor {
namespace {

// One message as its sink saw it.
struct TSeen {
  TMessageKind Kind;
  int cSource;
  int32_t Line;
  std::string Text;
  friend bool operator==(const TSeen&, const TSeen&) = default;
  // Lets gtest print a TSeen when a comparison fails.
  friend std::ostream& operator<<(std::ostream& Out, const TSeen& Seen) {
    return Out << static_cast<int>(Seen.Kind) << " " << Seen.cSource << ":" << Seen.Line << " " << Seen.Text;
  }
};

class ReportMessagesTest : public test::AssemblyFixture {
 protected:
  ReportMessagesTest() {
    // Records every message passed on, in order, copying its text into a string.
    Hosts.Report.OnMessage = [this](const TReportMessage& Message) {
      Seen.push_back({Message.Kind, Message.cSourceListPos, Message.Line, std::string(Message.Text)});
    };
  }
  std::vector<TSeen> Seen;
};

TEST_F(ReportMessagesTest, EachKindWithItsPlaceAndItsOwnText) {
  // The NOP line gives nothing; the doubled register warns, and the malformed index register is an
  // error.
  EXPECT_FALSE(Assemble(" NOP\n PSHS A,A\n LDA ,X+++\n"));
  EXPECT_EQ(Seen, (std::vector<TSeen>{{TMessageKind::mkWarning, 0, 2, "Duplicated Register"},
                                      {TMessageKind::mkError, 0, 3, "Syntax Error"}}));
  // The report's lines are those of the desktop program.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"\"main.asm\":    2  : Warning! Duplicated Register",
                                                  "\"main.asm\":    3  : Syntax Error"}));
  Seen.clear();
  Asm.Settings().bORG_Changes = true;
  // RTS takes one byte, so the PC stands at 0001 when the ORG moves it.
  EXPECT_TRUE(Assemble(" RTS\n ORG $20\n"));
  EXPECT_EQ(Seen, (std::vector<TSeen>{{TMessageKind::mkNote, 0, 2, "PC moved from 0001 to 0020"}}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"\"main.asm\":    2  : Note - PC moved from 0001 to 0020"}));
}

TEST_F(ReportMessagesTest, AContinuationLineIsAMessageWithoutALine) {
  // Leading-zero warnings are turned on, so 017 warns and is followed by an explanatory line that
  // has no line number.
  Asm.Settings().bSilentLeadingZero = false;
  EXPECT_TRUE(Assemble(" DB 017\n"));
  ASSERT_EQ(Seen.size(), 2u);
  EXPECT_EQ(Seen[0].Kind, TMessageKind::mkWarning);
  EXPECT_EQ(Seen[0].Line, 1);
  EXPECT_EQ(Seen[1].Line, 0);
  EXPECT_EQ(Seen[1].Text.rfind("To avoid this warning", 0), 0u) << Seen[1].Text;
}

TEST_F(ReportMessagesTest, MacroInvocationsAreNotesAndUnsettledLabelsErrors) {
  // An error inside an expansion is passed on twice: as an error at the macro body's line and as a
  // note at the invocation.
  EXPECT_FALSE(Assemble("m MACRO()\n LDA ,X+++\n MEND\n m()\n"));
  EXPECT_EQ(Seen, (std::vector<TSeen>{{TMessageKind::mkError, 0, 2, "Syntax Error"},
                                      {TMessageKind::mkNote, 0, 4, "Syntax Error (in the macro expanded here)"}}));
  Seen.clear();
  // Labels defined through each other never settle and end as redefinition errors.
  EXPECT_FALSE(Assemble("ping EQU pong + 1\npong EQU ping + 1"));
  EXPECT_EQ(Seen, (std::vector<TSeen>{{TMessageKind::mkError, 0, 1, "Label ping was redefined"},
                                      {TMessageKind::mkError, 0, 2, "Label pong was redefined"}}));
}

TEST_F(ReportMessagesTest, NothingIsPassedOnWhileTheReportIsQuiet) {
  // Pass 1 finds the error too, but only the shown pass passes it on.
  EXPECT_FALSE(Assemble(" LDA ,X+++\n"));
  EXPECT_EQ(Seen.size(), 1u);
}

class OutsideLabelsTest : public test::AssemblyFixture {
 protected:
  // Adds a label that the assembler defines before it reads the source.
  void Define(const std::string& Name, const TExpRes& Value) { Asm.Settings().Definitions.push_back({Name, Value}); }
  static TExpRes Integer(int32_t Value) {
    TExpRes R;
    R.SetInt(Value);
    return R;
  }
  static TExpRes Text(std::string_view Value) {
    TExpRes R;
    R.SetString(Value);
    return R;
  }
};

TEST_F(OutsideLabelsTest, DefinedBeforeTheFirstPassAsEquWould) {
  Define("WIDTH", Integer(40));
  Define("NAME", Text("quor"));
  // Read before any line could define them: pass 1 knows them already, so the size of the
  // instruction is settled at once.
  ASSERT_TRUE(Assemble(" IF WIDTH = 40\n LDA #WIDTH\n ENDIF\nt = NAME + \"!\"\n")) << ::testing::PrintToString(Report());
  EXPECT_EQ(Bytes(0, 2), (std::vector<uint8_t>{0x86, 40}));
  EXPECT_EQ(Symbol("t")->StrValue, "quor!");
  // The integer definition becomes an address label, and the string definition is read-only.
  EXPECT_EQ(Symbol("WIDTH")->Mode, VarType::Addr);
  EXPECT_TRUE(Symbol("NAME")->bReadOnly);
}

TEST_F(OutsideLabelsTest, ASourceDefiningItOtherwiseIsARedefinition) {
  Define("WIDTH", Integer(40));
  // Defining it again in the source with the same value passes; a different value fails.
  EXPECT_TRUE(Assemble("WIDTH EQU 40\n"));
  EXPECT_FALSE(Assemble("WIDTH EQU 80\n"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    1  : Label Redefined");
}

TEST_F(ReportMessagesTest, TheOutputPassRecordsIncludesAndImports) {
  test::TScratchFolder Folder;
  test::TScratchFolder::Write(Folder.Path("part.asm"), " NOP\n");
  test::TScratchFolder::Write(Folder.Path("data.bin"), "AB");
  const std::string Main = Folder.Path("main.asm").string();
  Workspace->Sources.OpenMain(Main, {" NOP", " INCLUDE \"part.asm\"", " IMPORT_BIN \"data.bin\"", " INCLUDE \"part.asm\""});
  Assembled = Asm.Assemble();
  ASSERT_TRUE(Assembled.Succeeded()) << ::testing::PrintToString(Report());
  const TAssemblyInputs& Inputs = Assembled.Inputs;
  // Each INCLUDE statement is recorded, even when it names the same file: both entries name source
  // 1, included from source 0.
  ASSERT_EQ(Inputs.Includes.size(), 2u);
  EXPECT_EQ(Inputs.Includes[0].cSource, 0);
  EXPECT_EQ(Inputs.Includes[0].Line, 2);
  EXPECT_EQ(Inputs.Includes[0].cIncluded, 1);
  EXPECT_EQ(Inputs.Includes[1].Line, 4);
  EXPECT_EQ(Inputs.Includes[1].cIncluded, 1);
  EXPECT_EQ(Inputs.Imports, (std::vector<std::string>{Folder.Path("data.bin").string()}));
  // Only the last assembly's: the next one starts afresh.
  Workspace->Sources.OpenMain(Main, {" NOP"});
  Assembled = Asm.Assemble();
  ASSERT_TRUE(Assembled.Succeeded());
  EXPECT_TRUE(Assembled.Inputs.Includes.empty());
  EXPECT_TRUE(Assembled.Inputs.Imports.empty());
}

}  // namespace
}  // namespace quor
