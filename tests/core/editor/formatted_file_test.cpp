// The formatted source file: its bytes, round trips with every option combination, the
// owner's data, damaged and cut-off files, overwrite requests, and files larger than the
// buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/files/editor_files.h"
#include "editor/files/formatted_blocks.h"
#include "editor_fixture.h"
#include "scratch_folder.h"

namespace quor::test {
namespace {

// This order sets the bit order in EveryOptionCombinationRoundTrips: bit i of a combination turns
// AllOptions[i] on, so the eleven options give 2048 combinations.
const std::vector<TSaveOption> AllOptions = {
    TSaveOption::DocumentStatus, TSaveOption::DocumentSelection, TSaveOption::DocumentTabs,
    TSaveOption::DocumentUser,   TSaveOption::LineTimeDate,      TSaveOption::LineFlags,
    TSaveOption::LineMarks,      TSaveOption::LineUser,          TSaveOption::LineErrors,
    TSaveOption::LineSession,    TSaveOption::LineAuthor};

// Reads a little-endian word: the byte at At is the low half, so bytes 0x37 and 0x00 give 55.
uint16_t Word(const std::string& Bytes, size_t At) {
  return static_cast<uint16_t>(static_cast<uint8_t>(Bytes[At]) | static_cast<uint8_t>(Bytes[At + 1]) << 8);
}

// The blocks of a file as (offset, length after the length word), checked independently of
// the reader: each block's checksum word plus its bytes must add up to $FFFF.
std::vector<std::pair<size_t, size_t>> CheckedBlocks(const std::string& File) {
  std::vector<std::pair<size_t, size_t>> Blocks;
  // The file opens with the length of the header text, so the first block starts 2 bytes plus that
  // length in.
  size_t At = 2 + Word(File, 0);
  while (At < File.size()) {
    // Each block is a checksum word, a length word and then Length bytes.
    const size_t Length = Word(File, At + 2);
    uint32_t Sum = Word(File, At);
    // The sum takes the checksum word as a number and adds every byte from the length word to the
    // block's end, so a damaged length also fails the check.
    for (size_t i = At + 2; i < At + 4 + Length; ++i) Sum += static_cast<uint8_t>(File[i]);
    EXPECT_EQ(Sum & 0xFFFF, 0xFFFFu) << "block at " << At;
    Blocks.emplace_back(At, Length);
    At += 4 + Length;
  }
  // The blocks must end exactly at the file's end, with no trailing bytes.
  EXPECT_EQ(At, File.size());
  return Blocks;
}

class FormattedFile : public EditorTest {
 protected:
  std::string File(const std::string& Name = "doc.pnf") const { return Folder.Path(Name).string(); }

  void Save(const std::string& Name = "doc.pnf") {
    std::string Error;
    // Passes true so an existing file is overwritten without asking the owner, like the forced
    // save in OverwriteRequests.
    ASSERT_TRUE(Editor.SaveDocument(File(Name), true, Error)) << Error;
  }
  TFileLoad LoadBack(const std::string& Name = "doc.pnf") {
    const TFileLoad Load = Editor.LoadDocument(File(Name));
    // Damaged files still count as loaded, which the damage tests rely on.
    EXPECT_TRUE(Load.bLoaded) << Load.Error;
    return Load;
  }

  // Three lines with every field set, and a document with every section set.
  void FillEveryField() {
    Load({"first", "second", "third"});
    for (int32_t L = 1; L <= 3; ++L) {
      TLine& Line = *Editor.Document.Line(L);
      Line.Flags = static_cast<uint8_t>(L == 2 ? 0 : lfExpanded);
      Line.Stamp = 0x58A15000u + static_cast<uint32_t>(L);
      Line.Session = 40 + L;
      Line.UserFlags = static_cast<uint16_t>(0x1200 + L);
      Line.ErrorMsg = "E error " + std::to_string(L);
      Line.ErrorMsgIgnore = L == 3 ? "W ignored" : "";
      Line.Mark = static_cast<uint8_t>(L == 1 ? MarkerCode(3) : L == 2 ? MarkGeneral : MarkNone);
      Line.Author = "author" + std::to_string(L);
    }
    Editor.Document.FStamp = 0x4F3F0001;
    Editor.Document.FSession = 7;
    Editor.Document.FComment = "a comment";
    Editor.Document.FUserFlags = 0xCAFE;
    Editor.Document.FReadOnly = true;
    Editor.Document.FTabMode = TTabMode::Variable;
    Editor.Document.SetTabWidth(4);
    Editor.Document.FTabLine = "T   T   T";
    Editor.Folds.FNestLvl = 2;
    Editor.View.SetCaret(3, 5);
    Editor.View.SetSelection(2, 1, 4, 2);
  }

