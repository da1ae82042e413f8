/*
 * Runs whole assemblies through the shared assembly fixture, one source text per call, then checks
 * the pass counts, flags, reported lines, symbol table and host side effects left in Assembled,
 * Hosts and Workspace. Each test pins one rule of the pass loop: when it settles or gives up,
 * which label, comment and statement forms parse, which symbols are predefined or read back as
 * register presets and stimulation requests, and how often an abort request is polled. Every
 * Assemble call starts over from the given text, so the expectations after it describe that call
 * alone. The last test builds its own headless hosts and workspace, without the fixture, to watch
 * a fatal error reach the report and the outcome directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "assembly_fixture.h"

namespace quor {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests their own TEST_F group name.
class DriverTest : public test::AssemblyFixture {};

TEST_F(DriverTest, SettledSourceTakesTwoPassesAndTheOutputPass) {
  EXPECT_TRUE(Assemble("one EQU 1\ntwo EQU one + 1"));
  // Three counted passes: pass 1 defines both labels, pass 2 finds nothing changed, and pass 3 is
  // the output pass.
  EXPECT_EQ(Assembled.Counts.nPass, 3);
  EXPECT_TRUE(Assembled.bOutputPass);
  EXPECT_EQ(Report(), Lines{"nErrors = 0 nRedef = 0 nUndef = 0"});
  // The activity status is expected to show the number of the last pass run.
  EXPECT_EQ(Hosts.Activity.Status, "Pass = 3");
}

TEST_F(DriverTest, ForwardReferenceSettlesInPassTwo) {
  EXPECT_TRUE(Assemble("early EQU late\nlate EQU 5"));
  EXPECT_EQ(Int("early"), 5);
  // The fourth counted pass is the output pass, as in the settled case above.
  EXPECT_EQ(Assembled.Counts.nPass, 4);  // pass 2 moves early, pass 3 confirms it
  EXPECT_FALSE(Symbol("early")->bRedefined);
}

TEST_F(DriverTest, LabelsThatNeverSettleStopAfterTwentyOneStablePasses) {
  // Each label is the other plus one, so every pass changes both values and they never settle.
  EXPECT_FALSE(Assemble("ping EQU pong + 1\npong EQU ping + 1"));
  // The test expects the loop to give up after 24 counted passes, 21 of them counted as stable,
  // with bGrowOnly set, no output pass and each label reported once as redefined.
  EXPECT_EQ(Assembled.Counts.nPass, 24);
  EXPECT_EQ(Assembled.Counts.StablePasses, 21);
  EXPECT_TRUE(Assembled.bGrowOnly);
  EXPECT_FALSE(Assembled.bOutputPass);
  EXPECT_EQ(Report(), (Lines{"nErrors = 0 nRedef = 2 nUndef = 0", "\"main.asm\":    1  : Label ping was redefined",
                             "\"main.asm\":    2  : Label pong was redefined"}));
}

TEST_F(DriverTest, LabelsThatKeepSettlingStopAtPassTwoHundredAndOne) {
  // A chain that settles one label per pass, for longer than the pass limit allows.
  std::string Source;
  // Builds "l0 EQU l1 + 1" through "l249 EQU l250 + 1"; l250 is defined last, so known values flow
  // backwards by one label per pass, and 250 labels need more passes than the limit allows.
  for (int i = 0; i < 250; ++i) Source += "l" + std::to_string(i) + " EQU l" + std::to_string(i + 1) + " + 1\n";
  Source += "l250 EQU 1\n";
  EXPECT_FALSE(Assemble(Source));
  // The count stops at 202 with no output pass, while redefinitions are still being counted.
  EXPECT_EQ(Assembled.Counts.nPass, 202);
  EXPECT_FALSE(Assembled.bOutputPass);
  EXPECT_GT(Assembled.Counts.nRedef, 0);
}

TEST_F(DriverTest, LabelsAloneNeedAColon) {
  // A label alone on its line, or a label followed by a directive, needs its colon and becomes an
  // address label.
  EXPECT_TRUE(Assemble("first:\nsecond: QUORPRINT \"x\"\n: third"));
  EXPECT_EQ(Symbol("first")->Mode, VarType::Addr);
  EXPECT_EQ(Symbol("second")->Mode, VarType::Addr);
  EXPECT_FALSE(Assemble("one: two:"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(DriverTest, SecondDefinitionInAPassIsARedefinition) {
  // Defining the same label twice in one pass reports the second line, and the first value, 1, is
  // kept.
  EXPECT_FALSE(Assemble("v EQU 1\nv EQU 2"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Label Redefined"});
  EXPECT_EQ(Int("v"), 1);
  // A string label given a different string fails as a Syntax Error rather than a redefinition,
  // while repeating the same string is accepted.
  EXPECT_FALSE(Assemble("str EQU \"a\"\nstr EQU \"b\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Syntax Error"});
  EXPECT_TRUE(Assemble("str EQU \"a\"\nstr EQU \"a\""));
}

TEST_F(DriverTest, VariablesMayChangeKind) {
  // "=", DEFL and ":=" may reassign a variable and change its kind; the last assignment, 3.5,
  // leaves it a Float.
  EXPECT_TRUE(Assemble("v = 1\nv DEFL \"two\"\nv := 3.5"));
  EXPECT_EQ(Symbol("v")->Mode, VarType::Float);
  // EQU and "=" with no label in front are both refused.
  EXPECT_FALSE(Assemble(" EQU 5"));
  EXPECT_FALSE(Assemble(" = 5"));
}

TEST_F(DriverTest, LeadingDotIsAcceptedOnlyBeforeDirectivesThatTakeIt) {
  // The dot prefix is accepted before EQU, "=" and DEFL.
  EXPECT_TRUE(Assemble("one .EQU 1\ntwo .= 2\nthree .DEFL 3"));
  EXPECT_FALSE(Assemble(" .QUORPRINT \"x\"\nok EQU 1"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(DriverTest, CommentsOfEveryForm) {
  // Covers "*" and ";" line comments, a trailing "//", a nested block comment followed by code on
  // the same line, and a block comment over two lines; the apostrophes inside comments must not
  // start a character literal.
  EXPECT_TRUE(Assemble("* don't stop here\n; nor 'here\none EQU 1 // it's fine\n"
                       "/* outer /* inner */ still comment */ two EQU 2\n"
                       "/* spans\n   lines */\n{ three EQU 3 }\n[1 + 2]"));
  EXPECT_EQ(Int("two"), 2);
  EXPECT_EQ(Int("three"), 3);
  EXPECT_FALSE(Assemble("/* never closed\none EQU 1"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Missing Block Comment"});
  // An unclosed bracket makes the assembly fail.
  EXPECT_FALSE(Assemble("[1 + 2"));
}

TEST_F(DriverTest, StatementsThatAreNotStatements) {
  for (const char* Source : {" 12", " \"text\"", " 1.5", " NOT", " X", " )", " QUORCOMPRESS", " 1AB"}) {
    EXPECT_FALSE(Assemble(Source)) << Source;
    EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"}) << Source;
  }
}

TEST_F(DriverTest, GlobalAndOuterScopeLabels) {
  // A "::" prefix defines the label with its plain name, for both an EQU and an address label.
  EXPECT_TRUE(Assemble("::g EQU 5\n::h:"));
  EXPECT_EQ(Int("g"), 5);
  EXPECT_EQ(Symbol("h")->Mode, VarType::Addr);
  // Outside every procedure "^^" climbs too far: the pass ends there.
  EXPECT_FALSE(Assemble("^^x EQU 1\nafter EQU 2\n"));
  EXPECT_EQ(Messages(),
            Lines{"\"main.asm\":    1  : Nesting Error - can't nest procedure or macro definitions, sorry"});
  EXPECT_EQ(Symbol("after"), nullptr);
}

TEST_F(DriverTest, PredefinedSymbols) {
  // Settings must be changed before Assemble, because the predefined symbols are read from them.
  Asm.Settings().ProgramDirectory = "/opt/quor/bin";
  Asm.Settings().bHeavenOrHell = true;
  EXPECT_TRUE(Assemble("r = true + TRUE + false + quor6809 + QUORVER + quoride"));
  // The expression adds to 12 and also checks that TRUE is recognised in either case.
  EXPECT_EQ(Int("r"), 1 + 1 + 0 + 2 + 7 + 1);
  // The program directory is given back with backslashes and a trailing separator.
  EXPECT_EQ(Symbol("QUOREXECDIR")->StrValue, "\\opt\\quor\\bin\\");
  // The time string is expected as hours and minutes, am or pm, a capitalised three-letter word, a
  // one- or two-digit day, another three-letter word and a four-digit year.
  EXPECT_TRUE(std::regex_match(Symbol("timestr")->StrValue,
                               std::regex(R"(\d\d:\d\d (am|pm) [A-Z][a-z]{2} \d{1,2}/[A-Z][a-z]{2}/\d{4})")));
  // With bHeavenOrHell set, both of these symbols read 1.
  EXPECT_EQ(Int("bQuorRunningInHeaven"), 1);
  EXPECT_EQ(Int("bQuorRunningInHell"), 1);
  EXPECT_TRUE(Symbol("true")->bInternal);
}

TEST_F(DriverTest, RegisterPresetsComeFromSourceSymbols) {
  // Mixed-case "Quor_", "QUOR_", "QuorEmulate_" and the underscore-less "QuorDP" names are all
  // expected to be read as presets.
  EXPECT_TRUE(Assemble("Quor_PC EQU $1000\nQUOR_A EQU 5\nQuorEmulate_S EQU $8000\nQuorDP EQU 2\n"
                       "Quor_F EQU 9"));
  // Slots read below: 0 takes Quor_PC, 1 QuorEmulate_S, 3 QUOR_A, 9 QuorDP and 12 Quor_F.
  const auto& P = Assembled.Start.RegisterPresets;
  EXPECT_EQ(P[0].bPresent, true);
  EXPECT_EQ(P[0].Value, 0x1000);
  EXPECT_EQ(P[1].Value, 0x8000);
  EXPECT_EQ(P[3].Value, 5);
  EXPECT_EQ(P[9].Value, 2);
  EXPECT_EQ(P[12].Value, 9);
  EXPECT_FALSE(P[6].bPresent);  // F is the 6309's register, not the condition codes
  // No symbol in the source names slot 2, so it stays absent.
  EXPECT_FALSE(P[2].bPresent);
}

TEST_F(DriverTest, StimulationInputIsClearedOrLoadedOnRequest) {
  Hosts.Stimulation.Data = "old";
  // Defining the erase symbol empties input left over from earlier.
  EXPECT_TRUE(Assemble("Quor_StimDataErase EQU 1"));
  EXPECT_TRUE(Hosts.Stimulation.Data.empty());

  const auto File = std::filesystem::temp_directory_path() / "quor_stimulation.txt";
  std::ofstream(File) << "keys";
  // The file path is given as a quoted string value of the load symbol.
  EXPECT_TRUE(Assemble("Quor_StimDataLoad = \"" + File.string() + "\""));
  EXPECT_EQ(Hosts.Stimulation.Data, "keys");
  std::ofstream(File) << "other";
  EXPECT_TRUE(Assemble("Quor_StimDataLoad = \"" + File.string() + "\""));
  EXPECT_EQ(Hosts.Stimulation.Data, "keys");  // loaded only into an empty input
  std::filesystem::remove(File);
}

TEST_F(DriverTest, AbortRequestAtAPassStartEndsTheAssembly) {
  // The activity host is set to request an abort on its second check; the forward reference needs
  // a second pass, so the stop lands at pass 2 with only "ABORTED!" reported.
  Hosts.Activity.AbortAfterCalls(2);
  EXPECT_FALSE(Assemble("early EQU late\nlate EQU 1"));
  EXPECT_EQ(Report(), Lines{"ABORTED!"});
  EXPECT_EQ(Assembled.Counts.nPass, 2);
}

TEST_F(DriverTest, AbortRequestIsSeenEveryHundredThousandStatements) {
  std::string Source;
  // 150000 statements, more than one polling interval but fewer than two.
  for (int i = 0; i < 150000; ++i) Source += "{\n";
  Hosts.Activity.AbortAfterCalls(2);
  EXPECT_FALSE(Assemble(Source));
  // The count stops at exactly 100000, where the abort request is checked.
  EXPECT_EQ(Assembled.Counts.StatementCount, 100000);
  EXPECT_EQ(Report(), Lines{"ABORTED!"});
}

TEST_F(DriverTest, EmptySourceAssemblesToNothing) {
  EXPECT_TRUE(Assemble(""));
  // Blank lines made only of spaces and tabs also assemble without a message.
  EXPECT_TRUE(Assemble("\n  \n\t\n"));
}

TEST_F(DriverTest, MemoryImageIsResetOnlyByTheOutputPassOfACleanAssembly) {
  Workspace->Memory.Value[5] = 9;
  // The division by zero fails the assembly, so the planted 9 must survive.
  EXPECT_FALSE(Assemble("v = 1/0"));
  EXPECT_EQ(Workspace->Memory.Value[5], 9);
  // A clean assembly clears the image during its output pass.
  EXPECT_TRUE(Assemble("v = 1"));
  EXPECT_EQ(Workspace->Memory.Value[5], 0);
}

// An expansion that invokes itself once the label after it is known, as a run-away source
// would: the expansion stack fills up in the second pass, at line 2.
TEST(DriverFatalError, EndsTheAssemblyWithItsMessageAndAborted) {
  // Built by hand rather than through the fixture, so the report lines and the outcome are read
  // straight from these objects.
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Sources.SetMainText("main.asm",
                                {"self MACRO()", " IF late self() ENDIF", " MEND", " self()", "late EQU 1"});
  const TAssemblyResult Result = Workspace.Assembler.Assemble();
  EXPECT_FALSE(Result.Succeeded());
  EXPECT_EQ(Hosts.Report.Lines, (std::vector<std::string>{
                                    "\"main.asm\":    2  : Ran out of resources - endless loop?", "ABORTED!"}));
  EXPECT_EQ(Result.Outcome, TAssemblyOutcome::aoAborted);
  // The assembly stops in pass 2 and no further pass runs.
  EXPECT_EQ(Result.Counts.nPass, 2);
}

}  // namespace
}  // namespace quor
