// The syntax scanner: the colouring stream of each kind of text, comment and fold depths
// across lines, markers, and constants that fail to parse.
#include "editor/scanner/syntax_scanner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/scanner/token_classifier.h"

namespace quor {
namespace {

// The source editors' syntax: "#" and "$" start hexadecimal constants, both quotes strings,
// no character constants.
TEditorCharClasses SourceSyntax() {
  // Unlike the default classes, "#" also starts a hexadecimal constant, a single quote starts a
  // string and there is no character-constant prefix.
  TEditorCharClasses Classes;
  Classes.FHexPfx.set('#');
  Classes.FStrPfx.set('\'');
  Classes.FChrPfx = 0;
  return Classes;
}

// A classifier with a marker token "@mark" (marker 5) besides the source editors' table.
class TTestClassifier final : public TTokenClassifier {
 public:
  TTestClassifier() { Source.LoadKeywords({"lda", "nop"}, false); }
  TTokenMatch FindIdentifier(std::string_view Line, int Start, int Length) const override {
    return Source.FindIdentifier(Line, Start, Length);
  }
  TTokenMatch FindSymbol(std::string_view Rest) const override {
    // "@mark" becomes a marker token with code 5 covering five characters; everything else goes to
    // the source table.
    if (Rest.starts_with("@mark")) return {MakeToken(tkMarker, 5), 5};
    return Source.FindSymbol(Rest);
  }

