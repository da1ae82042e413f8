/*
 * A simulated target monitor that decodes framed requests, serves them against a 64 KB memory and
 * sends framed replies. Receive feeds each byte to the frame receiver and passes each complete
 * packet to Serve. Serve takes the request code from the payload's second byte and a 32-bit
 * address from the arguments, then fills an answer tagged with the code plus the reply flag. Reply
 * counts every reply that is due, dropped ones included, so the fault sets are numbered by that
 * count.
 */
#include "tandor_monitor.h"

#include "link/tandor_link.h"

namespace quor::test {

namespace {

// Addresses wrap into the 64 KB memory: 0x1FFFF maps to 0xFFFF, and Addr + k past 0xFFFF continues
// from 0.
uint16_t Address(uint32_t Value) { return static_cast<uint16_t>(Value); }

}  // namespace

void TTandorMonitor::Receive(std::span<const uint8_t> Bytes) {
  for (const uint8_t Byte : Bytes) {
    if (Receiver.Take(Byte) == TFrameReceiver::fePacket) Serve(Receiver.Payload());
  }
}

void TTandorMonitor::Serve(std::span<const uint8_t> Payload) {
  // A payload without a code byte is neither counted nor answered.
  if (Payload.size() < 2) return;
  ++nRequests;
  const uint8_t Code = Payload[1];
  const std::span<const uint8_t> Args = Payload.subspan(2);
  const uint32_t Addr = ReadNumber32(Args, 0);
  TPayload Answer(static_cast<uint8_t>(Code | ReplyFlag));
  switch (Code) {
    case rcSetOptions: Options = Addr; return;  // options are not answered
    case rcReadMem: {
      const uint8_t Count = Args.size() > 4 ? Args[4] : 0;
      Answer.Add32(Addr);
      Answer.Add(Count);
      for (uint32_t k = 0; k < Count; ++k) Answer.Add(Memory[Address(Addr + k)]);
      break;
    }
    case rcWriteMem: {
      const uint8_t Count = Args.size() > 4 ? Args[4] : 0;
      // Writes stop at the end of the arguments even when Count claims more, but the reply still
      // echoes Count.
      for (uint32_t k = 0; k < Count && 5 + k < Args.size(); ++k) Memory[Address(Addr + k)] = Args[5 + k];
      Answer.Add32(Addr);
      Answer.Add(Count);
      break;
    }
    case rcGo:
      GoAddress = Addr;
      Answer.Add32(Addr);
      break;
    case rcIdentify: {
      TPayload First(static_cast<uint8_t>(rcIdentify | ReplyFlag));
      for (const char c : IdentityStart) First.Add(static_cast<uint8_t>(c));
      Reply(First);
      for (const char c : IdentityEnd) Answer.Add(static_cast<uint8_t>(c));
      Answer.Add(0);
      break;
    }
    case rcCopyUp:
    case rcCopyDown: {
      const uint32_t Dst = ReadNumber32(Args, 4);
      const uint32_t Count = ReadNumber32(Args, 8) & 0xFFFF;
      // For a copy down, Step is -1 as an unsigned value, so k * Step wraps to a subtraction and
      // both addresses walk downwards.
      const uint32_t Step = Code == rcCopyUp ? 1 : static_cast<uint32_t>(-1);
      for (uint32_t k = 0; k < Count; ++k) Memory[Address(Dst + k * Step)] = Memory[Address(Addr + k * Step)];
      break;
    }
    case rcSendText:
      // The text comes back, as a monitor that runs it would print it.
      for (const char c : std::string_view("ran: ")) Answer.Add(static_cast<uint8_t>(c));
      for (const uint8_t Byte : Args) Answer.Add(Byte);
      break;
    // An unknown code counts as a request but sends no reply, so nReplies does not advance.
    default: return;
  }
  Reply(Answer);
}

void TTandorMonitor::Reply(const TPayload& Payload) {
  ++nReplies;
  if (Faults.Dropped.contains(nReplies)) return;
  Frame.clear();
  AppendFrame(Payload.View(), Frame);
  // Another last byte spoils the checksum whether or not it was escaped.
  if (Faults.Corrupted.contains(nReplies)) Frame.back() = Frame.back() == 0x55 ? 0x56 : 0x55;
  Send(Frame);
}

}  // namespace quor::test
