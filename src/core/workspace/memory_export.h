#pragma once
// Writing chosen bytes of the memory image to a file: Count bytes from Start, Stride apart.
#include <cstdint>
#include <filesystem>

#include "image/memory_image.h"

namespace quor {

// False when nothing was written (Count 0, or the file could not be written).
bool ExportMemory(const TMemoryImage& Memory, uint32_t Start, uint32_t Stride, uint32_t Count,
                  const std::filesystem::path& File);

}  // namespace quor
