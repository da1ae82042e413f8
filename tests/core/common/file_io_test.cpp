// Whole-file helpers: the start of a file, text lines in and out.
#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "scratch_folder.h"

namespace quor {
namespace {

using test::TScratchFolder;

TEST(FileIo, ReadFileStartReadsAtMostTheGivenBytes) {
  TScratchFolder Folder;
  // Five bytes with a zero in the middle, so the read must count bytes rather than stop at the
  // first zero.
  TScratchFolder::Write(Folder.Path("data.bin"), std::string("\x01\x02\0\x04\x05", 5));
  std::string Bytes;
  std::string Error;
  ASSERT_TRUE(ReadFileStart(Folder.Path("data.bin"), 4, Bytes, Error)) << Error;
  EXPECT_EQ(Bytes, std::string("\x01\x02\0\x04", 4));
  // A limit above the file's size is not an error: all five bytes come back.
  ASSERT_TRUE(ReadFileStart(Folder.Path("data.bin"), 100, Bytes, Error)) << Error;
  EXPECT_EQ(Bytes.size(), 5u);
}

TEST(FileIo, ReadFileStartRefusesWhatIsNotARegularFile) {
  TScratchFolder Folder;
  std::string Bytes;
  std::string Error;
  EXPECT_FALSE(ReadFileStart(Folder.Path("missing.bin"), 10, Bytes, Error));
  // Error carries the system's message text for a missing file.
  EXPECT_EQ(Error, "No such file or directory");
  // An empty name resolves to the folder itself.
  EXPECT_FALSE(ReadFileStart(Folder.Path(""), 10, Bytes, Error));
  EXPECT_EQ(Error, "is a directory");
  // A pipe would wait for a writer for ever.
  ASSERT_EQ(mkfifo(Folder.Path("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFileStart(Folder.Path("pipe"), 10, Bytes, Error));
  EXPECT_EQ(Error, "is not a regular file");
}

TEST(FileIo, TextLinesRoundTripWithCrLf) {
  TScratchFolder Folder;
  // CR LF, a bare LF, an empty line and a last line with no terminator all come back as four
  // lines; writing ends each one, the last too, with CR LF.
  TScratchFolder::Write(Folder.Path("in.txt"), "one\r\ntwo\n\nlast");
  std::vector<std::string> Lines;
  std::string Error;
  ASSERT_TRUE(ReadTextLines(Folder.Path("in.txt"), Lines, Error)) << Error;
  EXPECT_EQ(Lines, (std::vector<std::string>{"one", "two", "", "last"}));
  ASSERT_TRUE(WriteTextLines(Folder.Path("out.txt"), Lines, Error)) << Error;
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("out.txt")), "one\r\ntwo\r\n\r\nlast\r\n");
  // Writing into a folder that does not exist fails and leaves a message in Error.
  EXPECT_FALSE(WriteTextLines(Folder.Path("no/such/folder.txt"), Lines, Error));
  EXPECT_FALSE(Error.empty());
}

}  // namespace
}  // namespace quor
