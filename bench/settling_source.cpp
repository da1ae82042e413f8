/*
 * Generates a repeatable assembler source whose instruction sizes change from pass to pass.
 * SettlingSource writes a prologue defining the put macro, then has a TBlockWriter append each
 * block to one shared vector, with every block drawing from a single TDraw. Each block starts at
 * the same ORG, mixes weighted random lines (many of them naming labels not yet defined), and ends
 * by defining every label those lines can reach.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "synthetic_source.h"

namespace quor::bench {

namespace {

// The same numbers on every machine, whatever the standard library.
class TDraw {
 public:
  // 0 .. Range-1
  uint32_t Below(uint32_t Range) {
    // A 64-bit linear congruential step; bits 33 to 63 of the new state are reduced modulo Range,
    // which every caller gives as a nonzero constant.
    State = State * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(State >> 33) % Range;
  }

 private:
  uint64_t State = 0x2545F4914F6CDD1Du;
};

class TBlockWriter {
 public:
  TBlockWriter(std::vector<std::string>& Lines, int Block) : Lines(Lines), Block(Block) {}

  // One block of about Count lines, assembled at the same address as every other block.
  void Write(int Count, TDraw& Draw) {
    Lines.push_back("; block " + std::to_string(Block) + ": code whose sizes settle slowly");
    Lines.push_back("            ORG     $2000");
    // Lines.size() already counts the two header lines. With Count 1000, filler stops once the
    // block holds 938 lines, and the 61 closing lines bring it to 999, or to 1000 if the last draw
    // wrote two lines.
    const size_t End = Lines.size() + static_cast<size_t>(Count) - 2 - FarthestAhead - 2;
    while (Lines.size() < End) WriteLine(Draw);
    // Every label referred to ahead exists.
    for (int c = 0; c < FarthestAhead; ++c) Line(Label(cLabel++) + ":     NOP");
    Line("            RTS");
  }

 private:
  static constexpr int FarthestAhead = 60;  // labels an extended reference reaches forward

  void WriteLine(TDraw& Draw) {
    // The weights are out of 100: 12 forward extended references, 4 short branches, 4 lone labels,
    // 5 labelled loads, 7 backward branches, 2 macro calls and 4 RTS lines with data, and the rest
    // is filler.
    const uint32_t Kind = Draw.Below(100);
    if (Kind < 12) {
      // An extended reference to a label further on: direct in the first pass, whose
      // value is still 0 there.
      static constexpr std::string_view Loads[] = {"LDA", "STB", "LDX", "JSR", "ADDD"};
      // Names a label 2 to 59 ahead without creating it.
      Line("            " + std::string(Loads[Draw.Below(5)]) + "     " +
           Label(cLabel + 2 + static_cast<int>(Draw.Below(FarthestAhead - 2))));
    } else if (Kind < 16) {
      // A short branch to a label just ahead.
      static constexpr std::string_view Branches[] = {"BNE", "BEQ", "BCC", "BPL"};
      Line("            " + std::string(Branches[Draw.Below(4)]) + "     " +
           Label(cLabel + 1 + static_cast<int>(Draw.Below(2))));
    } else if (Kind < 20) {
      Line(Label(cLabel++) + ":");  // a label alone on its line
    } else if (Kind < 25) {
      Line(Label(cLabel++) + "  LDB     #" + std::to_string(Draw.Below(256)));
    } else if (Kind < 32) {
      // Before any label exists, this names label 0, which is defined further on.
      Line("            BRA     " + Label(cLabel > 0 ? cLabel - 1 : 0));  // backward
    } else if (Kind < 34) {
      Line("            put(" + std::to_string(Draw.Below(128)) + ", " + std::to_string(Draw.Below(8)) + ")");
    } else if (Kind < 38) {
      Line("            RTS");
      Line("            DB      " + std::to_string(Draw.Below(256)) + ", $" + std::to_string(10 + Draw.Below(89)) +
           ", \"text\"");
    } else if (Kind < 44) {
      Line("            ; a comment");
    } else if (Kind < 47) {
      Line("");
    } else if (Kind < 60) {
      Line("            LDX     " + std::to_string(Draw.Below(16)) + ",Y");
    } else if (Kind < 75) {
      Line("            LDA     #$" + std::to_string(10 + Draw.Below(89)));
    } else if (Kind < 85) {
      Line("            STA     ,X+");
    } else {
      Line("            CMPA    #" + std::to_string(Draw.Below(100)) + "    ; compare");
    }
  }

  std::string Label(int Number) const { return "b" + std::to_string(Block) + "_" + std::to_string(Number); }
  void Line(std::string Text) { Lines.push_back(std::move(Text)); }

  std::vector<std::string>& Lines;
  const int Block;
  int cLabel = 0;
};

constexpr std::string_view Prologue[] = {
    "; a synthetic source whose sizes settle slowly",
    "put         MACRO(value, count)",
    "            LDA     #value",
    "            LDB     #count",
    "            MEND",
};

}  // namespace

std::vector<std::string> SettlingSource(int LineCount, int BlockCount) {
  std::vector<std::string> Lines;
  Lines.reserve(static_cast<size_t>(LineCount) + 16);
  for (std::string_view Line : Prologue) Lines.emplace_back(Line);
  // For example, 100000 lines in 8 blocks asks (100000 - 5) / 8 = 12499 lines of each block, and
  // the padding loop fills the rest.
  const int BlockLines = (LineCount - static_cast<int>(std::size(Prologue))) / BlockCount;
  TDraw Draw;
  for (int Block = 0; Block < BlockCount; ++Block) TBlockWriter(Lines, Block).Write(BlockLines, Draw);
  while (static_cast<int>(Lines.size()) < LineCount) Lines.emplace_back("; padding");
  return Lines;
}

}  // namespace quor::bench