  TScratchFolder Folder;
};

TEST_F(FormattedFile, EmptyDocumentIsTheHeaderAndTheDocumentBlockOnly) {
  ASSERT_TRUE(Editor.UnLoadDocument());
  Save();
  const std::string Bytes = TScratchFolder::Contents(File());
  ASSERT_EQ(Bytes.substr(0, 2 + FormattedFileHeader.size()), FormattedHeaderItem());
  EXPECT_EQ(Word(Bytes, 0), 55);  // the header text with its CR, LF and $1A
  const auto Blocks = CheckedBlocks(Bytes);
  ASSERT_EQ(Blocks.size(), 1u);
  // Version, then the flags of the editors' options (all but the author).
  const size_t Fields = Blocks[0].first + 4;
  EXPECT_EQ(Word(Bytes, Fields), 0x0200);
  EXPECT_EQ(Word(Bytes, Fields + 2), 0x3F0F);

  // Loading the empty file over a one-line document leaves zero lines, so the load replaced the
  // document rather than adding to it.
  Load({"to be replaced"});
  const TFileLoad Load = LoadBack();
  EXPECT_TRUE(Load.bFormatted);
  EXPECT_EQ(Load.Damage, ldNone);
  EXPECT_EQ(Editor.Document.FnLines(), 0);
}

TEST_F(FormattedFile, EveryOptionCombinationRoundTrips) {
  for (uint32_t Combination = 0; Combination < (1u << AllOptions.size()); ++Combination) {
    SCOPED_TRACE("options " + std::to_string(Combination));
    // Each pass starts from a freshly filled document and saves with only the options of this
    // combination.
    FillEveryField();
    TSaveOptions Options;
    for (size_t i = 0; i < AllOptions.size(); ++i) Options.Set(AllOptions[i], (Combination >> i & 1) != 0);
    Editor.Document.FSaveOptions = Options;
    Save();
    CheckedBlocks(TScratchFolder::Contents(File()));

    // Each field the file may carry is reset before loading to a value unlike the saved one, so
    // what is seen afterwards shows whether the file restored it.
    Editor.Document.FReadOnly = false;
    ASSERT_TRUE(Editor.UnLoadDocument());
    Editor.Document.FComment.clear();
    Editor.Document.FUserFlags = 0;
    Editor.Document.FTabMode = TTabMode::Default;
    Editor.Document.SetTabWidth(8);
    Editor.Document.FTabLine.clear();
    Editor.Folds.FNestLvl = 0;
    const TFileLoad Load = LoadBack();
    ASSERT_EQ(Load.FileOptions, Options);
    ASSERT_EQ(Editor.Document.FnLines(), 3);

    const TEditorDocument& Doc = Editor.Document;
    // The document's stamp, session and comment come back under every combination.
    EXPECT_EQ(Doc.FStamp, 0x4F3F0001u);
    EXPECT_EQ(Doc.FSession, 7);
    EXPECT_EQ(Doc.FComment, "a comment");
    const bool bStatus = Options.Has(TSaveOption::DocumentStatus);
    EXPECT_EQ(Doc.FUserFlags, bStatus ? 0xCAFEu : 0u);
    EXPECT_EQ(Doc.FReadOnly, bStatus);
    // The user flags, read-only state, nest level and caret travel only with DocumentStatus.
    EXPECT_EQ(Editor.Folds.FNestLvl, bStatus ? 2 : 0);
    if (bStatus) {
      EXPECT_EQ(Editor.CaretColumn(), 5);
    }
    const TUndoViewRec& View = Editor.View.FView;
    if (Options.Has(TSaveOption::DocumentSelection)) {
      EXPECT_EQ(std::vector<int32_t>({View.SelX1, View.SelY1, View.SelX2, View.SelY2}), std::vector<int32_t>({2, 1, 4, 2}));
    } else {
      EXPECT_FALSE(Editor.View.HasSelection());
    }
    const bool bTabs = Options.Has(TSaveOption::DocumentTabs);
    EXPECT_EQ(Doc.FTabMode, bTabs ? TTabMode::Variable : TTabMode::Default);
    EXPECT_EQ(Doc.GetTabWidth(), bTabs ? 4 : 8);
    EXPECT_EQ(Doc.FTabLine, bTabs ? "T   T   T" : "");

    for (int32_t L = 1; L <= 3; ++L) {
      SCOPED_TRACE("line " + std::to_string(L));
      const TLine& Line = *Doc.Line(L);
      EXPECT_EQ(Line.Text, std::vector<std::string>({"first", "second", "third"})[L - 1]);
      // The expanded flags come back under every combination.
      EXPECT_EQ(Line.Flags & lfExpanded, L == 2 ? 0 : lfExpanded);
      // Without LineTimeDate or LineSession, each line takes the document's stamp 0x4F3F0001 or
      // its session 7.
      EXPECT_EQ(Line.Stamp, Options.Has(TSaveOption::LineTimeDate) ? 0x58A15000u + L : 0x4F3F0001u);
      EXPECT_EQ(Line.Session, Options.Has(TSaveOption::LineSession) ? 40 + L : 7);
      EXPECT_EQ(Line.UserFlags, Options.Has(TSaveOption::LineFlags) ? 0x1200 + L : 0);
      const bool bErrors = Options.Has(TSaveOption::LineErrors);
      EXPECT_EQ(Line.ErrorMsg, bErrors ? "E error " + std::to_string(L) : "");
      EXPECT_EQ(Line.ErrorMsgIgnore, bErrors && L == 3 ? "W ignored" : "");
      const uint8_t Mark = L == 1 ? MarkerCode(3) : L == 2 ? MarkGeneral : MarkNone;
      EXPECT_EQ(Line.Mark, Options.Has(TSaveOption::LineMarks) ? Mark : MarkNone);
      EXPECT_EQ(Line.Author, Options.Has(TSaveOption::LineAuthor) ? "author" + std::to_string(L) : "");
    }
    // A fresh load leaves the document unchanged and with no undo history.
    EXPECT_FALSE(Doc.FDocChanged);
    EXPECT_FALSE(Editor.History.CanUndo());
  }
}

TEST_F(FormattedFile, OwnerDataIsCountedAndWhatTheLoaderLeavesIsSkipped) {
  Load({"one", "two"});
  // Including the author puts a field after the owner's line data, which the load check below
  // needs.
  Editor.Document.FSaveOptions.Include(TSaveOption::LineAuthor);
  Editor.Document.Line(2)->Author = "me";
  // The owner writes a string into the document block and six bytes, a long and a word, into each
  // line block.
  Editor.FileEvents.FSaveDocEvent = [](TBlockWriter& Writer) { Writer.SaveString("document data"); };
  Editor.FileEvents.FSaveLineEvent = [](TBlockWriter& Writer, int32_t L) {
    Writer.SaveLong(0x11110000u + static_cast<uint32_t>(L));
    Writer.SaveWord(0xBEEF);
  };
  Save();

  std::string DocumentData;
  std::vector<uint32_t> LineData;
  // Resetting FileEvents drops the save handlers before the load handlers are set.
  Editor.FileEvents = {};
  Editor.FileEvents.FLoadDocEvent = [&](TBlockReader& Reader) { DocumentData = Reader.ReadString(); };
  // Reads the long only: the word after it must be skipped, or the author would go wrong.
  Editor.FileEvents.FLoadLineEvent = [&](TBlockReader& Reader, int32_t L) {
    // A Remaining of 6 shows the reader is held to the owner's section of this line.
    EXPECT_EQ(Reader.Remaining(), 6u) << L;
    LineData.push_back(Reader.ReadLong());
  };
  LoadBack();
  EXPECT_EQ(DocumentData, "document data");
  EXPECT_EQ(LineData, std::vector<uint32_t>({0x11110001u, 0x11110002u}));
  EXPECT_EQ(Editor.Document.Line(2)->Author, "me");
}

TEST_F(FormattedFile, AnEditorWithoutOwnerDataWritesEmptySections) {
  Load({"x"});
  Save();
  const std::string Bytes = TScratchFolder::Contents(File());
  const auto Blocks = CheckedBlocks(Bytes);
  ASSERT_EQ(Blocks.size(), 2u);
  // The line block: the string "x", flags, stamp, session, user flags, two empty short
  // strings, the mark and a user-data word of 0.
  EXPECT_EQ(Blocks[1].second, 3u + 1 + 4 + 4 + 2 + 2 + 1 + 2);
  EXPECT_EQ(Word(Bytes, Blocks[1].first + 4 + Blocks[1].second - 2), 0);
}

TEST_F(FormattedFile, DamageEndsTheLoadAtTheDamagedLine) {
  Load({"alpha", "beta", "gamma", "delta"});
  Save();
  const std::string Bytes = TScratchFolder::Contents(File());
  const auto Blocks = CheckedBlocks(Bytes);
  // One document block and four line blocks.
  ASSERT_EQ(Blocks.size(), 5u);

  struct TCase {
    const char* Name;
    std::string Bytes;
    TLoadDamage Damage;
    int32_t DamagedLine;
    std::vector<std::string> Lines;
  };
  std::string ByteChanged = Bytes;
  // The data starts at block offset 4 and the string's length word fills 4 and 5, so offset 6 is
  // the "b" of "beta"; flipping bit 0x20 makes it "B". The line still loads, but its checksum
  // fails and the load stops after it.
  ByteChanged[Blocks[2].first + 6] ^= 0x20;  // a letter of "beta"
  std::string DocumentChanged = Bytes;
  // After the version and flags words, offset 8 holds the document's stamp; a bad document block
  // loads no lines at all.
  DocumentChanged[Blocks[0].first + 8] ^= 1;  // the document's stamp
  const std::string CutOff = Bytes.substr(0, Blocks[3].first + 7);
  std::string ZeroLength = Bytes;
  ZeroLength[Blocks[3].first + 2] = ZeroLength[Blocks[3].first + 3] = 0;
  const TCase Cases[] = {
      {"a changed byte", ByteChanged, ldLineBlock, 2, {"alpha", "Beta"}},
      {"a changed document block", DocumentChanged, ldDocumentBlock, 0, {}},
      {"a file cut inside a block", CutOff, ldLineBlock, 3, {"alpha", "beta", "g"}},
      {"a length of 0 before the end", ZeroLength, ldLineBlock, 3, {"alpha", "beta"}},
      {"the whole file", Bytes, ldNone, 0, {"alpha", "beta", "gamma", "delta"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case writes its bytes to the same scratch file and loads it over whatever the previous
    // case left.
    TScratchFolder::Write(File("damaged.pnf"), Case.Bytes);
    const TFileLoad Load = LoadBack("damaged.pnf");
    EXPECT_TRUE(Load.bFormatted);
    EXPECT_EQ(Load.Damage, Case.Damage);
    EXPECT_EQ(Load.DamagedLine, Case.DamagedLine);
    EXPECT_EQ(Lines(), Case.Lines);
  }
}

TEST_F(FormattedFile, DamagedCountsStayInsideTheirBlock) {
  // A line block whose error-text count runs past the block, and a long author: the next
  // line must still come from the next block.
  TBlockWriter Block;
  std::string Bytes = FormattedHeaderItem();
  // The buffer appends each part it emits to Bytes; the Flush further down sends what is left
  // before Bytes is written to disk.
  TOutputBuffer Out([&](std::string_view Part) {
    Bytes += Part;
    return true;
  });
  Block.SaveWord(FormattedFileVersion);
  // The document block names errors, author and marks, and the line blocks below carry only text,
  // a flags byte, two error texts, the mark and the author.
  Block.SaveWord(SaveOptionFlag(TSaveOption::LineErrors) | SaveOptionFlag(TSaveOption::LineAuthor) |
                 SaveOptionFlag(TSaveOption::LineMarks));
  Block.SaveLong(0);
  Block.SaveLong(0);
  Block.SaveString("");
  Block.SaveString("");
  // Each WriteTo sends one block, and the saves after it fill the next.
  ASSERT_TRUE(Block.WriteTo(Out));
  Block.SaveString("damaged");
  Block.SaveByte(0);
  Block.SaveByte(200);  // an error text of 200 bytes, of which 3 follow
  Block.SaveBlock("abc");
  ASSERT_TRUE(Block.WriteTo(Out));
  // Whole line blocks: text, flags, error texts, mark, author.
  const auto WholeLine = [&](const char* Text, const char* Error, uint8_t Mark, const char* Author) {
    Block.SaveString(Text);
    Block.SaveByte(0);
    Block.SaveShortString(Error);
    Block.SaveShortString("");
    Block.SaveByte(Mark);
    Block.SaveShortString(Author);
    return Block.WriteTo(Out);
  };
  ASSERT_TRUE(WholeLine("next", "E", MarkerCode(5), "a very long author name"));
  ASSERT_TRUE(WholeLine("duplicate marker", "", MarkerCode(5), ""));
  ASSERT_TRUE(Out.Flush());
  TScratchFolder::Write(File(), Bytes);

  // The load must clip the 200-byte count to the 3 bytes left in the block, take "abc", and read
  // the next line from the next block, reporting no damage.
  const TFileLoad Load = LoadBack();
  EXPECT_EQ(Load.Damage, ldNone);
  ASSERT_EQ(Lines(), std::vector<std::string>({"damaged", "next", "duplicate marker"}));
  EXPECT_EQ(Editor.Document.Line(1)->ErrorMsg, "abc");
  EXPECT_EQ(Editor.Document.Line(2)->ErrorMsg, "E");
  // An author longer than MaxAuthorLength is cut on load.
  EXPECT_EQ(Editor.Document.Line(2)->Author, std::string("a very long author name").substr(0, MaxAuthorLength));
  EXPECT_EQ(Editor.Document.Line(2)->Mark, MarkerCode(5));
  EXPECT_EQ(Editor.Document.Line(3)->Mark, MarkNone);  // marker 5 is on line 2 already
}

TEST_F(FormattedFile, TextsLongerThanTheirFieldAreCutWhenSaved) {
  Load({"x"});
  Editor.Document.FSaveOptions.Include(TSaveOption::LineAuthor);
  Editor.Document.Line(1)->ErrorMsg = std::string(300, 'e');
  Editor.Document.Line(1)->Author = std::string(300, 'a');
  Save();
  LoadBack();
  // The error text is cut to 255, the most a short string's length byte can count, and the author
  // to MaxAuthorLength.
  EXPECT_EQ(Editor.Document.Line(1)->ErrorMsg, std::string(255, 'e'));
  EXPECT_EQ(Editor.Document.Line(1)->Author, std::string(MaxAuthorLength, 'a'));
}

TEST_F(FormattedFile, ALineTooLongForABlockIsRefusedAndTheOldFileStays) {
  Load({"short"});
  Save();
  const std::string Before = TScratchFolder::Contents(File());
  // 70000 characters exceed the 65535 that a block's length word can count.
  Editor.Document.Line(1)->Text = std::string(70000, 'x');
  std::string Error;
  EXPECT_FALSE(Editor.SaveDocument(File(), true, Error));
  EXPECT_NE(Error.find("line 1"), std::string::npos) << Error;
  // The refused save leaves the old file's bytes as they were, with no ".partial" file left
  // behind.
  EXPECT_EQ(TScratchFolder::Contents(File()), Before);
  EXPECT_FALSE(std::filesystem::exists(File() + ".partial"));
}

TEST_F(FormattedFile, OverwriteRequests) {
  Load({"new"});
  const std::string Old = "old contents";
  std::string Error;
  struct TCase {
    const char* Name;
    std::vector<TSaveAction> Answers;  // none: no event
    bool bSaved;
    bool bRenamedWritten;
  };
  // Without forcing, saving over an existing file asks FRequestOverwrite. With no handler or an
  // abort the save fails, and overwrite replaces the file. On rename the handler supplies
  // renamed.pnf, which is written while the old file stays.
  const TCase Cases[] = {
      {"no event", {}, false, false},
      {"abort", {TSaveAction::SaveAbort}, false, false},
      {"overwrite", {TSaveAction::SaveOverwrite}, true, false},
      // The renamed file does not exist, so the event is not asked again.
      {"rename", {TSaveAction::SaveRename}, true, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TScratchFolder::Write(File(), Old);
    // Removing renamed.pnf first keeps the rename case from finding it and asking again.
    std::filesystem::remove(File("renamed.pnf"));
    size_t nAsked = 0;
    Editor.FileEvents.FRequestOverwrite = nullptr;
    if (!Case.Answers.empty()) {
      Editor.FileEvents.FRequestOverwrite = [&](std::string& Name) {
        // at() throws if the handler is asked more often than the case lists answers, failing the
        // test.
        const TSaveAction Answer = Case.Answers.at(nAsked++);
        if (Answer == TSaveAction::SaveRename) Name = File("renamed.pnf");
        return Answer;
      };
    }
    Error.clear();
    EXPECT_EQ(Editor.SaveDocument(File(), false, Error), Case.bSaved) << Error;
    EXPECT_EQ(nAsked, Case.Answers.size());
    // The old contents stay unless the save went to this file.
    EXPECT_EQ(TScratchFolder::Contents(File()) == Old, !Case.bSaved || Case.bRenamedWritten);
    EXPECT_EQ(std::filesystem::exists(File("renamed.pnf")), Case.bRenamedWritten);
    // A forced save never asks.
    EXPECT_TRUE(Editor.SaveDocument(File("forced.pnf"), true, Error));
  }
}

TEST_F(FormattedFile, FilesLargerThanTheBufferRoundTrip) {
  std::vector<std::string> Texts;
  // Some 60 characters a line over 30000 lines make a file larger than twice FileBufferSize, so
  // both writer and reader cross a buffer boundary more than once.
  for (int i = 0; i < 30000; ++i) Texts.push_back("label" + std::to_string(i) + "  lda  #" + std::to_string(i) + std::string(40, 'z'));
  Load(Texts);
  // An error text near the end checks that fields past those boundaries come back.
  Editor.Document.Line(29999)->ErrorMsg = "E near the end";
  Save();
  ASSERT_GT(std::filesystem::file_size(File()), 2 * FileBufferSize);
  std::string Error;
  // The same lines saved as plain text must also load back whole.
  ASSERT_TRUE(Editor.SaveTextDocument(File("doc.asm"), true, Error)) << Error;
  LoadBack();
  EXPECT_EQ(Lines(), Texts);
  EXPECT_EQ(Editor.Document.Line(29999)->ErrorMsg, "E near the end");
  ASSERT_TRUE(Editor.LoadTextDocument(File("doc.asm")).bLoaded);
  EXPECT_EQ(Lines(), Texts);
}

TEST_F(FormattedFile, LoadingKeepsTheDocumentWhenTheFileCannotBeRead) {
  Load({"kept"});
  // A missing file and the folder itself both fail with an error text, and the current document
  // stays.
  for (const std::string& Name : {File("missing.pnf"), Folder.Path("").string()}) {
    const TFileLoad Load = Editor.LoadDocument(Name);
    EXPECT_FALSE(Load.bLoaded) << Name;
    EXPECT_FALSE(Load.Error.empty());
    EXPECT_EQ(Lines(), std::vector<std::string>({"kept"}));
  }
}

TEST_F(FormattedFile, UnsavedChangesThatStayKeepTheDocument) {
  Load({"x"});
  Save();
  Load({"changed"});
  Editor.Document.FDocChanged = true;
  // The handler returns true yet leaves FDocChanged set, so LoadDocument fails and the changed
  // lines stay.
  Host.OnRequestSaveFile = [](TPNXEditor&) { return true; };  // a handler that does not save
  const TFileLoad Load = Editor.LoadDocument(File());
  EXPECT_FALSE(Load.bLoaded);
  EXPECT_EQ(Lines(), std::vector<std::string>({"changed"}));
}

}  // namespace
}  // namespace quor::test
