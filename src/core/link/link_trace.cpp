/*
 * Formats the link's traffic as lines of two-digit hexadecimal bytes for the trace console.
 * Transmitted frames and packets are written whole in a single call. Received frame bytes and
 * bytes outside frames accumulate in two lines kept between calls. Those lines are written when
 * they grow long enough or when the caller marks a frame boundary.
 */
#include "link/link_trace.h"

#include "common/text.h"

namespace quor {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr size_t TransmitLineLength = 50;  // a line is written once it passes this
constexpr size_t ReceiveLineLength = 157;
constexpr size_t PacketLineLength = 40;
constexpr size_t PacketBytesShown = 6;

void AppendHex(std::string& Line, uint8_t Byte) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  Line += Digits[Byte >> 4];
  Line += Digits[Byte & 15];
}

void WriteLine(TLinkConsole& Console, std::string& Line) {
  Line += LineEnd;
  Console.Write(Line);
  Line.clear();
}

}  // namespace

void TLinkTrace::Transmitted(TLinkConsole& Console, std::span<const uint8_t> Frame) {
  std::string Line = "txb: ";
  for (const uint8_t Byte : Frame) {
    AppendHex(Line, Byte);
    Line += ' ';
    // Each byte adds three characters, so the 16th byte takes the line from 50 to 53 characters
    // and writes it. Continuation lines also hold 16 bytes.
    if (Line.size() > TransmitLineLength) {
      WriteLine(Console, Line);
      Line = "     ";
    }
  }
  // A line holding only the continuation blanks is not written.
  if (Line.find_first_not_of(' ') != std::string::npos) WriteLine(Console, Line);
}

void TLinkTrace::FrameByte(TLinkConsole& Console, uint8_t Byte) {
  if (ReceivedLine.empty()) ReceivedLine = "rxb:";
  ReceivedLine += ' ';
  AppendHex(ReceivedLine, Byte);
  // Starting from "rxb:", 51 bytes reach 157 characters.
  if (ReceivedLine.size() >= ReceiveLineLength) WriteLine(Console, ReceivedLine);
}

void TLinkTrace::FrameEnded(TLinkConsole& Console) {
  if (!ReceivedLine.empty()) WriteLine(Console, ReceivedLine);
}

void TLinkTrace::Packet(TLinkConsole& Console, std::span<const uint8_t> Payload, bool bShowAll) {
  const bool bCut = !bShowAll && Payload.size() > PacketBytesShown;
  if (bCut) Payload = Payload.first(PacketBytesShown);
  std::string Line = "rx: ";
  for (const uint8_t Byte : Payload) {
    // After "rx: ", twelve bytes reach 40 characters, so a thirteenth starts a new line. An empty
    // payload still writes "rx: ".
    if (Line.size() + 3 > PacketLineLength) {
      WriteLine(Console, Line);
      Line = "    ";
    }
    AppendHex(Line, Byte);
    Line += ' ';
  }
  WriteLine(Console, Line);
  if (bCut) Console.Write("...\r\n");
}

void TLinkTrace::Unframed(TLinkConsole& Console, uint8_t Byte) {
  if (UnframedLine.empty()) {
    // Leading $FF bytes are dropped, but once a line has begun, $FF bytes are kept.
    if (Byte == 0xFF) return;
    UnframedLine = "rxu:";
  }
  UnframedLine += ' ';
  AppendHex(UnframedLine, Byte);
  if (UnframedLine.size() >= 4 + 3 * MaxUnframedBytes) WriteLine(Console, UnframedLine);
}

void TLinkTrace::FlushUnframed(TLinkConsole& Console) {
  if (!UnframedLine.empty()) WriteLine(Console, UnframedLine);
}

}  // namespace quor
