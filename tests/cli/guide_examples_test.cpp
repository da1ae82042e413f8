// Every example of the user's guide, run as the guide shows it. The guide's fenced blocks:
//   ```asm file=NAME      a file the reader writes (any language): written to the guide's folder
//   ```console            commands ("$ quor ...", optionally "< FILE" for standard input), each
//                         followed by what it prints; "(exit status N)" ends the output of a
//                         command that does not succeed
//   ```text output=NAME   what the file NAME holds after the commands before it (CR LF as LF)
// Every example shares one folder, so later ones can use the files of earlier ones. Outputs
// are compared without the blanks at the ends of lines, which a text editor would drop.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;

struct TBlock {
  std::string Info;
  std::vector<std::string> Lines;
  int FirstLine = 0;  // in the guide, for messages
};

std::vector<TBlock> FencedBlocks(const std::string& Text) {
  std::vector<TBlock> Blocks;
  std::istringstream Stream(Text);
  std::string Line;
  TBlock* Open = nullptr;
  for (int Number = 1; std::getline(Stream, Line); ++Number) {
    if (Line.rfind("```", 0) == 0) {
      if (Open) {
        Open = nullptr;
      } else {
        Blocks.push_back({Line.substr(3), {}, Number + 1});
        Open = &Blocks.back();
      }
    } else if (Open) {
      Open->Lines.push_back(Line);
    }
  }
  return Blocks;
}

// The value of NAME=VALUE in a block's info string, or nothing.
std::string Attribute(const std::string& Info, const std::string& Name) {
  const size_t At = Info.find(" " + Name + "=");
  if (At == std::string::npos) return {};
  const size_t Start = At + Name.size() + 2;
  return Info.substr(Start, Info.find(' ', Start) - Start);
}

// Words split at blanks; double or single quotes keep blanks in a word.
std::vector<std::string> Words(const std::string& Command) {
  std::vector<std::string> Result;
  std::string Word;
  bool bInWord = false;
  char Quote = 0;
  for (const char c : Command) {
    if (Quote) {
      if (c == Quote) Quote = 0;
      else Word += c;
    } else if (c == '"' || c == '\'') {
      Quote = c;
      bInWord = true;
    } else if (c == ' ') {
      if (bInWord) Result.push_back(Word);
      Word.clear();
      bInWord = false;
    } else {
      Word += c;
      bInWord = true;
    }
  }
  if (bInWord) Result.push_back(Word);
  return Result;
}

// Lines without CR and without blanks at their ends.
std::string Normalised(const std::string& Text) {
  std::string Result;
  std::istringstream Stream(Text);
  for (std::string Line; std::getline(Stream, Line);) {
    std::erase(Line, '\r');
    Line.erase(Line.find_last_not_of(' ') + 1);
    Result += Line + "\n";
  }
  return Result;
}

class GuideExamples : public ::testing::Test {
 protected:
  void RunCommand(const std::string& Command, const std::string& Expected, int ExpectedStatus, int GuideLine) {
    std::vector<std::string> Arguments = Words(Command);
    ASSERT_FALSE(Arguments.empty());
    ASSERT_EQ(Arguments.front(), "quor") << "guide line " << GuideLine << ": only quor commands are run";
    Arguments.erase(Arguments.begin());
    std::string Input;
    const bool bRedirected = Arguments.size() >= 2 && Arguments[Arguments.size() - 2] == "<";
    if (bRedirected) {
      Input = TScratchFolder::Contents(Folder.Path(Arguments.back()));
      Arguments.resize(Arguments.size() - 2);
    }
    const TRun Run = RunQuor(Arguments, bRedirected ? &Input : nullptr, Folder.Path("").string());
    EXPECT_EQ(Run.Status, ExpectedStatus) << "guide line " << GuideLine << ": " << Command << "\n" << Run.Err;
    EXPECT_EQ(Normalised(Run.Out), Expected) << "guide line " << GuideLine << ": " << Command;
    ++nCommands;
  }

  void RunSession(const TBlock& Block) {
    std::string Command, Expected;
    int Status = 0, CommandLine = 0;
    const auto Finish = [&] {
      if (!Command.empty()) RunCommand(Command, Expected, Status, CommandLine);
      Command.clear();
      Expected.clear();
      Status = 0;
    };
    for (size_t i = 0; i < Block.Lines.size(); ++i) {
      const std::string& Line = Block.Lines[i];
      if (Line.rfind("$ ", 0) == 0) {
        Finish();
        Command = Line.substr(2);
        CommandLine = Block.FirstLine + static_cast<int>(i);
      } else if (Line.rfind("(exit status ", 0) == 0) {
        Status = std::stoi(Line.substr(13));
      } else {
        Expected += Line + "\n";
      }
    }
    Finish();
  }

  TScratchFolder Folder;
  int nCommands = 0;
};

TEST_F(GuideExamples, EveryExampleRunsAsShown) {
  std::ifstream Guide(QUOR_GUIDE, std::ios::binary);
  ASSERT_TRUE(Guide.is_open()) << QUOR_GUIDE;
  const std::string Text((std::istreambuf_iterator<char>(Guide)), std::istreambuf_iterator<char>());
  int nFiles = 0;
  for (const TBlock& Block : FencedBlocks(Text)) {
    const std::string File = Attribute(" " + Block.Info, "file");
    const std::string Output = Attribute(" " + Block.Info, "output");
    std::string Joined;
    for (const std::string& Line : Block.Lines) Joined += Line + "\n";
    if (!File.empty()) {
      TScratchFolder::Write(Folder.Path(File), Joined);
      ++nFiles;
    } else if (!Output.empty()) {
      EXPECT_EQ(Normalised(TScratchFolder::Contents(Folder.Path(Output))), Joined)
          << "guide line " << Block.FirstLine << ": " << Output;
    } else if (Block.Info == "console") {
      RunSession(Block);
    } else {
      ADD_FAILURE() << "guide line " << Block.FirstLine << ": a block that is no example: " << Block.Info;
    }
  }
  EXPECT_GE(nFiles, 8);
  EXPECT_GE(nCommands, 8);
}

}  // namespace
