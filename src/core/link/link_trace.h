#pragma once
// The "Show Comms Bytes" traces of the link, written to the trace console: transmitted
// frames ("txb:"), received frame bytes ("rxb:"), valid packets ("rx:") and bytes received
// outside any frame ("rxu:"), each as two hexadecimal digits per byte.
#include <cstdint>
#include <span>
#include <string>

#include "link/link_hosts.h"

namespace quor {

class TLinkTrace {
 public:
  // Bytes outside frames are kept for one "rxu:" line at most this long, then written.
  static constexpr size_t MaxUnframedBytes = 256;

  // A transmitted frame: lines of about 51 characters, continued after five blanks.
  void Transmitted(TLinkConsole& Console, std::span<const uint8_t> Frame);
  // One received byte of a frame; the line is written every 157 characters.
  void FrameByte(TLinkConsole& Console, uint8_t Byte);
  // The frame has ended (or a new one started): the rest of its "rxb:" line.
  void FrameEnded(TLinkConsole& Console);
  // A valid packet: its first 6 bytes and a "..." line, or every byte with bShowAll, in
  // lines of 40 characters.
  void Packet(TLinkConsole& Console, std::span<const uint8_t> Payload, bool bShowAll);
  // A byte outside any frame; $FF bytes are not kept while nothing else has been.
  void Unframed(TLinkConsole& Console, uint8_t Byte);
  // A frame starts: the bytes kept from outside frames as one "rxu:" line.
  void FlushUnframed(TLinkConsole& Console);

 private:
  std::string ReceivedLine;  // the "rxb:" line being filled
  std::string UnframedLine;  // the "rxu:" line being filled
};

}  // namespace quor
