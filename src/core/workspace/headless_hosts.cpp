/*
 * Host implementations without a user interface. They record in memory what the core reports,
 * prints, asks for and runs, and pass each item to an optional callback. THeadlessActivity ends a
 * run after a set number of calls or at a deadline. TMemoryOptionControls keeps option controls
 * and removes, between runs, those that went unreferenced.
 */
#include "workspace/headless_hosts.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "workspace/shell_command.h"

namespace quor {

void THeadlessReport::OutputLine(std::string_view Text) {
  // The line is stored before the callback runs, so the callback already finds it in Lines.
  Lines.emplace_back(Text);
  if (OnLine) OnLine(Text);
}

void THeadlessReport::MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) {
  // A later mark for the same position and line replaces the earlier one.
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
  // With CallsLeft at 3, the third call returns true. Every later call also returns true, because
  // the count keeps falling below zero.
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
  // New controls go to the front, so if two share a key, FindControl returns the newer one.
  List.insert(List.begin(), TControl{Request, Request.Default, true});
}

void TMemoryOptionControls::MarkOptionsUnreferenced() {
  for (TControl& Control : List) Control.bReferenced = false;
}

void TMemoryOptionControls::DropUnreferencedOptions() {
  // Run after MarkOptionsUnreferenced, this removes every control that no FindControl looked up
  // since, and it also resets panel mode and height.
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
  RunShellCommand(Command, Directory);
}

bool TMemoryStimulation::LoadStimulation(const std::string& FileName) {
  std::ifstream File(FileName, std::ios::binary);
  // If the open fails, Data keeps its former contents.
  if (!File) return false;
  Data.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace quor
