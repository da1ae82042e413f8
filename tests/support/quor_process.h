#pragma once
// Runs the quor program with arguments (and optionally text on standard input) and collects
// its standard output, standard error and exit status. The program is started directly, each
// argument reaching it as given, so paths need no quoting whatever characters they hold.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace quor::test {

struct TRun {
  int Status = -1;  // the exit status; -1 when the program did not start or was killed by a signal
  std::string Out;
  std::string Err;
};

using TArguments = std::vector<std::string>;

// A command's first arguments followed by a case's.
inline TArguments Appended(TArguments Head, const TArguments& Tail) {
  Head.insert(Head.end(), Tail.begin(), Tail.end());
  return Head;
}

// Both ends of a pipe, kept from other programs started meanwhile and closed with the object.
class TPipe {
 public:
  TPipe() {
    if (pipe(Ends) != 0) {
      Ends[0] = Ends[1] = -1;
      return;
    }
    for (const int End : Ends) fcntl(End, F_SETFD, FD_CLOEXEC);
  }
  ~TPipe() {
    Close(Ends[0]);
    Close(Ends[1]);
  }
  TPipe(const TPipe&) = delete;
  TPipe& operator=(const TPipe&) = delete;

  bool IsOpen() const { return Ends[0] >= 0; }
  int Read() const { return Ends[0]; }
  int Write() const { return Ends[1]; }
  void CloseWrite() { Close(Ends[1]); }

 private:
  static void Close(int& End) {
    if (End >= 0) close(End);
    End = -1;
  }

  int Ends[2] = {-1, -1};
};

// Reads two pipes to their ends side by side, so that the program never waits on a full one.
inline void ReadBoth(const TPipe& OutPipe, std::string& Out, const TPipe& ErrPipe, std::string& Err) {
  pollfd Ends[2] = {{OutPipe.Read(), POLLIN, 0}, {ErrPipe.Read(), POLLIN, 0}};
  std::string* Texts[2] = {&Out, &Err};
  for (int nOpen = 2; nOpen > 0;) {
    if (poll(Ends, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (Ends[i].fd < 0 || Ends[i].revents == 0) continue;
      char Buffer[4096];
      const ssize_t n = read(Ends[i].fd, Buffer, sizeof Buffer);
      if (n > 0) {
        Texts[i]->append(Buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        Ends[i].fd = -1;  // poll passes over it from now on
        --nOpen;
      }
    }
  }
}

// Arguments are those after the program's name, one element each.
inline TRun RunQuor(const TArguments& Arguments, const std::string* Input = nullptr) {
  TRun Run;
  TPipe InPipe, OutPipe, ErrPipe;
  if (!InPipe.IsOpen() || !OutPipe.IsOpen() || !ErrPipe.IsOpen()) {
    Run.Err = std::string("pipe: ") + std::strerror(errno);
    return Run;
  }
  // The whole input is in the pipe before the program starts: nothing is written to a program
  // that has already gone, which would raise SIGPIPE in the test.
  if (Input) {
    fcntl(InPipe.Write(), F_SETFL, O_NONBLOCK);
    if (write(InPipe.Write(), Input->data(), Input->size()) != static_cast<ssize_t>(Input->size())) {
      ADD_FAILURE() << "an input of " << Input->size() << " bytes does not fit in a pipe";
      return Run;
    }
  }
  InPipe.CloseWrite();

  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  if (Input) {
    posix_spawn_file_actions_adddup2(&Actions, InPipe.Read(), STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&Actions, OutPipe.Write(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, ErrPipe.Write(), STDERR_FILENO);
  const std::string Program = QUOR_PROGRAM;
  std::vector<char*> Pointers{const_cast<char*>(Program.c_str())};
  for (const std::string& Argument : Arguments) Pointers.push_back(const_cast<char*>(Argument.c_str()));
  Pointers.push_back(nullptr);
  pid_t Child = -1;
  const int Failure = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Pointers.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Failure != 0) {
    Run.Err = Program + ": " + std::strerror(Failure);
    return Run;
  }

  // Only the program holds the write ends now, so the reads end when it does.
  OutPipe.CloseWrite();
  ErrPipe.CloseWrite();
  ReadBoth(OutPipe, Run.Out, ErrPipe, Run.Err);
  int Raw = 0;
  while (waitpid(Child, &Raw, 0) < 0) {
    if (errno != EINTR) return Run;
  }
  if (WIFEXITED(Raw)) Run.Status = WEXITSTATUS(Raw);
  return Run;
}

}  // namespace quor::test
