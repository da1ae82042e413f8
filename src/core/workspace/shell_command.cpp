#include "workspace/shell_command.h"

#include <cerrno>
#include <cstdlib>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quor {

void RunShellCommand(const std::string& Command, const std::string& Directory) {
#ifdef _WIN32
  const std::string Line = "cd /d \"" + Directory + "\" && cmd.exe /C " + Command + " >NUL 2>&1";
  std::system(Line.c_str());
#else
  // The directory is set in the child rather than written into the command line, so no
  // quoting of it is needed.
  const pid_t Child = fork();
  if (Child == 0) {
    const int Null = open("/dev/null", O_RDWR);
    if (Null >= 0) {
      dup2(Null, STDIN_FILENO);
      dup2(Null, STDOUT_FILENO);
      dup2(Null, STDERR_FILENO);
    }
    if (!Directory.empty() && chdir(Directory.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", Command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (Child > 0) {
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
  }
#endif
}

}  // namespace quor
