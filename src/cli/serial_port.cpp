/*
 * Drives a POSIX serial device without blocking. Open checks that the name is a terminal and
 * configures the line. Write loops over partial writes and waits for room, and ReadAvailable
 * returns what a single read yields. Fd is -1 while the port is closed, and Close, Write and
 * ReadAvailable check it first.
 */
#include "serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quor::cli {

namespace {

constexpr int WriteStallMilliseconds = 1000;

bool ConfigureLine(int Fd, std::string& Error) {
  termios Line{};
  if (tcgetattr(Fd, &Line) != 0) {
    Error = std::strerror(errno);
    return false;
  }
  cfmakeraw(&Line);
  Line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
  Line.c_cflag |= CS8 | CLOCAL | CREAD;
  Line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // A VMIN and VTIME of 0 make a read return at once with what is there, matching the O_NONBLOCK
  // open.
  Line.c_cc[VMIN] = 0;
  Line.c_cc[VTIME] = 0;
  if (cfsetispeed(&Line, B500000) != 0 || cfsetospeed(&Line, B500000) != 0 || tcsetattr(Fd, TCSANOW, &Line) != 0) {
    Error = std::strerror(errno);
    return false;
  }
  // DTR and RTS inactive; a pseudo-terminal has no modem lines, which is no problem.
  int Lines = TIOCM_DTR | TIOCM_RTS;
  // The result is ignored so that a device without modem lines still opens.
  ioctl(Fd, TIOCMBIC, &Lines);
  tcflush(Fd, TCIOFLUSH);
  return true;
}

}  // namespace

bool TSerialPort::Open(const std::string& Name, std::string& Error) {
  // Reopening first closes any earlier descriptor.
  Close();
  const int Opened = open(Name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (Opened < 0) {
    Error = std::strerror(errno);
    return false;
  }
  if (!isatty(Opened)) {
    Error = "not a serial device";
    close(Opened);
    return false;
  }
  if (!ConfigureLine(Opened, Error)) {
    close(Opened);
    return false;
  }
  Fd = Opened;
  return true;
}

void TSerialPort::Close() {
  if (Fd < 0) return;
  close(Fd);
  Fd = -1;
}

void TSerialPort::Write(std::span<const uint8_t> Bytes) {
  while (Fd >= 0 && !Bytes.empty()) {
    const ssize_t n = write(Fd, Bytes.data(), Bytes.size());
    if (n > 0) {
      Bytes = Bytes.subspan(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Other errors end the write silently; EAGAIN and a zero-byte write go on to wait for room.
    if (n < 0 && errno != EAGAIN) return;
    pollfd Wait{Fd, POLLOUT, 0};
    // A timeout or a failed poll drops the unwritten rest.
    if (poll(&Wait, 1, WriteStallMilliseconds) <= 0) return;
  }
}

size_t TSerialPort::ReadAvailable(std::span<uint8_t> Buffer) {
  if (Fd < 0) return 0;
  for (;;) {
    const ssize_t n = read(Fd, Buffer.data(), Buffer.size());
    if (n > 0) return static_cast<size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    // End of file, EAGAIN and every other error all read as nothing available.
    return 0;
  }
}

}  // namespace quor::cli
