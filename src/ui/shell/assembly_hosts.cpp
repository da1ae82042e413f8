/*
 * Passes the core's host callbacks on to the window. Each target, either the source tabs or a
 * std::function handler, is checked before use, so a callback with nothing attached does nothing,
 * and SourcePlaceText returns an empty string. ProcessEvents runs BeforeEvents first, lets Qt
 * handle every pending event, and then returns the abort flag. The flag is never cleared there, so
 * every later call also returns true until ClearAbort.
 */
#include "shell/assembly_hosts.h"

#include <QCoreApplication>

#include "controls/qt_text.h"
#include "shell/source_tabs.h"
#include "workspace/shell_command.h"

namespace quor::ui {

void TQtReportSink::MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) {
  if (Sources) Sources->MarkLine(cSourceListPos, Line, Text);
}

void TQtReportSink::ClearErrorMarks() {
  if (Sources) Sources->ClearErrorMarks();
}

bool TQtActivityHost::ProcessEvents() {
  if (BeforeEvents) BeforeEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // A RequestAbort made by a handler inside the processEvents call above is seen on this same
  // return.
  return bAbortRequested;
}

void TQtActivityHost::ShowStatus(std::string_view Text) { Status.setText(ToQString(Text)); }

void TQtEnvironmentHost::ProcessorSelected(TCPU_Type CPU) {
  if (OnProcessor) OnProcessor(CPU);
}

void TQtEnvironmentHost::SetColour(int32_t Slot, int32_t Colour, bool bBold) {
  if (OnColour) OnColour(Slot, static_cast<uint32_t>(Colour), bBold);
}

void TQtEnvironmentHost::ShowSymbolListing(const std::vector<std::string>& Lines) {
  if (OnSymbols) OnSymbols(Lines);
}

void TQtEnvironmentHost::RunCommand(const std::string& Command, const std::string& Directory) {
  RunShellCommand(Command, Directory);
}

void TQtEmulatorHost::ConsoleOut(uint8_t Ch) {
  if (OnConsole) OnConsole(Ch);
}

void TQtEmulatorHost::Halted() {
  if (OnHalted) OnHalted();
}

void TQtEmulatorHost::EmulationMsg(const std::string& Text) {
  if (OnMessage) OnMessage(Text);
}

std::string TQtEmulatorHost::SourcePlaceText(uint16_t Address) {
  return OnPlaceText ? OnPlaceText(Address) : std::string();
}

}  // namespace quor::ui
