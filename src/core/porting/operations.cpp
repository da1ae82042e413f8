/*
 * Classifies the operation word of a Motorola line. FindOperation upper-cases the word and checks
 * the directive table first, then the instruction keywords, so a directive wins over an
 * instruction with the same spelling. Directives carry the Quor word they become. Instructions
 * carry none and keep their own spelling, which line conversion also takes as the sign that
 * operand fields may name registers.
 */
#include "porting/operations.h"

#include <string>

#include "common/text.h"
#include "isa/instruction_set.h"
#include "keywords/keyword_texts.h"

namespace quor::porting {

namespace {

struct TDirective {
  std::string_view Word;
  TOperationKind Kind;
  std::string_view Quor;
};

// Several words share one Quor form: SET becomes DEFL, BSZ becomes ZMB, FILL becomes DS, FCS and
// FCN become FCC, and USE becomes INCLUDE; listing words have no Quor form.
constexpr TDirective Directives[] = {
    {"ORG", TOperationKind::Operands, "ORG"},     {"EQU", TOperationKind::Operands, "EQU"},
    {"=", TOperationKind::Operands, "="},         {"DEFL", TOperationKind::Operands, "DEFL"},
    {"SET", TOperationKind::Set, "DEFL"},         {"FCB", TOperationKind::Operands, "FCB"},
    {"FDB", TOperationKind::Operands, "FDB"},     {"DB", TOperationKind::Operands, "DB"},
    {"DW", TOperationKind::Operands, "DW"},       {"RMB", TOperationKind::Operands, "RMB"},
    {"DS", TOperationKind::Operands, "DS"},       {"ZMB", TOperationKind::Operands, "ZMB"},
    {"BSZ", TOperationKind::ZeroBlock, "ZMB"},    {"FILL", TOperationKind::Fill, "DS"},
    {"SETDP", TOperationKind::Operands, "SETDP"}, {"FCC", TOperationKind::Text, "FCC"},
    {"FCS", TOperationKind::Text, "FCC"},         {"FCN", TOperationKind::Text, "FCC"},
    {"NAM", TOperationKind::Listing, ""},         {"TTL", TOperationKind::Listing, ""},
    {"SPC", TOperationKind::Listing, ""},         {"OPT", TOperationKind::Listing, ""},
    {"PAGE", TOperationKind::Listing, ""},        {"END", TOperationKind::End, "END"},
    {"INCLUDE", TOperationKind::Include, "INCLUDE"}, {"USE", TOperationKind::Include, "INCLUDE"},
};

// Both the common and the 6309 keyword lists are searched, so 6309 mnemonics are found as well.
TToken InstructionToken(std::string_view Upper) {
  for (const TKeywordText& Entry : CommonKeywords()) {
    if (Entry.Text == Upper) return Entry.Token;
  }
  for (const TKeywordText& Entry : Keywords6309()) {
    if (Entry.Text == Upper) return Entry.Token;
  }
  return tNil;
}

}  // namespace

TOperation FindOperation(std::string_view Word) {
  std::string Upper(Word);
  for (char& c : Upper) c = UpperAscii(c);
  for (const TDirective& Directive : Directives) {
    if (Directive.Word == Upper) return TOperation{Directive.Kind, Directive.Quor};
  }
  const TToken Token = InstructionToken(Upper);
  const isa::TInstruction* Instruction = Token == tNil ? nullptr : isa::FindInstruction(Token);
  // A word with no token, or a token with no instruction entry, is unknown.
  if (!Instruction) return TOperation{};
  // Inherent, return and sequence families take no operand field, so the rest of their line is
  // read as a comment.
  const bool bInherent = Instruction->Family == isa::TFamily::Inherent ||
                         Instruction->Family == isa::TFamily::Return ||
                         Instruction->Family == isa::TFamily::Sequence;
  // The operation keeps its own spelling (an alias such as LDAA stays LDAA).
  return TOperation{bInherent ? TOperationKind::Inherent : TOperationKind::Operands, {}};
}

}  // namespace quor::porting
