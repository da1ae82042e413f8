#include "stdin_pump.h"

#include <cstdio>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quor::cli {

namespace {

// Whether standard input is a file, whose whole content is there to be read at once.
bool InputIsFile() {
#ifndef _WIN32
  struct stat Status;
  return fstat(0, &Status) == 0 && S_ISREG(Status.st_mode);
#else
  return false;
#endif
}

}  // namespace

TStdinPump::TStdinPump() : Shared(std::make_shared<TShared>()) {
  if (InputIsFile()) {
    // All of it now, so that a run with its input in a file behaves the same every time.
    for (int Ch; (Ch = std::getc(stdin)) != EOF;) Shared->Bytes.push_back(static_cast<uint8_t>(Ch));
    return;
  }
  // Input from a terminal or a pipe arrives while the program runs. The reader blocks in getc until input arrives or ends; it is detached because nothing
  // can interrupt that wait portably, and the process ends with it.
  std::thread([Shared = Shared] {
    for (int Ch; (Ch = std::getc(stdin)) != EOF;) {
      std::lock_guard Hold(Shared->Lock);
      Shared->Bytes.push_back(static_cast<uint8_t>(Ch));
    }
  }).detach();
}

TStdinPump::~TStdinPump() = default;

void TStdinPump::Drain(TInputQueue& Queue) {
  std::lock_guard Hold(Shared->Lock);
  while (!Shared->Bytes.empty() && Queue.Count() < 0xFFFF) {
    Queue.Push(Shared->Bytes.front());
    Shared->Bytes.pop_front();
  }
}

}  // namespace quor::cli
