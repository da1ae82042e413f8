#pragma once
// The link's serial port on a POSIX terminal device (a USB serial adapter, or a
// pseudo-terminal standing in for a cable): 500000 baud, 8 data bits, no parity, 1 stop
// bit, raw, no hardware or software flow control, DTR and RTS inactive. Non-blocking: the
// owner polls Fd() and passes what ReadAvailable gets to the link.
#include <cstdint>
#include <span>
#include <string>

#include "link/link_hosts.h"

namespace quor::cli {

class TSerialPort final : public TBytePort {
 public:
  TSerialPort() = default;
  ~TSerialPort() { Close(); }
  TSerialPort(const TSerialPort&) = delete;
  TSerialPort& operator=(const TSerialPort&) = delete;

  bool Open(const std::string& Name, std::string& Error) override;
  void Close() override;
  bool IsOpen() const override { return Fd >= 0; }
  // Waits while the device's output buffer is full; a device that takes nothing for a
  // second loses the rest (the reply timer then notices).
  void Write(std::span<const uint8_t> Bytes) override;

  // What has arrived so far (nothing when nothing has): the number of bytes read.
  size_t ReadAvailable(std::span<uint8_t> Buffer);
  int Descriptor() const { return Fd; }

 private:
  int Fd = -1;
};

}  // namespace quor::cli
