/*
 * Checks that exactly one of --port and --emulated was given and parses the --load specs. It then
 * builds a workspace with the assembler settings and time limit and, with --source, assembles into
 * the memory image. Loaded files are copied into that image and registered as blocks. The link is
 * wired to a serial port, a deadline timer, a transcript on standard output and a progress line.
 * Then, in order, come the optional block send and each -c command, every one run until the link
 * is idle. The exit status reports failure when any request failed.
 */
#include "link_command.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "link_runner.h"
#include "link_transcript.h"
#include "serial_port.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::cli {

namespace {

// The transfer's progress on standard error, when that is a terminal.
class TProgressLine final : public TLinkShell {
 public:
  void ShowProgress(uint32_t Done, uint32_t Total) override {
    // Nothing appears when standard error is not a terminal, or while either count is zero.
    // Reaching the total ends the progress line so that later messages start on a fresh line.
    if (!bShown || Done == 0 || Total == 0) return;
    std::fprintf(stderr, "\r%u / %u bytes", Done, Total);
    if (Done >= Total) std::fputc('\n', stderr);
  }
  // There is no source page here.
  void ShowSourcePage() override {}

  bool bShown = isatty(STDERR_FILENO) != 0;
};

// "^A" .. "^Z", "^[" name the control keys; while the memory display pages, they and a
// lone blank are paging keys.
bool PagingKey(const std::string& Text, uint8_t& Key) {
  if (Text == " ") {
    Key = ' ';
    return true;
  }
  // Characters '@' to '_' map to codes 0 to 31: "^A" gives 1, "^M" gives 13 and "^[" gives 27.
  if (Text.size() != 2 || Text[0] != '^' || Text[1] < '@' || Text[1] > '_') return false;
  Key = static_cast<uint8_t>(Text[1] - '@');
  return true;
}

constexpr uint8_t EscapeKey = 27;

}  // namespace

void AddLinkCommand(CLI::App& Program, TLinkCommand& Command) {
  Command.App = Program.add_subcommand("link", "talk to a target board (or the emulated one) as the Tandor page does");
  AddAssemblerFlags(*Command.App, Command.Flags);
  auto* Port = Command.App->add_option("--port", Command.Port, "the serial device of the target (e.g. /dev/ttyUSB0)");
  auto* Emulated = Command.App->add_flag("--emulated", Command.bEmulated, "serve every request from the memory image");
  // The parser rejects the two together; RunLinkCommand also rejects giving neither.
  Port->excludes(Emulated);
  Command.App->add_option("--source", Command.Source, "assemble this source into the memory image first")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  Command.App->add_option("--load", Command.Loads, "load the bytes of FILE at hexadecimal ADDR (FILE@ADDR)")
      ->allow_extra_args(false);
  Command.App->add_flag("--send", Command.bSend,
                        "send the source's OUTPUT_TANDOR blocks and the loaded ranges to the target");
  Command.App->add_option("-c", Command.Commands,
                          "a terminal command, run after the previous one is answered (repeatable; ^A, ^B, ^E, ^F, "
                          "^M, ^[ and a blank are paging keys after t)")
      ->allow_extra_args(false);
  Command.App->add_flag("--trace", Command.bTrace, "show the bytes on the line (\"Show Comms Bytes\")");
  Command.App->add_flag("--trace-all", Command.bTraceAll, "with --trace: every byte of each received packet");
}

int RunLinkCommand(const TLinkCommand& Command) {
  // True both when neither option was given and when both were.
  if (Command.Port.empty() == !Command.bEmulated) {
    std::cerr << "quor: link: give --port DEVICE or --emulated\n";
    return esUsage;
  }
  std::vector<TLoad> Loads(Command.Loads.size());
  for (size_t k = 0; k < Loads.size(); ++k) {
    if (!ParseLoad(Command.Loads[k], Loads[k])) return esUsage;
  }

  THeadlessHosts Hosts;
  if (Command.Flags.MaxSeconds > 0) Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(Command.Flags.MaxSeconds));
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  Workspace->Assembler.Settings() = Command.Flags.Settings();
  Workspace->SelectProcessor(Command.Flags.Cpu == "6309" ? ct6309 : ct6809);
  if (!Command.Source.empty()) {
    Workspace->Sources.SetMainFile(Command.Source);
    std::string Error;
    // The comma expression reports the problem through Problem and then returns the usage status.
    if (!Workspace->Sources.LoadSlot(0, Error)) return Problem(Command.Source, Error), esUsage;
    if (Workspace->AssembleProject().Failed()) {
      // A failed assembly prints the report on standard output and touches the target not at all.
      for (const std::string& Line : Hosts.Report.Lines) std::cout << Line << '\n';
      return esFailed;
    }
  }
  TTandorLink& Link = Workspace->Link;
  // Loaded ranges go after the source's blocks.
  for (const TLoad& Load : Loads) {
    for (size_t k = 0; k < Load.Bytes.size(); ++k) Workspace->Memory.Value[Load.Address + k] = static_cast<uint8_t>(Load.Bytes[k]);
    // An empty file is copied as nothing and registers no block.
    if (!Load.Bytes.empty()) Link.AddBlock(Load.Address, static_cast<uint32_t>(Load.Bytes.size()));
  }

  TSerialPort Port;
  TDeadlineTimer Timer;
  TLinkTranscript Transcript(std::cout);
  Transcript.Trace.bShown = Command.bTrace;
  TProgressLine Progress;
  Link.Connect(TLinkHosts{Port, Timer, Transcript.Terminal, Transcript.Trace, Progress});
  Link.Settings.bEmulated = Command.bEmulated;
  Link.Settings.bShowCommsBytes = Command.bTrace;
  Link.Settings.bShowAll = Command.bTraceAll;
  if (!Command.bEmulated && !Link.OpenPort(1, Command.Port)) return Problem(Command.Port, Link.PortError()), esUsage;

  const auto Run = [&] {
    RunLinkUntilIdle(Link, Port, Timer);
    Transcript.EndRow();
  };
  if (Command.bSend) {
    // An empty block list is reported, but the send and the wait still take place.
    if (Link.BlockList().empty()) Problem("link --send", "nothing to send: no OUTPUT_TANDOR block and no --load");
    Link.SendBlocks();
    Run();
  }
  for (const std::string& Line : Command.Commands) {
    // Comparing the count before and after each command makes each message name only the command
    // that went unanswered.
    const int32_t FailuresBefore = Link.UnansweredRequests();
    uint8_t Key = 0;
    // While the memory display pages, a paging key is sent as a key. Any other line first sends
    // ESC to leave paging, then runs as a command.
    if (Link.bPaging() && PagingKey(Line, Key)) {
      Link.TerminalKey(Key);
    } else {
      if (Link.bPaging()) Link.TerminalKey(EscapeKey);
      Link.TerminalCommand(Line);
    }
    Run();
    if (Link.UnansweredRequests() > FailuresBefore) Problem("link -c \"" + Line + "\"", "the target did not answer");
  }
  // Any paging still open is ended with ESC before the last row is written out.
  if (Link.bPaging()) Link.TerminalKey(EscapeKey);
  Transcript.EndRow();
  // The exit status rests on failed requests, a separate count from the unanswered ones checked
  // per command.
  return Link.FailedRequests() == 0 ? esSuccess : esFailed;
}

}  // namespace quor::cli
