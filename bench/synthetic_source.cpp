/*
 * Builds an assembler source of a requested length by repeating one template block. Each copy is
 * numbered so its labels are distinct, and placeholders for the previous and next block number
 * link it to its neighbours. SyntheticSource writes the macro prologue, then as many whole copies
 * as fit, then one closing EQU that gives the last copy's forward reference a target, then comment
 * padding. AppendLine does the substitution for each template line.
 */
#include "synthetic_source.h"

#include <string_view>

namespace quor::bench {

namespace {

// One block of lines; "{#}" stands for the block number, "{+}" for the next block's number
// (a forward reference) and "{-}" for the previous block's (a backward one). Like a real
// source, much of a block is plain lines (comments, blank lines, labels alone, short
// constants); the rest exercises every operator family and built-in function, the
// instructions in every addressing mode, data lists, a macro, a loop and a conditional.
constexpr std::string_view Block[] = {
    "; block {#}: constants, labels and expressions",
    "",
    "base{#}       EQU     $1000 + {#} * 16",
    "mask{#}:",
    "size{#}       EQU     (base{#} - base{-}) * 2 + LOW base{#} - HIGH (base{#} + 255)",
    "port{#}       EQU     $FF00",
    "flags{#}      DEFL    ({#} & $0F) | ($30 ^ {#}) << 2 >> 1",
    "ahead{#}      =       base{+} - base{#} + 16    ; settles in the second pass",
    "loop{#}:      ; a label with a comment",
    "check{#}      =       size{#} > 32 AND flags{#} <> 0 OR {#} <= 5",
    "count{#}      =       {#} + 1",
    "mix{#}        =       -{#} + ~flags{#} + !size{#} + NOT 0 + INV $FF",
    "        ; an indented comment",
    "ratio{#}      =       {#} * 7 / 3 % 5 + {#} MOD 9",
    "limit{#}      EQU     100",
    "pick{#}       =       {#} > 100 ? base{#} : base{-} + WORD $12345",
    "* a comment line in the old style",
    "name{#}       =       \"blk\" + TOSTR({#})",
    "top{#}:",
    "part{#}       =       name{#}[1..3] + CHR(65 + {#} % 26)",
    "ptr{#}        =       base{#} + 2",
    "len{#}        =       LENGTH(name{#}) + $12345678[1]",
    "",
    "f{#}          =       ROUND(FLT({#}) * 1.5) + SQRT(16) * SIN(0.5) + ABS(-2.5)",
    "flag{#}       EQU     1",
    "bits{#}       =       BITMAP(\"..XX..XX\", 0) + QUORPAGE({#} & 7) + SUM_MEM(base{#}, 4)",
    "entry{#}      =       loop{#}",
    "word{#}       =       TOHEX({#}, 4) + ROMAN({#} % 50 + 1)",
    "sizeof{#}     EQU     16",
    "sym{#}        =       DEFINED base{#} + ENABLED flags{#} + LABEL(\"base{#}\") - mask{#}",
    "; -- random numbers and memory sums",
    "rnd{#}        =       QUORRAND & $FF + MULTIPASS + XOR_MEM(0, 8)",
    "step{#}       =       count{#} * 2",
    "cmp{#}        =       (\"abc\" < \"abd\") + (2.5 = 2) + (({#} & 3) == 1 | 0)",
    "stop{#}:",
    "",
    "; code of block {#}",
    "            ORG     $1000",
    "code{#}:      LDA     #$12            ; immediate",
    "            LDB     <$34            ; direct",
    "            LDX     >$1234          ; extended",
    "            LDY     #data{#}",
    "            LDD     ,X",
    "            STA     5,Y             ; 5-bit offset",
    "            STB     -100,U          ; 8-bit offset",
    "            STD     1000,S          ; 16-bit offset",
    "            LDU     [2,X]           ; indirect",
    "            LEAX    A,Y",
    "            LEAY    D,X",
    "            ADDA    ,X+",
    "            SUBB    ,-Y",
    "            CMPX    ,Y++",
    "            ANDA    ,--U",
    "            LDA     [,S++]",
    "            LEAX    code{#},PCR",
    "            JSR     [$1234]",
    "            ORCC    #$50",
    "            CLRA",
    "            NEGB",
    "            MUL",
    "            ABX",
    "            TFR     X,Y",
    "            EXG     A,B",
    "            PSHS    A,B,X,Y",
    "            PULS    A,B,X,Y",
    "            PSHU    CC,DP",
    "            BNE     code{#}           ; backward",
    "            BEQ     fwd{#}            ; forward",
    "            LBRA    fwd{#}",
    "            BSR     sub{#}",
    "            LBSR    sub{#}",
    "fwd{#}:       NOP",
    "            DEX",
    "            ASLD",
    "            QUORCHAROUT",
    "            put({#} & $7F, 1)",
    "sub{#}        PROC",
    "            LDA     ,X",
    "            IF {#} & 1",
    "            NOP",
    "            ELSE",
    "            ABX",
    "            ENDIF",
    "            RETP",
    "data{#}:      DB      1, 2, 3, \"text\", DW $1234, DL 5",
    "            FCC     'ok'",
    "            DS      4, $FF",
    "            DEFWLE  $1234",
    "            LOOP    2",
    "            DB      {#}",
    "            LEND",
    "end{#}:       ; block end",
};

// Said once at the top: the macro the blocks invoke.
constexpr std::string_view Prologue[] = {
    "; a synthetic source for measuring the assembler",
    "put         MACRO(value, count)",
    "            LDA     #value",
    "            LDB     #count",
    "            MEND",
};

// Copies Template into a new line, replacing each three-character placeholder; for example,
// "base{+} - base{#}" with Number 4 becomes "base5 - base4".
void AppendLine(std::vector<std::string>& Lines, std::string_view Template, int Number) {
  std::string Line;
  Line.reserve(Template.size() + 16);
  for (size_t i = 0; i < Template.size(); ++i) {
    // compare clamps its length at the template's end, so a partial placeholder there is copied as
    // plain text.
    if (Template.compare(i, 3, "{#}") == 0) {
      Line += std::to_string(Number);
    } else if (Template.compare(i, 3, "{+}") == 0) {
      Line += std::to_string(Number + 1);
    } else if (Template.compare(i, 3, "{-}") == 0) {
      // Block 0 has no predecessor, so its backward references name its own labels.
      Line += std::to_string(Number > 0 ? Number - 1 : 0);
    } else {
      Line += Template[i];
      continue;
    }
    // Together with the loop's ++i, this skips the whole placeholder; plain characters continue
    // past this step instead.
    i += 2;
  }
  Lines.push_back(std::move(Line));
}

}  // namespace

std::vector<std::string> SyntheticSource(int LineCount) {
  std::vector<std::string> Lines;
  Lines.reserve(LineCount);
  // The prologue defines put before any block calls it.
  for (std::string_view Line : Prologue) Lines.emplace_back(Line);
  const int BlockSize = static_cast<int>(std::size(Block));
  // The extra 1 reserves the closing EQU line. With 92-line blocks, 1000 lines gives (1000 - 5 -
  // 1) / 92 = 10 blocks and 926 lines, followed by 74 padding lines; below six lines no block
  // fits, and the result still has six.
  const int Blocks = (LineCount - static_cast<int>(std::size(Prologue)) - 1) / BlockSize;
  for (int Number = 0; Number < Blocks; ++Number) {
    for (std::string_view Template : Block) AppendLine(Lines, Template, Number);
  }
  // The last block's forward reference needs a target.
  AppendLine(Lines, "base{#}       EQU     $1000 + {#} * 16", Blocks);
  while (static_cast<int>(Lines.size()) < LineCount) Lines.emplace_back("; padding");
  return Lines;
}

}  // namespace quor::bench
