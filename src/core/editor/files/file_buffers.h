#pragma once
// The buffers that document files pass through: output is gathered in 1 MiB and handed on
// whenever the buffer fills; input is read 1 MiB at a time and looked at through a window, so
// that a file of any size needs no more memory than that.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quor {

inline constexpr size_t FileBufferSize = 0x100000;

class TOutputBuffer {
 public:
  // Takes the buffer's bytes; false when they cannot be written (the sink keeps the reason).
  using TSink = std::function<bool(std::string_view Bytes)>;

  explicit TOutputBuffer(TSink Sink);
  // False once the sink has failed; nothing more is written then.
  bool Put(std::string_view Bytes);
  // Hands on what the buffer holds.
  bool Flush();

 private:
  TSink Sink;
  std::string Buffer;
  bool bFailed = false;
};

// Where input bytes come from.
class TByteSource {
 public:
  // Up to Max bytes into To; 0 at the end of the input or when reading failed.
  virtual size_t Read(char* To, size_t Max) = 0;
  virtual bool Failed() const = 0;

 protected:
  ~TByteSource() = default;
};

class TMemoryByteSource final : public TByteSource {
 public:
  explicit TMemoryByteSource(std::string_view Bytes) : Bytes(Bytes) {}
  size_t Read(char* To, size_t Max) override;
  bool Failed() const override { return false; }

 private:
  std::string_view Bytes;
};

class TFileByteSource final : public TByteSource {
 public:
  // False with the reason when the file is not a regular file that can be opened.
  bool Open(const std::filesystem::path& Path, std::string& Error);
  size_t Read(char* To, size_t Max) override;
  bool Failed() const override { return File.bad(); }

 private:
  std::ifstream File;
};

class TInputBuffer {
 public:
  explicit TInputBuffer(TByteSource& Source);

  // The next Count bytes (at most FileBufferSize), fewer at the end of the input. The view
  // stays valid until the next call.
  std::string_view Peek(size_t Count);
  // The bytes buffered after the position, read afresh only when none are left; empty at the
  // end of the input. The view stays valid until the next call.
  std::string_view Available();
  // Moves past Count bytes (at most what Peek or Available showed).
  void Skip(size_t Count);
  bool Failed() const { return Source.Failed(); }

 private:
  // Moves what is left to the front and fills the rest of the buffer from the source.
  void Refill();

  TByteSource& Source;
  // Not zeroed first: a small file must not pay for clearing the whole buffer.
  std::unique_ptr<char[]> Buffer;
  size_t Position = 0;  // in Buffer
  size_t End = 0;       // bytes of Buffer that hold input
  bool bAtEnd = false;  // the source has nothing more
};

}  // namespace quor
