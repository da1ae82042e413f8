#pragma once
// The Tandor link: framed requests to a target board's monitor over a serial line, each
// answered by a reply that runs a follow-up action (or by a 3-second timer that runs
// another), the transfers built on them, the block list that the assembler's OUTPUT_TANDOR
// statements fill, the terminal's commands and paging keys, the traces, and the emulated
// target that serves every request from the memory image instead.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/memory_image.h"
#include "link/frame.h"
#include "link/int_eval.h"
#include "link/link_hosts.h"
#include "link/link_trace.h"

namespace quor {

enum TRequestCode : uint8_t {
  rcSetOptions = 0x00,
  rcReadMem = 0x01,
  rcWriteMem = 0x02,
  rcGo = 0x03,
  rcIdentify = 0x05,
  rcCopyUp = 0x08,
  rcCopyDown = 0x09,
  rcSendText = 0x0A,
};
// A reply's code is its request's code plus this.
inline constexpr uint8_t ReplyFlag = 0x80;

// What runs when the outstanding request is answered, or when its timer runs out.
enum TLinkAction : uint8_t {
  laNothing = 0,
  laShowDump = 1,        // the memory display's line
  laContinueModify = 2,  // the m command's next item
  laShowModified = 3,    // the byte at the m command's address
  laReadChunk = 4,       // a file read's chunk arrived: store it, ask for the next
  laFailed = 5,          // "failed": the transfer is given up
  laWroteChunk = 6,      // a write's chunk arrived: send the next
  laResendChunk = 7,     // the same chunk again
  laShowText = 8,        // the collected text to the terminal
};

struct TLinkBlock {
  uint32_t Length = 0;
  uint32_t Start = 0;
  friend bool operator==(const TLinkBlock&, const TLinkBlock&) = default;
};

struct TLinkSettings {
  bool bEmulated = false;        // "Emulated": requests are served from the memory image
  bool bShowCommsBytes = false;  // "Show Comms Bytes": traces on the trace console
  bool bShowAll = false;         // "Show All": every byte of each received packet
};

class TTandorLink {
 public:
  static constexpr std::chrono::milliseconds ReplyTime{3000};
  static constexpr uint32_t ChunkSize = 240;  // bytes per read or write request
  static constexpr size_t MaxBlocks = 1000;
  // A chunk without a reply is sent again this many times before the transfer fails.
  static constexpr int32_t MaxResends = 5;
  static constexpr size_t MaxSendText = 252;
  static constexpr size_t RepeatStackCapacity = 16;
  // r and w move at most this many bytes (a 24-bit address space).
  static constexpr uint32_t MaxTransferLength = 0x1000000;
  static constexpr size_t MaxTextBuffer = 0x10000;

  TTandorLink(TMemoryImage& Memory, TLinkMachine& Machine);
  TTandorLink(const TTandorLink&) = delete;
  TTandorLink& operator=(const TTandorLink&) = delete;

  // The port, timer, consoles and page the link works through; until they are connected it
  // only keeps its block list.
  void Connect(const TLinkHosts& Hosts);

  // tandor_link.cpp
  // Number 0 closes the port. The same port again only sets PortOK; another one closes the
  // port and opens Name, and on failure reopens the previous port with PortOK false.
  // Returns PortOK; PortError() tells why the last open failed.
  bool OpenPort(int32_t Number, const std::string& Name);
  bool PortOK() const { return bPortOK; }
  int32_t PortNumber() const { return nPort; }
  const std::string& PortName() const { return Port; }
  const std::string& PortError() const { return OpenError; }
  // What the serial port received.
  void OnReceivedBytes(std::span<const uint8_t> Bytes);
  // The reply timer ran out: the outstanding request's timeout action.
  void OnReplyTimeout();
  // The idle handler: the emulated target's queued action.
  void IdleTick();
  // A request is outstanding or an emulated reply waits for the idle handler.
  bool Busy() const { return bAwaitingReply || QueuedAction != laNothing; }
  // Requests that ended without their answer: no reply and nothing to recover it, or a
  // transfer that failed.
  int32_t FailedRequests() const { return nFailures; }
  // Of those, the requests that simply got no reply.
  int32_t UnansweredRequests() const { return nUnanswered; }

  // link_requests.cpp: each request replaces the outstanding one's follow-up actions.
  void SetOptions(uint32_t Value, TLinkAction OnReply, TLinkAction OnTimeout);
  void ReadMem(uint32_t Addr, uint8_t Count, TLinkAction OnReply, TLinkAction OnTimeout);
  // At most 249 bytes (one packet).
  void WriteMem(uint32_t Addr, std::span<const uint8_t> Bytes, TLinkAction OnReply, TLinkAction OnTimeout);
  void Go(uint32_t Addr, TLinkAction OnReply, TLinkAction OnTimeout);
  void Identify(TLinkAction OnReply, TLinkAction OnTimeout);
  // At most MaxSendText bytes of Text are sent.
  void SendText(std::string_view Text, TLinkAction OnReply, TLinkAction OnTimeout);
  void CopyUp(uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction OnReply, TLinkAction OnTimeout);
  void CopyDown(uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction OnReply, TLinkAction OnTimeout);

