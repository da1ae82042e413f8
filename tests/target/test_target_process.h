#pragma once
// The test target program running beside a test or benchmark: started with its options, it
// reports the pseudo-terminal it serves (Device stays empty when it could not start), and it
// is stopped when the object goes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace quor::test {

class TTestTargetProcess {
 public:
  explicit TTestTargetProcess(const std::string& Program, std::vector<std::string> Options = {}) {
    std::vector<char*> Arguments{const_cast<char*>(Program.c_str())};
    for (std::string& Option : Options) Arguments.push_back(Option.data());
    Arguments.push_back(nullptr);
    int Pipe[2];
    if (pipe(Pipe) != 0) return;
    Child = fork();
    if (Child == 0) {
      dup2(Pipe[1], STDOUT_FILENO);
      close(Pipe[0]);
      close(Pipe[1]);
      execv(Program.c_str(), Arguments.data());
      _exit(127);
    }
    close(Pipe[1]);
    if (FILE* Out = fdopen(Pipe[0], "r")) {
      char Line[256] = {};
      if (std::fgets(Line, sizeof Line, Out)) Device = Line;
      while (!Device.empty() && Device.back() == '\n') Device.pop_back();
      std::fclose(Out);
    } else {
      close(Pipe[0]);
    }
  }
  ~TTestTargetProcess() {
    if (Child <= 0) return;
    kill(Child, SIGTERM);
    waitpid(Child, nullptr, 0);
  }
  TTestTargetProcess(const TTestTargetProcess&) = delete;
  TTestTargetProcess& operator=(const TTestTargetProcess&) = delete;

  std::string Device;  // the pseudo-terminal's path, for quor link --port

 private:
  pid_t Child = -1;
};

}  // namespace quor::test
