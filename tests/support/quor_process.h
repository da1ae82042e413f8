#pragma once
// Runs the quor program with arguments (and optionally text on standard input) and collects
// its standard output, standard error and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace quor::test {

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// A path in the temporary folder named after the running test, since tests may run side by side.
inline std::filesystem::path TestTempFile(const std::string& Suffix) {
  const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() /
         (std::string("quor_cli_") + Info->test_suite_name() + "_" + Info->name() + "_" + Suffix);
}

inline TRun RunQuor(const std::string& Arguments, const std::string* Input = nullptr) {
  const auto ErrFile = TestTempFile("stderr.txt");
  std::string Command = std::string(QUOR_PROGRAM) + " " + Arguments + " 2>" + ErrFile.string();
  if (Input) {
    const auto InFile = TestTempFile("stdin.txt");
    std::ofstream(InFile, std::ios::binary) << *Input;
    Command += " <" + InFile.string();
  } else {
    Command += " </dev/null";
  }
  TRun Run;
  FILE* Pipe = popen(Command.c_str(), "r");
  if (!Pipe) return Run;
  std::array<char, 4096> Buffer;
  while (size_t n = fread(Buffer.data(), 1, Buffer.size(), Pipe)) Run.Out.append(Buffer.data(), n);
  const int Raw = pclose(Pipe);
  Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  if (FILE* Err = fopen(ErrFile.c_str(), "r")) {
    while (size_t n = fread(Buffer.data(), 1, Buffer.size(), Err)) Run.Err.append(Buffer.data(), n);
    fclose(Err);
  }
  return Run;
}

}  // namespace quor::test
