/*
 * Tests how option variables, option statements and the controls a source declares behave across
 * assemblies. Each test assembles a short source through the fixture, then reads symbols, messages
 * or the controls recorded in Hosts.Options. Settings changed through Asm.Settings() apply from
 * the next Assemble call. A value set on a control with SetValue is read back when the same
 * statement is assembled again.
 */
#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace quor {
namespace {

class OptionsTest : public test::AssemblyFixture {
 protected:
  // Searches the recorded controls in order and returns the first one with this caption, or
  // nullptr if none has it, so callers check for null before use.
  const TMemoryOptionControls::TControl* Control(std::string_view Caption) const {
    for (const auto& C : Hosts.Options.Controls()) {
      if (C.Request.Caption == Caption) return &C;
    }
    return nullptr;
  }
};

TEST_F(OptionsTest, OptionVariablesStartEachPassFromTheCheckBoxes) {
  EXPECT_TRUE(Assemble("r1 = qoWarnLeadingZero\nqoWarnLeadingZero = 1\nr2 = qoWarnLeadingZero\n"
                       "r3 = qoLogicOperatorsHighPri\nr4 = qoWarnFlow\nr5 = qoStrict"));
  EXPECT_EQ(Int("r1"), 0);  // the check box wins again at every pass start
  EXPECT_EQ(Int("r2"), 1);
  EXPECT_EQ(Int("r3"), 0xAAAAAAF);
  EXPECT_EQ(Int("r4"), 1);
  EXPECT_EQ(Int("r5"), 0);
  EXPECT_TRUE(Symbol("qoStrict")->bInternal);

  // Changed settings show in the variables of the next assembly; bExecutingChecks on turns
  // qoWarnFlow off.
  Asm.Settings().bStrictMode = true;
  Asm.Settings().bLogicOperatorHighPriority = false;
  Asm.Settings().bExecutingChecks = true;
  EXPECT_TRUE(Assemble("r3 = qoLogicOperatorsHighPri\nr4 = qoWarnFlow\nr5 = qoStrict"));
  EXPECT_EQ(Int("r3"), 0);
  EXPECT_EQ(Int("r4"), 0);
  EXPECT_EQ(Int("r5"), 1);
}

TEST_F(OptionsTest, SourceAssignmentsChangeBehaviourFromThatStatementOn) {
  // With high-priority logic operators, "2 | 1 = 3" is (2|1)=3, true, which reads as 1. Without
  // them it is 2 | (1=3) = 2 | 0 = 2. Counting from zero makes "Fred"[1] the "r", and escapes turn
  // \x42 into B.
  EXPECT_TRUE(Assemble("r1 = 2 | 1 = 3\nqoLogicOperatorsHighPri = false\nr2 = 2 | 1 = 3\n"
                       "qoStringIndexFromZero = 1\nr3 = \"Fred\"[1]\nqoSupportStringEscapes = 1\n"
                       "r4 = \"a\\x42\""));
  EXPECT_EQ(Int("r1"), 1);
  EXPECT_EQ(Int("r2"), 2);
  EXPECT_EQ(Symbol("r3")->StrValue, "r");
  EXPECT_EQ(Symbol("r4")->StrValue, "aB");
}

TEST_F(OptionsTest, StrictExtendedAndRadix) {
  // STRICT sets qoStrict and EXTENDED clears it. Under SETRADIX 16 the test expects 010 to read as
  // 16 while plain 10 stays 10; after SETRADIX 0, 010 reads as 10.
  EXPECT_TRUE(Assemble(" STRICT\nr1 = qoStrict\n EXTENDED\nr2 = qoStrict\n SETRADIX 16\n"
                       "r3 = 010\nr4 = 10\n SETRADIX 0\nr5 = 010"));
  EXPECT_EQ(Int("r1"), 1);
  EXPECT_EQ(Int("r2"), 0);
  EXPECT_EQ(Int("r3"), 16);
  EXPECT_EQ(Int("r4"), 10);
  EXPECT_EQ(Int("r5"), 10);
}

// Off by default; on, a second statement straight after an instruction or data statement
// warns (a comment that lacks its ";"), while ":" or a line end after it does not.
TEST_F(OptionsTest, StatementAfterOperandWarning) {
  const std::string Warning = "\"main.asm\":    2  : Warning! A statement follows the operand on the same line";
  auto Warned = [&] {
    for (const std::string& Line : Messages()) {
      if (Line.starts_with(Warning)) return true;
    }
    return false;
  };
  const std::pair<const char*, bool> Cases[] = {
      {" LDA #1 CLRA", true},     {" TST 5 NOP", true},   {" SWI3 DS 2", true},  {" DB 1 NOP", true},
      {" LDA #1 ; CLEAR IT", false}, {" NOP : NOP", false}, {"here NOP", false}, {" LDA #1", false},
  };
  for (const auto& [Statement, bWarns] : Cases) {
    EXPECT_TRUE(Assemble(std::string("qoWarnStatementAfterOperand = 1\n") + Statement)) << Statement;
    EXPECT_EQ(Warned(), bWarns) << Statement;
    EXPECT_TRUE(Assemble(std::string("; off by default\n") + Statement)) << Statement;
    EXPECT_FALSE(Warned()) << Statement;
  }
  Asm.Settings().bWarnStatementAfterOperand = true;
  EXPECT_TRUE(Assemble("; on from the settings\n LDA #1 CLRA"));
  EXPECT_TRUE(Warned());
}

TEST_F(OptionsTest, FloatingLabelsNeedTheOption) {
  // A label alone on a line is a syntax error unless floating labels are allowed; once allowed, it
  // becomes an address label.
  EXPECT_FALSE(Assemble("alone\n"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    1  : Syntax Error");
  EXPECT_TRUE(Assemble("qoAllowFloatingLabels = 1\nalone\n"));
  EXPECT_EQ(Symbol("alone")->Mode, VarType::Addr);
  Asm.Settings().bAllowFloatingLabels = true;
  EXPECT_TRUE(Assemble("alone"));
}

TEST_F(OptionsTest, NumberBoxKeepsTheUsersValueBetweenAssemblies) {
  const std::string Source = "speed OPTIONINT 10, 10, \"Speed\", 5";
  EXPECT_TRUE(Assemble(Source));
  EXPECT_EQ(Int("speed"), 5);
  const auto* Box = Control("Speed");
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->Request.Key, "speed000000330000000A0000000ANUMSpeed");
  EXPECT_EQ(Box->Request.Kind, TOptionKind::okInt);
  // SetValue returns whether the key named a control; the next assembly then reads 7 instead of
  // the default 5.
  ASSERT_TRUE(Hosts.Options.SetValue(Box->Request.Key, 7));
  EXPECT_TRUE(Assemble(Source));
  EXPECT_EQ(Int("speed"), 7);
  // Moved in the source: a new box with the default; the old one goes after success.
  EXPECT_TRUE(Assemble("speed OPTIONINT 10, 40, \"Speed\", 5"));
  EXPECT_EQ(Int("speed"), 5);
  ASSERT_EQ(Hosts.Options.Controls().size(), 1u);
  EXPECT_EQ(Hosts.Options.Controls()[0].Request.Top, 40);
}

TEST_F(OptionsTest, IntegerBoxRoundsHalvesUp) {
  EXPECT_TRUE(Assemble("n OPTIONINT 0, 0, \"N\", 2.5"));
  EXPECT_EQ(Int("n"), 2);  // the default goes through an integer expression first
  // A value set on the box is rounded rather than truncated: 2.5 becomes 3.
  Hosts.Options.SetValue(Control("N")->Request.Key, 2.5L);
  EXPECT_TRUE(Assemble("n OPTIONINT 0, 0, \"N\", 2.5"));
  EXPECT_EQ(Int("n"), 3);
}

TEST_F(OptionsTest, CheckBoxFloatAndList) {
  EXPECT_TRUE(Assemble("fast OPTIONBOOL 1, 2, \"Fast\", 7\nf OPTIONFLOAT 1, 30, \"Gain\", 1.25\n"
                       "mode OPTIONLIST 0, 0, \"Mode\", \"Slow\", \"Fast\""));
  // A non-zero check box default, here 7, reads as 1.
  EXPECT_EQ(Int("fast"), 1);
  EXPECT_EQ(Symbol("f")->Mode, VarType::Float);
  EXPECT_DOUBLE_EQ(Symbol("f")->FltValue, 1.25);
  // A list starts at index 0, its first item; setting 1 selects "Fast" on the next assembly.
  EXPECT_EQ(Int("mode"), 0);
  const auto* List = Control("Mode");
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(List->Request.Items, (std::vector<std::string>{"Slow", "Fast"}));
  EXPECT_FALSE(List->Request.bInPanel);
  Hosts.Options.SetValue(List->Request.Key, 1);
  EXPECT_TRUE(Assemble("mode OPTIONLIST 0, 0, \"Mode\", \"Slow\", \"Fast\""));
  EXPECT_EQ(Int("mode"), 1);
}

TEST_F(OptionsTest, PanelModePlacesControlsInTheAssemblyPanel) {
  // OPTIONSIZE enters panel mode, so the controls after it are placed in the assembly panel and
  // their keys begin with "[UAP]".
  EXPECT_TRUE(Assemble(" OPTIONSIZE 40\nmode OPTIONLIST 0, 0, \"Mode\", \"Slow\", \"Fast\"\n"
                       "on OPTIONBOOL 5, 6, \"On\", 0\nc OPTIONBOOL 0, 0, \"C\", 0"));
  const auto* List = Control("Mode");
  ASSERT_NE(List, nullptr);
  EXPECT_TRUE(List->Request.bInPanel);
  EXPECT_EQ(List->Request.Key.rfind("[UAP]mode0000005B", 0), 0u);
  EXPECT_EQ(List->Request.Left, 1080);
  EXPECT_EQ(List->Request.Top, 14);
  EXPECT_EQ(Control("On")->Request.Top, 57);
  EXPECT_EQ(Control("C")->Request.Top, 16);
  // A successful assembly leaves the panel mode; the next one enters it again.
  EXPECT_FALSE(Hosts.Options.InPanelMode());
}

TEST_F(OptionsTest, ControlStatementsNeedALabelAndEveryOperand) {
  // Without a label the statement is a syntax error; with a label but no default, the assembly
  // fails and the label stays undefined.
  EXPECT_FALSE(Assemble(" OPTIONBOOL 1, 2, \"x\", 1"));
  EXPECT_EQ(Messages().front(), "\"main.asm\":    1  : Syntax Error");
  EXPECT_FALSE(Assemble("flag OPTIONBOOL 1, 2, \"x\""));
  EXPECT_EQ(Symbol("flag")->Mode, VarType::Undef);
  EXPECT_FALSE(Assemble("f OPTIONFLOAT 1, 2, \"x\", 1"));  // the default must be a float
  EXPECT_TRUE(Hosts.Options.Controls().empty());
}

}  // namespace
}  // namespace quor