  // link_transfers.cpp
  // The block list: rebuilt from each assembly's OUTPUT_TANDOR statements; pairs beyond
  // MaxBlocks are ignored.
  void ClearBlocks() { Blocks.clear(); }
  void AddBlock(uint32_t Start, uint32_t Length);
  const std::vector<TLinkBlock>& BlockList() const { return Blocks; }
  // "Send Code To Tandor": writes each block from the memory image, up to the first empty one.
  void SendBlocks();
  // Reads Length bytes from Start into the file Name (written only when all have arrived).
  void ReadToFile(uint32_t Start, uint32_t Length, const std::string& Name);
  // Writes up to Length bytes of the file Name to Start.
  void WriteFromFile(uint32_t Start, uint32_t Length, const std::string& Name);

  // terminal_commands.cpp
  void TerminalCommand(std::string_view Line);
  // A key typed into the terminal: true when the memory display's paging took it, false
  // when it belongs to the terminal's own line editing.
  bool TerminalKey(uint8_t Key);
  bool bPaging() const { return bDumpKeys; }
  // An empty line on the terminal (after an assembly's output files are written).
  void TerminalLineBreak() { WriteTerminal("\r\n"); }

  TLinkSettings Settings;

  // The last read reply.
  uint32_t ReplyAddr = 0;
  uint32_t ReplyCount = 0;
  std::vector<uint8_t> ReplyData;
  std::string TextBuffer;

 private:
  enum TTransferKind : uint8_t { tkNone, tkReadFile, tkWriteFile, tkBlocks };
  struct TRepeatGroup {
    int32_t Position = 0;  // the evaluator's position after the "["
    int64_t Counter = 0;
    bool bWrote = false;   // the pass through the group has written something
  };

  // tandor_link.cpp
  void Request(const TPayload& Payload, TLinkAction OnReply, TLinkAction OnTimeout);
  void SendPacket(std::span<const uint8_t> Payload);
  void ProcessPacket(std::span<const uint8_t> Payload);
  void ReplyArrived();
  void WriteTerminal(std::string_view Text);
  // link_requests.cpp
  void CopyRequest(TRequestCode Code, uint32_t Src, uint32_t Dst, uint32_t Count, TLinkAction Reply,
                   TLinkAction Timeout);
  void ServeEmulated(std::span<const uint8_t> Payload);
  // link_transfers.cpp
  void RunAction(TLinkAction Action);
  void StartTransfer(TTransferKind Kind, uint32_t Start, uint32_t Length);
  void NextChunk();
  void ChunkRead();
  void ChunkWritten();
  void ResendChunk();
  void TransferDone();
  void TransferFailed();
  bool StartBlock();
  void ShowProgress();
  // terminal_commands.cpp
  void MemoryDisplay();
  void ShowDumpLine();
  void PageStep(int32_t Direction);
  void LeavePaging();
  bool ReadNumbers(std::span<int64_t> Values);
  bool ReadWordNumbers(std::string_view& Text, std::span<int64_t> Values);
  // modify_command.cpp
  void StartModify();
  bool ReadModifyAddress();
  void ContinueModify();
  void ModifyWrite(std::span<const uint8_t> Bytes);
  void ShowModifiedByte();
  void ModifyError(std::string_view Text);
  void ShowModified();

  TMemoryImage& Memory;
  TLinkMachine& Machine;
  std::optional<TLinkHosts> Hosts;

  // the port
  int32_t nPort = 0;
  std::string Port;
  std::string OpenError;
  bool bPortOK = false;

  // the outstanding request
  TLinkAction OnReply = laNothing;
  TLinkAction OnTimeout = laNothing;
  TLinkAction QueuedAction = laNothing;
  uint8_t PendingCode = 0;
  bool bAwaitingReply = false;
  int32_t nFailures = 0;
  int32_t nUnanswered = 0;

  // receiving
  TFrameReceiver Receiver;
  TLinkTrace Trace;
  std::vector<uint8_t> FrameBytes;  // the frame being sent

  // the terminal
  TIntEval Eval;
  uint32_t DumpAddr = 0;
  uint32_t LastDumpAddr = 0;
  int32_t DumpRepeat = 0;
  int32_t DumpDir = 1;
  bool bDumpBusy = false;
  bool bDumpKeys = false;
  uint32_t ModAddr = 0;
  std::string ModPending;  // the rest of a string item still to be written
  std::vector<TRepeatGroup> RepeatStack;

  // transfers
  TTransferKind XferKind = tkNone;
  uint32_t XferStart = 0;
  uint32_t XferLength = 0;
  uint32_t XferPos = 0;
  uint32_t XferChunk = 0;  // the length of the chunk on its way
  int32_t nResends = 0;
  std::string XferFile;
  std::vector<uint8_t> XferBuffer;
  std::vector<TLinkBlock> Blocks;
  size_t BlockIndex = 0;
  bool bSendingBlocks = false;
};

}  // namespace quor
