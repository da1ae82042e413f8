// The follow-up actions, and the transfers built on them: files read from and written to
// the target and the assembled blocks sent to it, 240 bytes per request.
#include <algorithm>

#include "common/file_io.h"
#include "link/tandor_link.h"

namespace quor {

void TTandorLink::RunAction(TLinkAction Action) {
  switch (Action) {
    case laNothing: break;
    case laShowDump: ShowDumpLine(); break;
    case laContinueModify: ContinueModify(); break;
    case laShowModified: ShowModified(); break;
    case laReadChunk: ChunkRead(); break;
    case laFailed: TransferFailed(); break;
    case laWroteChunk: ChunkWritten(); break;
    case laResendChunk: ResendChunk(); break;
    case laShowText:
      WriteTerminal(TextBuffer);
      WriteTerminal("\r\n");
      TextBuffer.clear();
      break;
  }
}

void TTandorLink::AddBlock(uint32_t Start, uint32_t Length) {
  if (Blocks.size() < MaxBlocks) Blocks.push_back({Length, Start});
}

void TTandorLink::SendBlocks() {
  BlockIndex = 0;
  bSendingBlocks = StartBlock();
}

// The block at BlockIndex, unless the list ends there. A block is taken from the memory
// image as far as the image reaches.
bool TTandorLink::StartBlock() {
  if (BlockIndex >= Blocks.size() || Blocks[BlockIndex].Length == 0) return false;
  const TLinkBlock& Block = Blocks[BlockIndex];
  const uint32_t Length = std::min(Block.Length, TMemoryImage::CellCount);
  XferBuffer.resize(Length);
  for (uint32_t k = 0; k < Length; ++k) XferBuffer[k] = Memory.Value[TMemoryImage::CellIndex(int64_t{Block.Start} + k)];
  StartTransfer(tkBlocks, Block.Start, Length);
  return true;
}

void TTandorLink::ReadToFile(uint32_t Start, uint32_t Length, const std::string& Name) {
  XferFile = Name;
  XferBuffer.assign(std::min(Length, MaxTransferLength), 0);
  StartTransfer(tkReadFile, Start, static_cast<uint32_t>(XferBuffer.size()));
}

void TTandorLink::WriteFromFile(uint32_t Start, uint32_t Length, const std::string& Name) {
  std::string Bytes;
  std::string Error;
  if (!ReadFileStart(Name, std::min(Length, MaxTransferLength), Bytes, Error)) {
    WriteTerminal("Cannot read \"" + Name + "\": " + Error + "\r\n");
    ++nFailures;
    return;
  }
  XferFile = Name;
  XferBuffer.assign(Bytes.begin(), Bytes.end());
  StartTransfer(tkWriteFile, Start, static_cast<uint32_t>(XferBuffer.size()));
}

void TTandorLink::StartTransfer(TTransferKind Kind, uint32_t Start, uint32_t Length) {
  XferKind = Kind;
  XferStart = Start;
  XferLength = Length;
  XferPos = Start;
  nResends = 0;
  ShowProgress();
  NextChunk();
}

void TTandorLink::NextChunk() {
  const uint32_t Done = XferPos - XferStart;
  if (Done >= XferLength) {
    TransferDone();
    return;
  }
  XferChunk = std::min(ChunkSize, XferLength - Done);
  if (XferKind == tkReadFile) {
    ReadMem(XferPos, static_cast<uint8_t>(XferChunk), laReadChunk, laFailed);
  } else {
    WriteMem(XferPos, std::span(XferBuffer).subspan(Done, XferChunk), laWroteChunk, laResendChunk);
  }
}

// A read reply for another address, or with more bytes than were asked for (or none),
// fails the read.
void TTandorLink::ChunkRead() {
  if (XferKind != tkReadFile) return;
  if (ReplyAddr != XferPos || ReplyCount == 0 || ReplyCount > XferChunk || ReplyData.size() < ReplyCount) {
    TransferFailed();
    return;
  }
  std::copy_n(ReplyData.begin(), ReplyCount, XferBuffer.begin() + (XferPos - XferStart));
  XferPos += ReplyCount;
  ShowProgress();
  NextChunk();
}

// A reply for another address sends the same chunk again, which counts as a resend.
void TTandorLink::ChunkWritten() {
  if (XferKind != tkWriteFile && XferKind != tkBlocks) return;
  if (ReplyAddr != XferPos) {
    ResendChunk();
    return;
  }
  XferPos += XferChunk;
  nResends = 0;
  ShowProgress();
  NextChunk();
}

void TTandorLink::ResendChunk() {
  if (XferKind != tkWriteFile && XferKind != tkBlocks) return;
  if (++nResends > MaxResends) TransferFailed();
  else NextChunk();
}

void TTandorLink::TransferDone() {
  const TTransferKind Kind = XferKind;
  XferKind = tkNone;
  if (Hosts) Hosts->Shell.ShowProgress(XferLength, XferLength);
  if (Kind == tkReadFile) {
    std::string Error;
    const std::string_view Bytes(reinterpret_cast<const char*>(XferBuffer.data()), XferBuffer.size());
    if (!WriteFileAtomically(XferFile, Bytes, Error)) {
      WriteTerminal("Error writing file \"" + XferFile + "\": " + Error + "\r\n");
      ++nFailures;
    }
  } else if (Kind == tkBlocks) {
    ++BlockIndex;
    if (StartBlock()) return;
    bSendingBlocks = false;
  }
  XferBuffer.clear();
}

void TTandorLink::TransferFailed() {
  XferKind = tkNone;
  XferBuffer.clear();
  bSendingBlocks = false;
  WriteTerminal("failed\r\n");
  ++nFailures;
}

void TTandorLink::ShowProgress() {
  if (Hosts) Hosts->Shell.ShowProgress(XferPos - XferStart, XferLength);
}

}  // namespace quor
