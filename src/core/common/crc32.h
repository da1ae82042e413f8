#pragma once
// CRC-32 (reflected polynomial 0xEDB88320) and the name hash built on it.
#include <array>
#include <cstdint>
#include <string_view>

namespace quor {

using TCrcTable = std::array<uint32_t, 256>;

constexpr TCrcTable MakeCrcTable() {
  TCrcTable Table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i;
    for (int Bit = 0; Bit < 8; ++Bit) r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    Table[i] = r;
  }
  return Table;
}

inline constexpr TCrcTable CrcTable = MakeCrcTable();

// Feeds bytes into a running CRC register (no initial or final complement).
constexpr uint32_t CrcUpdate(uint32_t r, std::string_view Bytes) {
  for (unsigned char c : Bytes) r = CrcTable[(r ^ c) & 0xFF] ^ (r >> 8);
  return r;
}

// The hash of keyword and symbol names: the register starts at the complement of the
// name's length and is not complemented at the end. A name may be given in two parts
// (a prefix and the rest) so that prefixed look-ups need no concatenated copy.
constexpr uint32_t NameHash(std::string_view Prefix, std::string_view Name) {
  const auto Length = static_cast<uint32_t>(Prefix.size() + Name.size());
  return CrcUpdate(CrcUpdate(~Length, Prefix), Name);
}

constexpr uint32_t NameHash(std::string_view Name) { return NameHash({}, Name); }

// The standard CRC-32 of a byte block (initial and final complement).
constexpr uint32_t Crc32(std::string_view Bytes) { return ~CrcUpdate(0xFFFFFFFFu, Bytes); }

}  // namespace quor
