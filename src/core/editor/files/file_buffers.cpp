/*
 * Gathers output bytes into one buffer that is handed to a sink each time it fills and once more
 * when the caller flushes, and reads input from a byte source, memory or file, into a buffer of
 * the same size that callers look into through Peek and Available and move through with Skip.
 * Refill keeps the bytes not yet skipped by moving them to the front before reading more.
 */
#include "editor/files/file_buffers.h"

#include <algorithm>
#include <cstring>

#include "common/file_io.h"

namespace quor {

TOutputBuffer::TOutputBuffer(TSink Sink) : Sink(std::move(Sink)) { Buffer.reserve(FileBufferSize); }

// Bytes are split to fit what room is left. With 10 bytes free, putting 25 appends 10, flushes,
// then appends the other 15.
bool TOutputBuffer::Put(std::string_view Bytes) {
  while (!bFailed && !Bytes.empty()) {
    const size_t Part = std::min(Bytes.size(), FileBufferSize - Buffer.size());
    Buffer.append(Bytes.substr(0, Part));
    Bytes.remove_prefix(Part);
    if (Buffer.size() == FileBufferSize) Flush();
  }
  return !bFailed;
}

bool TOutputBuffer::Flush() {
  // The buffer is emptied even when the sink fails, and once it has failed the sink is never
  // called again.
  if (!bFailed && !Buffer.empty()) bFailed = !Sink(Buffer);
  Buffer.clear();
  return !bFailed;
}

size_t TMemoryByteSource::Read(char* To, size_t Max) {
  const size_t Count = std::min(Max, Bytes.size());
  std::memcpy(To, Bytes.data(), Count);
  Bytes.remove_prefix(Count);
  return Count;
}

bool TFileByteSource::Open(const std::filesystem::path& Path, std::string& Error) {
  if (!CheckRegularFile(Path, Error)) return false;
  File.open(Path, std::ios::binary);
  if (!File) {
    Error = std::strerror(errno);
    return false;
  }
  return true;
}

size_t TFileByteSource::Read(char* To, size_t Max) {
  // Once the stream has hit its end or failed, each read gives 0; a short last read gives the
  // bytes it got, as gcount counts them.
  if (!File.good()) return 0;
  File.read(To, static_cast<std::streamsize>(Max));
  return static_cast<size_t>(File.gcount());
}

TInputBuffer::TInputBuffer(TByteSource& Source) : Source(Source) {}

void TInputBuffer::Refill() {
  // One read of a whole buffer, after moving what is left to the front.
  if (!Buffer) Buffer = std::make_unique_for_overwrite<char[]>(FileBufferSize);
  std::memmove(Buffer.get(), Buffer.get() + Position, End - Position);
  End -= Position;
  Position = 0;
  // Reads until the buffer is full or the source gives nothing, which marks the end of the input.
  while (End < FileBufferSize) {
    const size_t Got = Source.Read(Buffer.get() + End, FileBufferSize - End);
    if (Got == 0) {
      bAtEnd = true;
      break;
    }
    End += Got;
  }
}

std::string_view TInputBuffer::Peek(size_t Count) {
  Count = std::min(Count, FileBufferSize);
  // Refills only when fewer than Count bytes are buffered and the source may still have more; at
  // the end the view is just shorter.
  if (End - Position < Count && !bAtEnd) Refill();
  return {Buffer.get() + Position, std::min(Count, End - Position)};
}

std::string_view TInputBuffer::Available() {
  if (Position == End && !bAtEnd) Refill();
  return {Buffer.get() + Position, End - Position};
}

// Clamped, so skipping more than is buffered stops at its end.
void TInputBuffer::Skip(size_t Count) { Position += std::min(Count, End - Position); }

}  // namespace quor
