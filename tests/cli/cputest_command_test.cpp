// quor cputest: the per-file and total lines, the first difference with -v, the deviation
// list, and the exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;

// Data ends with a slash, so file names are appended directly.
const std::string Data = std::string(QUOR_TEST_DATA) + "/cputest/";

TEST(QuorCpuTest, ListedDeviationsDoNotFailButOtherDifferencesDo) {
  struct TCase {
    const char* Deviations;
    const char* Out;
  };
  // sample.json has two passing cases and two that differ, as the second case shows. The first
  // deviations file lists one difference, which moves it from failed to listed and adds its reason
  // in brackets. The other difference still fails, so both cases end with status 1.
  const TCase Cases[] = {
      {"deviations.txt",
       "sample.json: 2 passed, 1 failed (1 listed deviations)\n"
       "  86 0001: cc is $54, expected $50\n"
       "  1D 0000: cc is $50, expected $52 [SEX clears V]\n"
       "2 passed, 1 failed (1 listed deviations)\n"},
      {"no_deviations.txt",
       "sample.json: 2 passed, 2 failed\n"
       "  86 0001: cc is $54, expected $50\n"
       "  1D 0000: cc is $50, expected $52\n"
       "2 passed, 2 failed\n"},
  };
  for (const TCase& Case : Cases) {
    // -v prints each difference under its file's line, as the case's name in the deviations file
    // followed by the value found and the value expected.
    const TRun Run = RunQuor({"cputest", "-v", "--deviations", Data + Case.Deviations, Data + "sample.json"});
    EXPECT_EQ(Run.Out, Case.Out) << Case.Deviations;
    EXPECT_EQ(Run.Status, 1) << Case.Deviations;
  }
}

TEST(QuorCpuTest, NothingFailingIsExitStatusZero) {
  // The differences of the sample are one deviation and one case of its own; listing both
  // leaves nothing failing. Without -v only the counts are shown.
  TScratchFolder Folder;
  const auto List = Folder.Path("deviations.txt");
  {
    // The list is written and closed before quor runs, so quor reads the whole file.
    std::FILE* File = std::fopen(List.c_str(), "w");
    ASSERT_NE(File, nullptr);
    std::fputs("86 0001: a case listed for the test\n1D 0000: SEX clears V\n", File);
    std::fclose(File);
  }
  // Passing sample.json twice gives one line per file and a total that adds them: 2 + 2 = 4 passed
  // and 2 + 2 = 4 listed deviations. With no failures left the status is 0.
  const TRun Run = RunQuor({"cputest", "--deviations", List.string(), Data + "sample.json", Data + "sample.json"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out,
            "sample.json: 2 passed, 0 failed (2 listed deviations)\n"
            "sample.json: 2 passed, 0 failed (2 listed deviations)\n"
            "4 passed, 0 failed (4 listed deviations)\n");
}

TEST(QuorCpuTest, UnreadableFilesAreExitStatusTwo) {
  struct TCase {
    TArguments Arguments;
    std::string Err;
  };
  // A missing test file, a file that is not JSON and a missing deviations file each give status 2
  // with this exact message.
  const TCase Cases[] = {
      {{"cputest", "/nonexistent/x.json"}, "quor: /nonexistent/x.json: No such file or directory\n"},
      {{"cputest", Data + "deviations.txt"}, "quor: " + Data + "deviations.txt: not valid JSON\n"},
      {{"cputest", "--deviations", "/nonexistent/d.txt", Data + "sample.json"},
       "quor: /nonexistent/d.txt: No such file or directory\n"},
  };
  for (const TCase& Case : Cases) {
    const TRun Run = RunQuor(Case.Arguments);
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Err, Case.Err) << ::testing::PrintToString(Case.Arguments);
  }
  // For broken.json only the file's name must appear in the message; the reason is not pinned.
  const TRun Broken = RunQuor({"cputest", Data + "broken.json"});
  EXPECT_EQ(Broken.Status, 2);
  EXPECT_NE(Broken.Err.find("broken.json"), std::string::npos);
}

}  // namespace
