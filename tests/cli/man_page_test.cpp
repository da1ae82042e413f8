// The manual page keeps up with the program: every option that a command's help lists is
// described in quor(1).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::RunQuor;
using quor::test::TRun;
using quor::test::TScratchFolder;

// An option as roff writes it: every "-" escaped.
std::string RoffText(const std::string& Option) {
  std::string Text;
  for (const char c : Option) Text += c == '-' ? std::string("\\-") : std::string(1, c);
  return Text;
}

TEST(QuorManPage, DescribesEveryOptionOfEveryCommand) {
  const std::string Page = TScratchFolder::Contents(QUOR_MAN_PAGE);
  const std::regex LongOption("--[a-z][a-z0-9-]*");
  int nOptions = 0;
  for (const char* Command : {"asm", "run", "cputest", "dis", "tidy", "convert", "link"}) {
    const TRun Help = RunQuor({Command, "--help"});
    ASSERT_EQ(Help.Status, 0) << Command;
    EXPECT_NE(Page.find(std::string(".SS \"quor ") + Command), std::string::npos) << Command;
    for (std::sregex_iterator Match(Help.Out.begin(), Help.Out.end(), LongOption), End; Match != End; ++Match) {
      if (Match->str() == "--help") continue;
      EXPECT_NE(Page.find(RoffText(Match->str())), std::string::npos) << Command << " " << Match->str();
      ++nOptions;
    }
  }
  EXPECT_GT(nOptions, 50);
}

}  // namespace