 private:
  TSourceTokenClassifier Source;
};

// The stream as readable records, each "kind:text" over the characters it covers.
std::vector<std::string> Records(std::string_view Text, const std::string& Data) {
  // Decodes the stream: a kind byte, then the fields of that kind. Blanks, errors and comments
  // carry a 16-bit count. An identifier carries a length byte and its text; an integer a count
  // byte and a 4-byte value; a float a count byte and an 8-byte double; a string a count byte, a
  // length byte and the decoded bytes; a token a count byte and a 4-byte code. Any other kind byte
  // stands for one plain character.
  std::vector<std::string> Out;
  size_t At = 0, Column = 0;
  auto Word = [&] {
    // The low byte comes first.
    const unsigned Value = static_cast<uint8_t>(Data[At]) | static_cast<uint8_t>(Data[At + 1]) << 8;
    At += 2;
    return Value;
  };
  auto Long = [&] {
    uint32_t Value = 0;
    // Copied in the host's byte order.
    std::memcpy(&Value, Data.data() + At, 4);
    At += 4;
    return Value;
  };
  auto Covered = [&](size_t Count) {
    const std::string Part(Text.substr(Column, Count));
    Column += Count;
    return Part;
  };
  while (At < Data.size()) {
    const uint8_t Kind = static_cast<uint8_t>(Data[At++]);
    switch (Kind) {
      case srBlanks: Out.push_back("blanks:" + Covered(Word())); break;
      case srIdentifier: {
        const size_t Count = static_cast<uint8_t>(Data[At++]);
        // An identifier's copied bytes must equal the characters they cover in the line.
        EXPECT_EQ(Data.substr(At, Count), Text.substr(Column, Count));
        At += Count;
        Out.push_back("ident:" + Covered(Count));
        break;
      }
      case srInteger: {
        const size_t Count = static_cast<uint8_t>(Data[At++]);
        Out.push_back("int " + std::to_string(Long()) + ":" + Covered(Count));
        break;
      }
      case srFloat: {
        const size_t Count = static_cast<uint8_t>(Data[At++]);
        double Value;
        std::memcpy(&Value, Data.data() + At, 8);
        At += 8;
        Out.push_back("float " + std::to_string(Value) + ":" + Covered(Count));
        break;
      }
      case srString: {
        const size_t Count = static_cast<uint8_t>(Data[At++]);
        const size_t Length = static_cast<uint8_t>(Data[At++]);
        const std::string Value = Data.substr(At, Length);
        At += Length;
        Out.push_back("string [" + Value + "]:" + Covered(Count));
        break;
      }
      case srError: Out.push_back("error:" + Covered(Word())); break;
      case srComment: Out.push_back("comment:" + Covered(Word())); break;
      case srToken: {
        const size_t Count = static_cast<uint8_t>(Data[At++]);
        // The token code is read only to step past it.
        Long();
        Out.push_back("token:" + Covered(Count));
        break;
      }
      default: Out.push_back("char:" + Covered(1)); break;
    }
  }
  EXPECT_EQ(Column, Text.size()) << "the records must cover the line";
  return Out;
}

using TRecords = std::vector<std::string>;

TEST(SyntaxScanner, RecordsOfEachKind) {
  struct TCase {
    const char* Text;
    TRecords Expected;
  };
  // In "lda #$1G" the "#" is a plain character, "$1" is the constant and "G" is left as an
  // identifier. "3." and a bare "0x" are errors, while "4e" splits into 4 and "e". "%10.1 " reads
  // as the binary digits 1, 0, 1, value 5, and covers the dot and the blank. 4294967296 does not
  // fit in 32 bits. A ";" inside quotes starts no comment.
  const TCase Cases[] = {
      {"lda #$1G", {"token:lda", "blanks: ", "char:#", "int 1:$1", "ident:G"}},
      {"0x", {"error:0x"}},
      {"0x1F 12 #10", {"int 31:0x1F", "blanks: ", "int 12:12", "blanks: ", "int 16:#10"}},
      {"1.5 2.5e3 3. 4e", {"float 1.500000:1.5", "blanks: ", "float 2500.000000:2.5e3", "blanks: ", "error:3.",
                           "blanks: ", "int 4:4", "ident:e"}},
      {"%10.1 %x1", {"int 5:%10.1 ", "int 1:%x1"}},
      {"4294967296", {"error:4294967296"}},
      {"\"a;b\" 'c'", {"string [a;b]:\"a;b\"", "blanks: ", "string [c]:'c'"}},
      {"\"open", {"error:\"open"}},
      {"nop ; note", {"token:nop", "blanks: ", "comment:; note"}},
      {"x >= 1", {"ident:x", "blanks: ", "token:>=", "blanks: ", "int 1:1"}},
      {"*/", {"error:*/"}},
      {"a + b", {"ident:a", "blanks: ", "char:+", "blanks: ", "ident:b"}},
  };
  const TEditorCharClasses Syntax = SourceSyntax();
  TTestClassifier Classifier;
  for (const TCase& Case : Cases) {
    // The arguments are the line, the comment depth and fold depth it starts with, quick mode, the
    // syntax and the classifier.
    const TScanResult Result = ScanLine(Case.Text, 0, 0, false, Syntax, Classifier);
    EXPECT_EQ(Records(Case.Text, Result.Data), Case.Expected) << Case.Text;
  }
}

TEST(SyntaxScanner, EscapesInStringsAndCharacterConstants) {
  TEditorCharClasses Syntax;  // "$" hexadecimal, '"' strings, "'" characters
  TTestClassifier Classifier;
  struct TCase {
    bool bFormatted;
    const char* Text;
    TRecords Expected;
  };
  // With formatted strings "\$41" and "\066" give "A" and "B"; an unknown escape or a value above
  // a byte makes the whole string an error. Unformatted strings keep the backslash. A character
  // constant packs its bytes: 'AB' is 65*256 + 66 = 16706, a doubled quote gives 39, and five
  // characters are too many.
  const TCase Cases[] = {
      {true, R"("a\tb")", {"string [a\tb]:\"a\\tb\""}},
      {true, R"("\$41\066\"")", {"string [AB\"]:\"\\$41\\066\\\"\""}},
      {true, R"("\q")", {"error:\"\\q\""}},
      {true, R"("\300")", {"error:\"\\300\""}},
      {false, R"("a\"b")", {"string [a\\\"b]:\"a\\\"b\""}},
      {false, "'AB'", {"int 16706:'AB'"}},
      {false, "''''", {"int 39:''''"}},
      {false, R"('\n')", {"int 10:'\\n'"}},
      {false, "'ABCDE'", {"error:'ABCDE'"}},
      {false, "'open", {"error:'open"}},
  };
  for (const TCase& Case : Cases) {
    // One syntax object is reused, so the flag is set again for every case.
    Syntax.FbFormattedStrings = Case.bFormatted;
    EXPECT_EQ(Records(Case.Text, ScanLine(Case.Text, 0, 0, false, Syntax, Classifier).Data), Case.Expected)
        << Case.Text;
  }
}

