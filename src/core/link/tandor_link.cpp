// The port, sending and receiving packets, the reply timer and the idle handler.
#include "link/tandor_link.h"

namespace quor {

TTandorLink::TTandorLink(TMemoryImage& Memory, TLinkMachine& Machine) : Memory(Memory), Machine(Machine) {
  Eval.SetDefRadix(16);
}

void TTandorLink::Connect(const TLinkHosts& NewHosts) {
  Hosts.emplace(NewHosts);
  Hosts->Shell.ShowProgress(0, 0x10000);
}

bool TTandorLink::OpenPort(int32_t Number, const std::string& Name) {
  if (!Hosts) return false;
  TBytePort& Device = Hosts->Port;
  OpenError.clear();
  if (Number == 0) {
    Device.Close();
    nPort = 0;
    Port.clear();
    bPortOK = false;
    return false;
  }
  if (Device.IsOpen() && Number == nPort && Name == Port) {
    bPortOK = true;
    return true;
  }
  const int32_t PreviousNumber = Device.IsOpen() ? nPort : 0;
  const std::string Previous = Port;
  Device.Close();
  nPort = Number;
  Port = Name;
  bPortOK = Device.Open(Name, OpenError);
  if (!bPortOK && PreviousNumber != 0) {
    std::string Ignored;
    if (Device.Open(Previous, Ignored)) {
      nPort = PreviousNumber;
      Port = Previous;
    }
  }
  return bPortOK;
}

void TTandorLink::Request(const TPayload& Payload, TLinkAction NewOnReply, TLinkAction NewOnTimeout) {
  const std::span<const uint8_t> Bytes = Payload.View();
  if (Settings.bEmulated) {
    // Served at once; the reply's action waits for the idle handler.
    OnReply = laNothing;
    OnTimeout = laNothing;
    bAwaitingReply = false;
    ServeEmulated(Bytes);
    QueuedAction = NewOnReply;
    return;
  }
  OnReply = NewOnReply;
  OnTimeout = NewOnTimeout;
  PendingCode = Bytes[1];
  // Options are not answered: nothing waits for them, though their timer still runs.
  bAwaitingReply = PendingCode != rcSetOptions;
  SendPacket(Bytes);
}

void TTandorLink::SendPacket(std::span<const uint8_t> Payload) {
  FrameBytes.clear();
  AppendFrame(Payload, FrameBytes);
  if (Hosts) {
    if (Settings.bShowCommsBytes) Trace.Transmitted(Hosts->Trace, FrameBytes);
    if (Hosts->Port.IsOpen()) Hosts->Port.Write(FrameBytes);
    Hosts->Timer.Start(ReplyTime, [this] { OnReplyTimeout(); });
  }
}

void TTandorLink::OnReceivedBytes(std::span<const uint8_t> Bytes) {
  if (!Hosts || !Hosts->Port.IsOpen() || !bPortOK) return;
  TLinkConsole& Console = Hosts->Trace;
  const bool bTrace = Settings.bShowCommsBytes;
  for (const uint8_t Byte : Bytes) {
    switch (Receiver.Take(Byte)) {
      case TFrameReceiver::feOutside:
        if (bTrace) Trace.Unframed(Console, Byte);
        break;
      case TFrameReceiver::feEscape: break;
      case TFrameReceiver::feFrameStart:
        if (bTrace) {
          Trace.FlushUnframed(Console);
          Trace.FrameEnded(Console);
          Trace.FrameByte(Console, Byte);
        }
        break;
      case TFrameReceiver::feFrameByte:
        if (bTrace) Trace.FrameByte(Console, Byte);
        break;
      case TFrameReceiver::fePacket:
        if (bTrace) {
          Trace.FrameByte(Console, Byte);
          Trace.FrameEnded(Console);
          Trace.Packet(Console, Receiver.Payload(), Settings.bShowAll);
        }
        ProcessPacket(Receiver.Payload());
        break;
      case TFrameReceiver::feDropped:
        // A damaged reply is dropped silently: the timer will run the timeout action.
        if (bTrace) {
          Trace.FrameByte(Console, Byte);
          Trace.FrameEnded(Console);
        }
        break;
    }
  }
}

// A valid packet: its length byte, the reply code, then the reply's own bytes. Only the
// reply to the outstanding request counts; a packet too short for its kind is dropped.
void TTandorLink::ProcessPacket(std::span<const uint8_t> Payload) {
  if (Payload.size() < 2 || !bAwaitingReply || Payload[1] != (PendingCode | ReplyFlag)) return;
  const std::span<const uint8_t> Reply = Payload.subspan(2);
  switch (PendingCode) {
    case rcReadMem: {
      if (Reply.size() < 5 || Reply.size() < 5 + size_t{Reply[4]}) return;
      ReplyAddr = ReadNumber32(Reply, 0);
      ReplyCount = Reply[4];
      ReplyData.assign(Reply.begin() + 5, Reply.begin() + 5 + ReplyCount);
      break;
    }
    case rcWriteMem:
      if (Reply.size() < 5) return;
      ReplyAddr = ReadNumber32(Reply, 0);
      ReplyCount = Reply[4];
      break;
    case rcGo:
      if (Reply.size() < 4) return;
      ReplyAddr = ReadNumber32(Reply, 0);
      break;
    case rcIdentify:
    case rcSendText: {
      for (const uint8_t Byte : Reply) {
        if (Byte == 0 || TextBuffer.size() >= MaxTextBuffer) continue;
        TextBuffer += static_cast<char>(Byte);
        if (Byte == '\r') TextBuffer += "\n\x1B";
      }
      // The text ends with a packet whose last byte is 0; until then the timer runs on.
      if (Reply.empty() || Reply.back() != 0) return;
      break;
    }
    default: break;
  }
  ReplyArrived();
}

void TTandorLink::ReplyArrived() {
  if (Hosts) Hosts->Timer.Stop();
  bAwaitingReply = false;
  const TLinkAction Action = OnReply;
  OnReply = laNothing;
  OnTimeout = laNothing;
  RunAction(Action);
}

void TTandorLink::OnReplyTimeout() {
  if (Hosts) Hosts->Timer.Stop();
  const TLinkAction Action = OnTimeout;
  // A display request that was never answered must not block the paging keys for good.
  if (OnReply == laShowDump) bDumpBusy = false;
  if (bAwaitingReply && Action == laNothing) {
    ++nFailures;
    ++nUnanswered;
  }
  bAwaitingReply = false;
  OnReply = laNothing;
  OnTimeout = laNothing;
  RunAction(Action);
}

void TTandorLink::IdleTick() {
  const TLinkAction Action = QueuedAction;
  QueuedAction = laNothing;
  RunAction(Action);
}

void TTandorLink::WriteTerminal(std::string_view Text) {
  if (Hosts) Hosts->Terminal.Write(Text);
}

}  // namespace quor
