#pragma once
// What a word in the operation field of a Motorola line is, and how its operand is read.
#include <cstdint>
#include <string_view>

namespace quor::porting {

enum class TOperationKind : uint8_t {
  Unknown,        // neither an instruction nor a directive the port knows
  Inherent,       // an instruction without an operand: anything after it is a comment
  Operands,       // instructions and directives whose operand is a comma list of expressions
  Fill,           // FILL value,count
  ZeroBlock,      // BSZ count
  Set,            // SET value (a label that may be set again)
  Text,           // FCC, FCS, FCN: a delimited string
  Listing,        // NAM, TTL, SPC, OPT, PAGE: listing controls without a Quor meaning
  End,            // END [start address]
  Include,        // INCLUDE / USE name
};

struct TOperation {
  TOperationKind Kind = TOperationKind::Unknown;
  std::string_view Quor;  // the Quor spelling (upper case), empty when it has none
};

// Looked up whatever the case of Word.
TOperation FindOperation(std::string_view Word);

}  // namespace quor::porting
