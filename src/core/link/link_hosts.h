#pragma once
// How the target link reaches the world: a byte port to the target, a one-shot reply timer,
// the terminal and trace consoles, the progress bar and the source page, and the emulated
// machine's program counter. The desktop program adapts its serial port, timer and page to
// these; the command line and the tests use the headless versions (headless_link_hosts.h).
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quor {

// A serial line to the target. The owner passes what arrives to the link
// (TTandorLink::OnReceivedBytes), as the port's receive event does.
class TBytePort {
 public:
  // Opens the device Name; false with the reason when it cannot be opened.
  virtual bool Open(const std::string& Name, std::string& Error) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual void Write(std::span<const uint8_t> Bytes) = 0;

 protected:
  ~TBytePort() = default;
};

// Calls OnExpired once, Interval after Start, unless stopped or started again first.
class TOneShotTimer {
 public:
  virtual void Start(std::chrono::milliseconds Interval, std::function<void()> OnExpired) = 0;
  virtual void Stop() = 0;

 protected:
  ~TOneShotTimer() = default;
};

// A console of the link page: text with the console's control codes (CR, LF, ESC, 1, 2).
class TLinkConsole {
 public:
  virtual void Write(std::string_view Text) = 0;

 protected:
  ~TLinkConsole() = default;
};

// The link page around the terminal.
class TLinkShell {
 public:
  // The transfer's progress: Done bytes of Total.
  virtual void ShowProgress(uint32_t Done, uint32_t Total) = 0;
  // The terminal's "e" command: the source page, with the focus in the current editor.
  virtual void ShowSourcePage() = 0;

 protected:
  ~TLinkShell() = default;
};

// The emulated target's "Go": the emulator's program counter.
class TLinkMachine {
 public:
  virtual void SetProgramCounter(uint16_t Address) = 0;

 protected:
  ~TLinkMachine() = default;
};

struct TLinkHosts {
  TBytePort& Port;
  TOneShotTimer& Timer;
  TLinkConsole& Terminal;
  TLinkConsole& Trace;
  TLinkShell& Shell;
};

}  // namespace quor
