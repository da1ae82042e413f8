#pragma once
// Standard input for an emulated program: a file is read at once, a terminal or a pipe by a
// thread as its input arrives; the run loop moves what has been read into the machine's key
// queue between slices, never more than the queue can hold, so no key is lost.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "emulator/input_queue.h"

namespace quor::cli {

class TStdinPump {
 public:
  TStdinPump();
  ~TStdinPump();
  TStdinPump(const TStdinPump&) = delete;
  TStdinPump& operator=(const TStdinPump&) = delete;

  // Moves waiting bytes into Queue while it has room.
  void Drain(TInputQueue& Queue);

 private:
  struct TShared {
    std::mutex Lock;
    std::deque<uint8_t> Bytes;
  };
  // Shared with the reading thread, which may outlive this object while it waits for input.
  std::shared_ptr<TShared> Shared;
};

}  // namespace quor::cli
