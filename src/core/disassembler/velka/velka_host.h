#pragma once
// How a Velka run reaches the program around it. The desktop program implements it over its
// windows; the command line and the tests use the headless one of the workspace.
#include <cstdint>

namespace quor {

class TVelkaHost {
 public:
  // Called after every definition line: lets the interface process pending events. Returns
  // true when the user asked the run to stop.
  virtual bool ProcessEvents() = 0;
  // A file has been loaded into the memory image: what shows the image is out of date.
  virtual void MemoryLoaded() = 0;
  // The most bytes the block commands of one run may cover, both passes together; a command
  // that would go beyond it stops the run as the user's request does. 0: no limit. Asked
  // once, when the run starts. Lets a caller bound the work of a run that loops.
  virtual int64_t ByteLimit() const { return 0; }

 protected:
  ~TVelkaHost() = default;
};

}  // namespace quor
