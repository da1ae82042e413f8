#pragma once
// The processor the machine emulates and the assembler targets.
#include <cstdint>

namespace quor {

enum TCPU_Type : uint8_t { ct6809, ct6309 };

}  // namespace quor
