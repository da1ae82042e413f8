// tandor_test_target: a target monitor with 64 KB of memory on a pseudo-terminal, for the
// link's end-to-end tests and benchmark. It prints the terminal's device path on a line of
// its own, then answers every request that arrives there until it is killed or has been
// idle for the given time. Chosen replies can be left out or spoiled:
//   tandor_test_target [--drop N]... [--corrupt N]... [--idle-seconds S]
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tandor_monitor.h"

namespace {

bool WriteAll(int Fd, std::span<const uint8_t> Bytes) {
  while (!Bytes.empty()) {
    const ssize_t n = write(Fd, Bytes.data(), Bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Bytes = Bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: tandor_test_target [--drop N]... [--corrupt N]... [--idle-seconds S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  quor::test::TMonitorFaults Faults;
  int IdleSeconds = 60;
  for (int k = 1; k < argc; ++k) {
    const std::string_view Option = argv[k];
    if (k + 1 >= argc) return Usage();
    const int Value = std::atoi(argv[++k]);
    if (Option == "--drop") Faults.Dropped.insert(Value);
    else if (Option == "--corrupt") Faults.Corrupted.insert(Value);
    else if (Option == "--idle-seconds") IdleSeconds = Value;
    else return Usage();
  }

  termios Raw{};
  cfmakeraw(&Raw);
  cfsetspeed(&Raw, B500000);
  int Master = -1;
  int Slave = -1;
  char Name[256] = {};
  if (openpty(&Master, &Slave, Name, &Raw, nullptr) != 0) {
    std::fprintf(stderr, "tandor_test_target: openpty: %s\n", std::strerror(errno));
    return 1;
  }
  // The slave end stays open here too, so the line survives the link closing and reopening it.
  std::printf("%s\n", Name);
  std::fflush(stdout);

  quor::test::TTandorMonitor Monitor([Master](std::span<const uint8_t> Bytes) { WriteAll(Master, Bytes); });
  Monitor.Faults = Faults;
  uint8_t Buffer[4096];
  for (int Idle = 0; Idle < IdleSeconds;) {
    pollfd Wait{Master, POLLIN, 0};
    const int Ready = poll(&Wait, 1, 1000);
    if (Ready < 0 && errno != EINTR) break;
    if (Ready <= 0) {
      ++Idle;
      continue;
    }
    Idle = 0;
    const ssize_t n = read(Master, Buffer, sizeof Buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    Monitor.Receive({Buffer, static_cast<size_t>(n)});
  }
  close(Slave);
  close(Master);
  return 0;
}
