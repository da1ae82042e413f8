/*
 * Statement records are kept per source, each line mapped to one record. Clear and ForgetSource
 * empty sources, Store adds or replaces a line's record, and RecordCount sums the records over all
 * sources.
 */
#include "assembler/statement_cache.h"

namespace quor {

void TStatementCache::Clear() {
  for (int cSlot = 0; cSlot < MaxSources; ++cSlot) ForgetSource(cSlot);
}

void TStatementCache::ForgetSource(int cSlot) {
  if (cSlot < 0 || cSlot >= MaxSources) return;
  Sources[cSlot] = TSourceStatements{};
}

void TStatementCache::Store(int cSlot, int32_t Line, size_t nLines, const TStatementRecord& Record) {
  TSourceStatements& Source = Sources[cSlot];
  if (Source.RecordOfLine.size() < nLines) Source.RecordOfLine.resize(nLines);
  // The line table grows to nLines first; out-of-range lines are dropped. A line index of 0 means
  // no record, so the first record stored gets index 1.
  if (Line < 1 || static_cast<size_t>(Line) > Source.RecordOfLine.size()) return;
  uint32_t& Index = Source.RecordOfLine[Line - 1];
  if (Index != 0) {
    Source.Records[Index - 1] = Record;
    return;
  }
  Source.Records.push_back(Record);
  Index = static_cast<uint32_t>(Source.Records.size());
}

size_t TStatementCache::RecordCount() const {
  size_t Count = 0;
  for (const TSourceStatements& Source : Sources) Count += Source.Records.size();
  return Count;
}

}  // namespace quor
