#pragma once
// How a Velka run reaches the program around it. The desktop program implements it over its
// windows; the command line and the tests use the headless one of the workspace.
namespace quor {

class TVelkaHost {
 public:
  // Called after every definition line: lets the interface process pending events. Returns
  // true when the user asked the run to stop.
  virtual bool ProcessEvents() = 0;
  // A file has been loaded into the memory image: what shows the image is out of date.
  virtual void MemoryLoaded() = 0;

 protected:
  ~TVelkaHost() = default;
};

}  // namespace quor
