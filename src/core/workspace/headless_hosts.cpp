#include "workspace/headless_hosts.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quor {

void THeadlessReport::OutputLine(std::string_view Text) {
  Lines.emplace_back(Text);
  if (OnLine) OnLine(Text);
}

void THeadlessReport::MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) {
  Marks[{cSourceListPos, Line}] = std::string(Text);
}

void THeadlessEmulator::ConsoleOut(uint8_t Ch) {
  Console += static_cast<char>(Ch);
  if (OnConsole) OnConsole(Ch);
}

void THeadlessEmulator::EmulationMsg(const std::string& Text) {
  Messages.push_back(Text);
  if (OnMessage) OnMessage(Text);
}

void THeadlessActivity::SetTimeLimit(std::chrono::duration<double> Limit) {
  Deadline = std::chrono::steady_clock::now() +
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(Limit);
}

bool THeadlessActivity::ProcessEvents() {
  ++ProcessCalls;
  if (CallsLeft && --*CallsLeft <= 0) return true;
  return Deadline && std::chrono::steady_clock::now() >= *Deadline;
}

bool TMemoryOptionControls::FindControl(std::string_view Key, long double& Value) {
  for (TControl& Control : List) {
    if (Control.Request.Key != Key) continue;
    Control.bReferenced = true;
    Value = Control.Value;
    return true;
  }
  return false;
}

void TMemoryOptionControls::CreateControl(const TOptionControlRequest& Request) {
  List.insert(List.begin(), TControl{Request, Request.Default, true});
}

void TMemoryOptionControls::MarkOptionsUnreferenced() {
  for (TControl& Control : List) Control.bReferenced = false;
}

void TMemoryOptionControls::DropUnreferencedOptions() {
  std::erase_if(List, [](const TControl& Control) { return !Control.bReferenced; });
  bPanelMode = false;
  Height = BasePanelHeight;
}

void TMemoryOptionControls::ClearOptions() {
  List.clear();
  bPanelMode = false;
  Height = BasePanelHeight;
}

void TMemoryOptionControls::EnterPanelMode(int32_t PanelHeight) {
  bPanelMode = true;
  Height = PanelHeight;
}

bool TMemoryOptionControls::SetValue(std::string_view Key, long double Value) {
  for (TControl& Control : List) {
    if (Control.Request.Key == Key) {
      Control.Value = Value;
      return true;
    }
  }
  return false;
}

void THeadlessEnvironment::RunCommand(const std::string& Command, const std::string& Directory) {
  Commands.push_back(Command);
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

bool TMemoryStimulation::LoadStimulation(const std::string& FileName) {
  std::ifstream File(FileName, std::ios::binary);
  if (!File) return false;
  Data.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace quor
