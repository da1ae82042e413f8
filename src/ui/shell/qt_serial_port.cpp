/*
 * Wraps QSerialPort as the link's byte port. Open closes any earlier device, opens the named one,
 * sets the fixed line format and lowers DTR and RTS. Write sends only while the port is open. Each
 * readyRead reads everything buffered and hands it to the attached link.
 */
#include "shell/qt_serial_port.h"

#include <QSerialPortInfo>

#include "controls/qt_text.h"
#include "link/tandor_link.h"

namespace quor::ui {

namespace {

constexpr qint32 LineRate = 500000;

}  // namespace

TQtSerialPort::TQtSerialPort() {
  QObject::connect(&Port, &QSerialPort::readyRead, &Port, [this] { Received(); });
  // A device that goes away (an adapter unplugged) is closed; the reply timer then notices.
  QObject::connect(&Port, &QSerialPort::errorOccurred, &Port, [this](QSerialPort::SerialPortError Error) {
    // Only ResourceError closes the port; other errors leave it open.
    if (Error == QSerialPort::ResourceError) Port.close();
  });
}

bool TQtSerialPort::Open(const std::string& Name, std::string& Error) {
  // Closing first lets Open switch devices while a port is already open.
  Port.close();
  Port.setPortName(FromFileName(Name));
  if (!Port.open(QIODevice::ReadWrite)) {
    Error = ToLatin1(Port.errorString());
    return false;
  }
  const bool bConfigured = Port.setBaudRate(LineRate) && Port.setDataBits(QSerialPort::Data8) &&
                           Port.setParity(QSerialPort::NoParity) && Port.setStopBits(QSerialPort::OneStop) &&
                           Port.setFlowControl(QSerialPort::NoFlowControl);
  // If the device refuses any setting, the port is closed again, so a failed Open never leaves it
  // open.
  if (!bConfigured) {
    Error = ToLatin1(Port.errorString());
    Port.close();
    return false;
  }
  // A pseudo-terminal has no modem lines: failing to lower them is no reason to give up.
  Port.setDataTerminalReady(false);
  Port.setRequestToSend(false);
  // clearError drops errors from the modem-line calls, and clear discards bytes buffered in both
  // directions.
  Port.clearError();
  Port.clear();
  return true;
}

void TQtSerialPort::Write(std::span<const uint8_t> Bytes) {
  if (!Port.isOpen()) return;
  Port.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<qint64>(Bytes.size()));
}

void TQtSerialPort::Received() {
  const QByteArray Bytes = Port.readAll();
  // With no link attached, the bytes are still read and so are lost.
  if (Link && !Bytes.isEmpty()) {
    Link->OnReceivedBytes({reinterpret_cast<const uint8_t*>(Bytes.constData()), static_cast<size_t>(Bytes.size())});
  }
}

std::vector<std::string> AvailableSerialPorts() {
  std::vector<std::string> Names;
  for (const QSerialPortInfo& Info : QSerialPortInfo::availablePorts()) {
    Names.push_back(ToFileName(Info.systemLocation()));
  }
  return Names;
}

}  // namespace quor::ui
