#include "workspace/memory_export.h"

#include <algorithm>
#include <new>
#include <string>

#include "common/file_io.h"

namespace quor {

bool ExportMemory(const TMemoryImage& Memory, uint32_t Start, uint32_t Stride, uint32_t Count,
                  const std::filesystem::path& File) {
  if (Count == 0 || File.empty()) return false;
  try {
    std::string Bytes(Count, '\0');
    for (uint32_t i = 0; i < Count; ++i) {
      // Computed in 64 bits and capped, so a large stride cannot wrap back into memory.
      const uint64_t Address = std::min<uint64_t>(Start + uint64_t{i} * Stride, TMemoryImage::LastCell);
      Bytes[i] = static_cast<char>(Memory.Value[TMemoryImage::CellIndex(static_cast<int64_t>(Address))]);
    }
    std::string Error;
    return WriteFileAtomically(File, Bytes, Error);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace quor
