// Arbitrary bytes as a hex text to import: the record reader must never read past a line or
// the text, whatever the records claim.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assembler/hex_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  uint32_t Sum = 0;
  quor::ReadHexText(Text, [&](uint32_t Address, uint8_t Value) { Sum += Address + Value; });
  static_cast<void>(Sum);
  return 0;
}