TEST(SyntaxScanner, BlockCommentsCarryAcrossLines) {
  const TEditorCharClasses Syntax = SourceSyntax();
  TTestClassifier Classifier;
  const std::vector<std::string> Lines = {"nop /* start", "lda #1 {{ }}", "x /* y */ z", "end */ nop", "nop"};
  int32_t Depth = 0;
  std::vector<int32_t> Depths;
  std::vector<TRecords> Streams;
  for (const std::string& Line : Lines) {
    const TScanResult Result = ScanLine(Line, Depth, 0, false, Syntax, Classifier);
    EXPECT_EQ(Result.Nesto, 0) << Line;  // folds inside comments do not count
    // The depth at the end of a line is the starting depth of the next one.
    Depth = Result.ComLo;
    Depths.push_back(Depth);
    Streams.push_back(Records(Line, Result.Data));
  }
  EXPECT_EQ(Depths, (std::vector<int32_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(Streams[0], (TRecords{"token:nop", "blanks: ", "comment:/* start"}));
  EXPECT_EQ(Streams[1], (TRecords{"comment:lda #1 {{ }}"}));
  EXPECT_EQ(Streams[3], (TRecords{"comment:end */", "blanks: ", "token:nop"}));
  EXPECT_EQ(Streams[4], (TRecords{"token:nop"}));
}

TEST(SyntaxScanner, FoldsMarkersAndQuickMode) {
  const TEditorCharClasses Syntax = SourceSyntax();
  TTestClassifier Classifier;
  EXPECT_EQ(ScanLine("{{ {{", 0, 0, true, Syntax, Classifier).Nesto, 1);  // at most one deeper
  // Closers step out only one level per line too (from 3 to 2), and at depth 0 a closer leaves it
  // at 0.
  EXPECT_EQ(ScanLine("}} }}", 0, 3, true, Syntax, Classifier).Nesto, 2);
  EXPECT_EQ(ScanLine("}}", 0, 0, true, Syntax, Classifier).Nesto, 0);
  const TScanResult Marked = ScanLine("nop @mark", 0, 0, true, Syntax, Classifier);
  // The marker token coded 5 shows as SMark 6; quick mode builds no stream.
  EXPECT_EQ(Marked.SMark, 6);
  EXPECT_TRUE(Marked.Data.empty());
  // A marker inside a comment sets no mark.
  EXPECT_EQ(ScanLine("/* @mark */", 0, 0, true, Syntax, Classifier).SMark, 0);
}

}  // namespace
}  // namespace quor

namespace quor {
namespace {

TEST(SyntaxLineScanner, FillsTheLineFromItsStartingDepths) {
  const TEditorCharClasses Classes = SourceSyntax();
  TTestClassifier Classifier;
  // Unlike ScanLine, the line scanner reads its starting depths from the line (ComLi, Nesti) and
  // writes the results back into it.
  TSyntaxLineScanner Scanner(Classes, Classifier);
  TLine Line;
  Line.Text = "*/ nop {{ @mark";
  Line.ComLi = 1;
  Line.Nesti = 2;
  Line.Data = "stale";
  Scanner.Compress(1, Line, smQuick);
  EXPECT_EQ(Line.ComLo, 0);
  EXPECT_EQ(Line.Nesto, 3);
  EXPECT_EQ(Line.SMark, 6);
  EXPECT_EQ(Line.Data, "stale");  // quick mode leaves the stream alone
  Scanner.Compress(1, Line, smFull);
  EXPECT_EQ(Records(Line.Text, Line.Data),
            (TRecords{"comment:*/", "blanks: ", "token:nop", "blanks: ", "comment:{{", "blanks: ", "token:@mark"}));
}

}  // namespace
}  // namespace quor
