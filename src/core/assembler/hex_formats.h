#pragma once
// The hexadecimal record formats: writing Intel HEX and Motorola S-records from memory, and
// reading every hex-text record format that imports accept.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Reads the byte at an address (the writers ask for Start .. Start+Length-1 in order).
using TByteReader = std::function<uint8_t(uint32_t Address)>;

// Intel HEX lines (no line ends): extended-address records, data records of at most 16
// bytes aligned to multiples of 16, and the end record.
std::vector<std::string> IntelHexLines(uint32_t Start, uint32_t Length, const TByteReader& Read);

// Motorola S-record lines: the S0 header, S1/S2/S3 data records chosen by Start + Length,
// aligned like Intel HEX, and the matching S9/S8/S7 end record.
std::vector<std::string> SRecordLines(uint32_t Start, uint32_t Length, const TByteReader& Read);

// One data byte found in a hex text, at the address its record gives.
using THexByteSink = std::function<void(uint32_t Address, uint8_t Value)>;

// Reads hex text line by line: Intel HEX (":"), S1/S2/S3 ("S"), ";" records, "/" records,
// and plain "address byte byte ..." lines; anything else is ignored. Checksums are not
// verified. A truncated or malformed record gives the bytes it holds completely and nothing
// past the end of its line.
void ReadHexText(std::string_view Text, const THexByteSink& Sink);

}  // namespace quor
