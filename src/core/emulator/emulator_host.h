#pragma once
// How the machine reaches the program around it: the console output opcode, stops and
// their messages, breakpoint place texts and the code panels that breakpoint programs
// move. The desktop program implements it over its windows; the command line and the tests
// use headless versions.
#include <cstdint>
#include <string>

namespace quor {

class TEmulatorHost {
 public:
  // A character written by the console output opcode.
  virtual void ConsoleOut(uint8_t Ch) = 0;
  // The running flag has just been cleared by a stop: refresh what shows the machine.
  virtual void Halted() = 0;
  // A message of the emulator for the user.
  virtual void EmulationMsg(const std::string& Text) = 0;
  // The text that names the source line of Address in the breakpoint message (may be empty).
  virtual std::string SourcePlaceText(uint16_t Address) = 0;
  // A breakpoint program asks code panel 0 (left) or 1 (right) to start at Address.
  virtual void SetCodePanelAddress(int Panel, uint16_t Address) = 0;

 protected:
  ~TEmulatorHost() = default;
};

}  // namespace quor
