// The breakpoint programs' output files: a name makes a file openable, the first line after
// the names were taken creates it afresh, failures disable it quietly until the next reread.
#include "emulator/debug_output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_folder.h"

namespace quor {
namespace {

using test::TScratchFolder;

class DebugOutputFilesTest : public ::testing::Test {
 protected:
  // Names for files 1-5: a file name in the scratch folder, or an empty name.
  TDebugOutputFiles::TNames Names(std::initializer_list<const char*> Files) const {
    TDebugOutputFiles::TNames Result;
    size_t i = 0;
    for (const char* File : Files) Result[i++] = *File ? Folder.Path(File).string() : std::string();
    return Result;
  }

  TScratchFolder Folder;
  TDebugOutputFiles Output;
};

TEST_F(DebugOutputFilesTest, NamesMakeFilesOpenableWithoutCreatingThem) {
  Output.OpenDebugOutputFiles(Names({"one.txt", "", "three.txt", "", ""}));
  for (int n = 1; n <= TDebugOutputFiles::Count; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Output.File(n).bCanBeOpened, n == 1 || n == 3);
    EXPECT_FALSE(Output.File(n).bIsOpen);
  }
  EXPECT_EQ(Output.File(3).FN, Folder.Path("three.txt").string());
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("one.txt")));
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("three.txt")));
}

TEST_F(DebugOutputFilesTest, FirstLineEmptiesAnExistingFileAndLaterLinesAppend) {
  TScratchFolder::Write(Folder.Path("one.txt"), "left from before\r\n");
  Output.OpenDebugOutputFiles(Names({"one.txt"}));
  Output.WriteLine(1, "$0001,$0002");
  EXPECT_TRUE(Output.File(1).bIsOpen);
  Output.WriteLine(1, "$1234");
  Output.CloseAll();
  EXPECT_FALSE(Output.File(1).bIsOpen);
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("one.txt")), "$0001,$0002\r\n$1234\r\n");
}

TEST_F(DebugOutputFilesTest, ReadingTheNamesAgainStartsTheFilesAfresh) {
  const auto FileNames = Names({"one.txt", "two.txt"});
  Output.OpenDebugOutputFiles(FileNames);
  Output.WriteLine(1, "first run");
  Output.WriteLine(2, "first run");
  Output.OpenDebugOutputFiles(FileNames);
  Output.WriteLine(1, "second run");
  Output.CloseAll();
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("one.txt")), "second run\r\n");
  // A file that nothing wrote to since the reread keeps what the last run left.
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("two.txt")), "first run\r\n");
}

TEST_F(DebugOutputFilesTest, EmptyNamesAndNumbersOutOfRangeWriteNothing) {
  Output.OpenDebugOutputFiles(Names({"one.txt", "", "", "", "five.txt"}));
  for (int n : {-1, 0, 2, 3, 4, 6, 100}) Output.WriteLine(n, "lost");
  Output.WriteLine(5, "kept");
  Output.CloseAll();
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("one.txt")));
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("five.txt")), "kept\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")), {}), 1);
}

TEST_F(DebugOutputFilesTest, FileThatCannotBeCreatedIsDisabledUntilTheNamesAreReread) {
  const auto FileNames = Names({"missing/one.txt", "two.txt"});
  Output.OpenDebugOutputFiles(FileNames);
  Output.WriteLine(1, "lost");
  EXPECT_FALSE(Output.File(1).bCanBeOpened);
  EXPECT_FALSE(Output.File(1).bIsOpen);

  // Once disabled, the file is not tried again even when it could now be created...
  std::filesystem::create_directories(Folder.Path("missing"));
  Output.WriteLine(1, "still lost");
  Output.WriteLine(2, "others carry on");
  Output.CloseAll();
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("missing/one.txt")));
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("two.txt")), "others carry on\r\n");

  // ...until the names are read again.
  Output.OpenDebugOutputFiles(FileNames);
  Output.WriteLine(1, "written");
  Output.CloseAll();
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("missing/one.txt")), "written\r\n");
}

TEST_F(DebugOutputFilesTest, NameOfAFolderCannotBeCreated) {
  std::filesystem::create_directories(Folder.Path("folder"));
  Output.OpenDebugOutputFiles(Names({"folder"}));
  Output.WriteLine(1, "lost");
  EXPECT_FALSE(Output.File(1).bCanBeOpened);
  EXPECT_TRUE(std::filesystem::is_directory(Folder.Path("folder")));
}

TEST_F(DebugOutputFilesTest, BackslashesSeparateFolders) {
  std::filesystem::create_directories(Folder.Path("sub"));
  TDebugOutputFiles::TNames FileNames;
  FileNames[0] = Folder.Path("sub").string() + "\\one.txt";
  Output.OpenDebugOutputFiles(FileNames);
  Output.WriteLine(1, "line");
  Output.CloseAll();
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("sub/one.txt")), "line\r\n");
}

}  // namespace
}  // namespace quor
