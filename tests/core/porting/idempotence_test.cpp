// Porting a ported line changes nothing, over many lines made of the pieces Motorola sources
// are made of (a fixed seed, so a failure repeats).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "porting/label_renamer.h"
#include "porting/line_converter.h"

namespace quor::porting {
namespace {

// Builds a line from a label, a run of 1 to 6 blanks (all tabs in about one line of five), an
// operation, 1 to 4 spaces, an operand, 1 to 4 spaces and a comment. Empty table entries leave a
// field out.
std::string RandomLine(std::mt19937& Random) {
  static const char* Labels[] = {"", "", "END", "LOOP.1", "START", "INT:", "TAB", "X1"};
  static const char* Operations[] = {"LDA", "lda", "FCB", "FCC", "FCS", "FCN", "FILL", "BSZ", "SET", "NAM",
                                     "END", "RTS", "NOP", "LEAX", "PSHS", "EQU", "RMB", "XYZ", "INCLUDE", ""};
  static const char* Operands[] = {"#'c", "#'''", "'A,'B", "/A B/", ",X+", "<TAB,PCR", "[>5,X]", "*-TAB/2+$7F",
                                   "@17", "010", "A,B,X", "$FF,4", "%101", "COUNT%10", "1<2", "'", "\"Q\"",
                                   "LOOP.1+END", "(A+B)<<2", "A--B", "\"X\",'\"'", "''''", ""};
  static const char* Comments[] = {"", "", "CLEAR IT", "; done", "* star", "NOP IF ZERO", ";PORT: x"};
  // Returns one entry of the given table, chosen with the shared generator.
  auto Pick = [&](auto& Table) { return std::string(Table[Random() % std::size(Table)]); };
  std::string Line = Pick(Labels);
  Line += std::string(1 + Random() % 6, Random() % 5 == 0 ? '\t' : ' ') + Pick(Operations);
  Line += std::string(1 + Random() % 4, ' ') + Pick(Operands);
  Line += std::string(1 + Random() % 4, ' ') + Pick(Comments);
  return Line;
}

TEST(IdempotenceTest, PortedLinesPortToThemselves) {
  TLabelRenamer Labels;
  for (const char* Label : {"END", "LOOP.1", "START", "INT", "TAB", "X1"}) Labels.AddDefinition(Label);
  // Renames holds the new names that the renamer chose for the source labels.
  const TRenameMap Renames = Labels.Renames();
  // The ported program defines the new names, and needs no renaming.
  TLabelRenamer PortedLabels;
  for (const char* Label : {"END", "LOOP.1", "START", "INT", "TAB", "X1"}) {
    PortedLabels.AddDefinition(Renames.contains(Label) ? Renames.at(Label) : Label);
  }
  const TRenameMap NoRenames;
  for (const TPortDialect Dialect : {TPortDialect::Motorola, TPortDialect::As9}) {
    // The first pass reads source labels and applies their renames; the second pass reads the
    // ported labels with no renames.
    const TLineContext Context{TExpressionContext{Dialect, &Renames}, &Labels, nullptr};
    const TLineContext PortedContext{TExpressionContext{Dialect, &NoRenames}, &PortedLabels, nullptr};
    // The generator is reseeded for each dialect, so both dialects port the same 3000 lines.
    std::mt19937 Random(1234);
    for (int i = 0; i < 3000; ++i) {
      const std::string Line = RandomLine(Random);
      const TConvertedLine Once = ConvertLine(Line, Context);
      const TConvertedLine Twice = ConvertLine(Once.Text, PortedContext);
      ASSERT_EQ(Twice.Text, Once.Text) << "from: " << Line;
      // The second pass may report only lines it could not convert. Any other change means the
      // first pass left something still to port.
      for (const auto& [Kind, Detail] : Twice.Changes.List) {
        ASSERT_EQ(Kind, pcNotConverted) << "from: " << Line << " -> " << Once.Text << ": " << Detail;
      }
    }
  }
}

}  // namespace
}  // namespace quor::porting
