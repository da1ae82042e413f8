#pragma once
// The link's serial port over QSerialPort: 500000 baud, 8 data bits, no parity, 1 stop bit,
// no flow control, DTR and RTS inactive. A port is opened by name: a name from
// AvailableSerialPorts or any device path (a pseudo-terminal standing in for a cable).
// What arrives goes to the link it is attached to, from the event loop.
#include <QSerialPort>
#include <span>
#include <string>
#include <vector>

#include "link/link_hosts.h"

namespace quor {
class TTandorLink;
}  // namespace quor

namespace quor::ui {

class TQtSerialPort final : public TBytePort {
 public:
  TQtSerialPort();
  TQtSerialPort(const TQtSerialPort&) = delete;
  TQtSerialPort& operator=(const TQtSerialPort&) = delete;

  bool Open(const std::string& Name, std::string& Error) override;
  void Close() override { Port.close(); }
  bool IsOpen() const override { return Port.isOpen(); }
  void Write(std::span<const uint8_t> Bytes) override;

  // The link that receives what arrives (which outlives the port's events).
  void Attach(TTandorLink& Receiver) { Link = &Receiver; }

 private:
  void Received();

  QSerialPort Port;
  TTandorLink* Link = nullptr;
};

// The serial devices of the machine, as paths (what the port selector lists).
std::vector<std::string> AvailableSerialPorts();

}  // namespace quor::ui
