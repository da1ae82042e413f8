// The requests, and the emulated target that serves them from the memory image.
#include <algorithm>

#include "link/tandor_link.h"

namespace quor {

namespace {

// The same reply serves identify and send-text, ending like received text, where each CR is
// followed by LF and ESC.
constexpr std::string_view EmulatedIdentity = "EMULATED Tandor\r\n\x1B";
// The emulated copies stay within one pass over the 64 KB space.
constexpr uint32_t MaxEmulatedCopy = 0x10000;

// Keeps the low 16 bits, so $12345 becomes $2345.
uint16_t TargetAddress(uint32_t Address) { return static_cast<uint16_t>(Address); }

}  // namespace

void TTandorLink::SetOptions(uint32_t Value, TLinkAction Reply, TLinkAction Timeout) {
  TPayload Payload(rcSetOptions);
  Payload.Add32(Value);
  Request(Payload, Reply, Timeout);
}

void TTandorLink::ReadMem(uint32_t Addr, uint8_t Count, TLinkAction Reply, TLinkAction Timeout) {
  TPayload Payload(rcReadMem);
  Payload.Add32(Addr);
  Payload.Add(Count);
  Request(Payload, Reply, Timeout);
}

void TTandorLink::WriteMem(uint32_t Addr, std::span<const uint8_t> Bytes, TLinkAction Reply, TLinkAction Timeout) {
  TPayload Payload(rcWriteMem);
  Payload.Add32(Addr);
  // Seven bytes go before the data: the length byte, the code, four address bytes and the count,
  // as ServeEmulated reads them. Extra data is dropped, and the count byte states the kept number.
  Bytes = Bytes.first(std::min<size_t>(Bytes.size(), MaxPayload - 7));
  Payload.Add(static_cast<uint8_t>(Bytes.size()));
  Payload.Add(Bytes);
  Request(Payload, Reply, Timeout);
}

void TTandorLink::Go(uint32_t Addr, TLinkAction Reply, TLinkAction Timeout) {
  TPayload Payload(rcGo);
  Payload.Add32(Addr);
  Request(Payload, Reply, Timeout);
}

void TTandorLink::Identify(TLinkAction Reply, TLinkAction Timeout) {
  // The reply text is appended to TextBuffer packet by packet, so it starts empty.
  TextBuffer.clear();
  Request(TPayload(rcIdentify), Reply, Timeout);
}

void TTandorLink::SendText(std::string_view Text, TLinkAction Reply, TLinkAction Timeout) {
  TextBuffer.clear();
  TPayload Payload(rcSendText);
  // Text beyond MaxSendText is dropped, and a 0 byte ends it.
  for (const char c : Text.substr(0, MaxSendText)) Payload.Add(static_cast<uint8_t>(c));
  Payload.Add(0);
  Request(Payload, Reply, Timeout);
}

void TTandorLink::CopyUp(uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction Reply, TLinkAction Timeout) {
  CopyRequest(rcCopyUp, Src, Dst, Count, Reply, Timeout);
}

void TTandorLink::CopyDown(uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction Reply, TLinkAction Timeout) {
  CopyRequest(rcCopyDown, Src, Dst, Count, Reply, Timeout);
}

void TTandorLink::CopyRequest(TRequestCode Code, uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction Reply,
                              TLinkAction Timeout) {
  TPayload Payload(Code);
  Payload.Add32(Src);
  Payload.Add32(Dst);
  Payload.Add32(Count);
  Request(Payload, Reply, Timeout);
}

// Addresses are taken modulo $10000: the emulated target is a 64 KB machine.
void TTandorLink::ServeEmulated(std::span<const uint8_t> Payload) {
  // Payload[0] is the length byte and Payload[1] the code. The arguments start at 2, with the
  // address in their first four bytes.
  const std::span<const uint8_t> Args = Payload.subspan(2);
  const uint32_t Addr = ReadNumber32(Args, 0);
  std::vector<uint8_t>& Value = Memory.Value;
  switch (Payload[1]) {
    case rcReadMem:
      ReplyAddr = Addr;
      ReplyCount = Args[4];
      ReplyData.resize(ReplyCount);
      // Reads wrap around the 64 KB space: address $FFFF with count 2 reads $FFFF, then $0000.
      for (uint32_t k = 0; k < ReplyCount; ++k) ReplyData[k] = Value[TargetAddress(Addr + k)];
      break;
    case rcWriteMem:
      ReplyAddr = Addr;
      ReplyCount = Args[4];
      for (uint32_t k = 0; k < ReplyCount; ++k) Value[TargetAddress(Addr + k)] = Args[5 + k];
      break;
    case rcGo:
      ReplyAddr = Addr;
      Machine.SetProgramCounter(TargetAddress(Addr));
      break;
    case rcIdentify:
    // The reply action, such as laShowText, prints this buffer later from the idle handler.
    case rcSendText: TextBuffer = EmulatedIdentity; break;
    case rcCopyUp:
    case rcCopyDown: {
      const uint32_t Dst = ReadNumber32(Args, 4);
      const uint32_t Count = std::min(ReadNumber32(Args, 8), MaxEmulatedCopy);
      // Byte by byte, so an overlapping copy repeats what it has just copied.
      const uint32_t Step = Payload[1] == rcCopyUp ? 1 : static_cast<uint32_t>(-1);
      for (uint32_t k = 0; k < Count; ++k) Value[TargetAddress(Dst + k * Step)] = Value[TargetAddress(Addr + k * Step)];
      break;
    }
    // Set-options and unknown codes change nothing.
    default: break;
  }
}

}  // namespace quor
