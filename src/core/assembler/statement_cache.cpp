#include "assembler/statement_cache.h"

namespace quor {

void TStatementCache::Clear() {
  for (auto& Table : Lines) std::vector<TStatementRecord>().swap(Table);
  nRecords = 0;
}

void TStatementCache::ForgetSource(int cSlot) {
  if (cSlot < 0 || cSlot >= MaxSources) return;
  for (const TStatementRecord& Record : Lines[cSlot]) nRecords -= Record.OperandStart != 0;
  std::vector<TStatementRecord>().swap(Lines[cSlot]);
}

void TStatementCache::Store(int cSlot, int32_t Line, size_t nLines, const TStatementRecord& Record) {
  std::vector<TStatementRecord>& Table = Lines[cSlot];
  if (Table.size() < nLines) Table.resize(nLines);
  if (Line < 1 || static_cast<size_t>(Line) > Table.size()) return;
  TStatementRecord& Stored = Table[Line - 1];
  nRecords += Stored.OperandStart == 0;
  Stored = Record;
}

}  // namespace quor
