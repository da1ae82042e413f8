#pragma once
// Instruction and data statements whose outcome depends only on their own text: an operand of
// plain numbers, strings and registers plants the same number of bytes in every pass. A pass
// that plants nothing moves the location counter by that number and reads on after the
// operand, without parsing it again. A statement is found by its source, its line and the
// reading position after its keyword; the records of a source are forgotten when its lines
// are read again, and all of them when the keywords change (another processor).
#include <array>
#include <cstdint>
#include <vector>

#include "image/source_provider.h"
#include "keywords/tokens.h"

namespace quor {

enum TStatementFlag : uint8_t {
  sfLookAhead = 1 << 0,   // the operand ended with the next item read but not taken
  sfFlowOn = 1 << 1,      // the code flows on into what follows
  sfSizeEntry = 1 << 2,   // the statement takes one entry of the size table
  sfTerminator = 1 << 3,  // the operand held a "," (where the last one ended is noted)
  sfDataList = 1 << 4,    // a data list: it checks the flow into it and ends reading quotes as numbers
};

struct TStatementRecord {
  uint16_t OperandStart = 0;  // the reading position after the keyword
  uint16_t Resume = 0;        // where reading goes on after the operand
  TToken Token = tNil;        // the keyword
  uint16_t TermPos = 0;       // the reading position after the last ","
  uint8_t Length = 0;         // the bytes the statement plants
  uint8_t Flags = 0;          // TStatementFlags
  uint8_t ProposedSize = 0;   // the size the statement asks the size table for
  uint8_t TableSize = 0;      // ... and the one it was given
  uint8_t ItemOffset = 0;     // where its last item's bytes start, from its first byte

  bool Has(TStatementFlag Flag) const { return (Flags & Flag) != 0; }
};

class TStatementCache {
 public:
  static constexpr int32_t MaxPosition = 0xFFFF;

  void Clear();
  void ForgetSource(int cSlot);
  // The statement of line Line (1-based) of source cSlot whose keyword Token ends at
  // OperandStart, or null. KeywordGeneration names the keyword table now in use.
  const TStatementRecord* Find(int cSlot, int32_t Line, int32_t OperandStart, TToken Token,
                               uint32_t KeywordGeneration) {
    if (KeywordGeneration != Generation) {
      Clear();
      Generation = KeywordGeneration;
      return nullptr;
    }
    const TSourceStatements& Source = Sources[cSlot];
    if (Line < 1 || static_cast<size_t>(Line) > Source.RecordOfLine.size()) return nullptr;
    const uint32_t Index = Source.RecordOfLine[Line - 1];
    if (Index == 0) return nullptr;
    const TStatementRecord& Record = Source.Records[Index - 1];
    return (Record.OperandStart == OperandStart && Record.Token == Token) ? &Record : nullptr;
  }
  // Records the statement of a line of a source that has nLines lines (one per line: a
  // second statement on the line replaces the first).
  void Store(int cSlot, int32_t Line, size_t nLines, const TStatementRecord& Record);
  size_t RecordCount() const;

 private:
  // Most lines of a source hold no such statement: each line has the number of its record
  // (0 for none), and only the records take their full size.
  struct TSourceStatements {
    std::vector<uint32_t> RecordOfLine;
    std::vector<TStatementRecord> Records;
  };

  std::array<TSourceStatements, MaxSources> Sources;
  uint32_t Generation = 0;
};

}  // namespace quor
