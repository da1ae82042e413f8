/*
 * Runs the run subcommand. All option texts (loads, start address, breakpoints, tab programs,
 * debug output files) are parsed first, so a usage error stops before anything is built. A
 * workspace over headless hosts then assembles the source or takes the loaded bytes, prepares the
 * run and compiles and checks the breakpoint tabs. The emulator runs in cycle slices, with
 * standard input drained into the key queue before each slice and console bytes passing through
 * TConsoleOutput. Afterwards the registers, memory image, profile and debug output files are
 * finished in that order.
 */
#include "run_command.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

#include "breakpoints/tabs.h"
#include "common/file_io.h"
#include "disassembler/instruction_decoder.h"
#include "stdin_pump.h"
#include "workspace/headless_hosts.h"
#include "workspace/profile_report.h"
#include "workspace/workspace.h"

namespace quor::cli {

namespace {

// The machine's console on standard output: CR LF (and a lone LF) become a newline.
class TConsoleOutput {
 public:
  // A CR is held until the next byte: CR LF gives one newline, and CR followed by anything else
  // gives the CR and then that byte.
  void Put(uint8_t Ch) {
    if (bPendingReturn) {
      bPendingReturn = false;
      if (Ch == '\n') {
        Emit('\n');
        return;
      }
      Emit('\r');
    }
    if (Ch == '\r') bPendingReturn = true;
    else Emit(static_cast<char>(Ch));
  }
  // Ends a partly written line, so that what follows starts a line of its own.
  void EndLine() {
    if (bPendingReturn) {
      bPendingReturn = false;
      Emit('\n');
    }
    // bAtLineStart reflects only the last byte emitted, so a line that has already ended gets no
    // extra empty line.
    if (!bAtLineStart) Emit('\n');
  }

 private:
  void Emit(char Ch) {
    std::cout.put(Ch);
    bAtLineStart = Ch == '\n';
  }
  bool bPendingReturn = false;
  bool bAtLineStart = true;
};

// ADDR[:TAB]: a plain breakpoint, or one that runs breakpoint program TAB (1-9).
bool ParseBreakpoint(const std::string& Text, uint16_t& Address, uint8_t& Kind) {
  const size_t Colon = Text.find(':');
  uint32_t Value = 0;
  // Without a colon, find returns npos and substr takes the whole text as the address.
  if (!ParseHexNumber(std::string_view(Text).substr(0, Colon), 0xFFFF, Value)) {
    return Problem("--bp " + Text, "the address must be hexadecimal, $0000-$FFFF");
  }
  Address = static_cast<uint16_t>(Value);
  // 0x0F marks a plain breakpoint; a tab digit replaces it, so "1234:3" gives address $1234 with
  // kind 3.
  Kind = 0x0F;
  if (Colon != std::string::npos) {
    const std::string Tab = Text.substr(Colon + 1);
    if (Tab.size() != 1 || Tab[0] < '1' || Tab[0] > '9') return Problem("--bp " + Text, "the tab must be 1-9");
    Kind = static_cast<uint8_t>(Tab[0] - '0');
  }
  return true;
}

// N=VALUE with N a decimal number from 1 to Highest: a breakpoint tab's text or a debug
// output file's name.
struct TNumberedText {
  int Number = 0;
  std::string Value;
  std::string Argument;  // as given, for messages
};

bool ParseNumberedText(const std::string& Option, const std::string& Text, int Highest, std::string_view Form,
                       std::string_view Subject, TNumberedText& Result) {
  const std::string Where = Option + " " + Text;
  const size_t Equals = Text.find('=');
  if (Equals == std::string::npos) return Problem(Where, "expected " + std::string(Form));
  const std::string Digits = Text.substr(0, Equals);
  // Only one or two digits reach stoi, so it cannot throw; anything else becomes 0 and fails the
  // range check, as "x=..." and "123=..." both do.
  const bool bDigits = !Digits.empty() && Digits.size() <= 2 &&
                       Digits.find_first_not_of("0123456789") == std::string::npos;
  Result.Number = bDigits ? std::stoi(Digits) : 0;
  if (Result.Number < 1 || Result.Number > Highest) {
    return Problem(Where, std::string(Subject) + " must be 1-" + std::to_string(Highest));
  }
  Result.Value = Text.substr(Equals + 1);
  Result.Argument = Text;
  return true;
}

// Prints the report of every tab whose text has errors, as the report box under the tabs
// shows it. False when a program given on the command line cannot run.
bool CheckBreakpointTabs(const TBreakpointTabs& Tabs, const std::vector<TNumberedText>& Given) {
  // Every tab with errors is printed, also those the source set; only the programs given on the
  // command line decide the result.
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    const TBreakpointCompilation& Compiled = Tabs.Tab(Tab).Compiled;
    if (Compiled.nErrors == 0) continue;
    std::cout << "Breakpoint tab " << Tab << ":\n";
    for (const std::string& Line : Compiled.Report) std::cout << Line << '\n';
  }
  std::cout.flush();
  bool bAllRun = true;
  for (const TNumberedText& Program : Given) {
    const TBreakpointCompilation& Compiled = Tabs.Tab(Program.Number).Compiled;
    // A given program that is not enabled after compiling fails. With no errors the failure is put
    // down to its length, otherwise to compilation, and every given program is checked before
    // returning.
    if (Compiled.Program.bEnabled) continue;
    bAllRun = Problem("--bp-program " + Program.Argument,
                      Compiled.bTooLong && Compiled.nErrors == 0
                          ? "the program does not fit in " + std::to_string(MaxBreakpointInstructions) + " instructions"
                          : std::string("the program does not compile"));
  }
  return bAllRun;
}

// The trace line of the instruction at PC: address, bytes, decoded text, registers.
std::string TraceLine(const TWorkspace& Workspace) {
  const TRegisters& R = Workspace.Machine.Registers;
  TDecoderSetup Setup;
  Setup.Bytes = ImageByteReader(Workspace.Memory);
  Setup.CPU = Workspace.CPU();
  // DP supplies the high byte of direct addresses, so DP $20 means $2000.
  Setup.DirectPage = static_cast<uint16_t>(R.DP << 8);
  const TDecodedInstruction Decoded = DecodeInstruction(R.PC, Setup);
  std::string Bytes;
  // Each byte from PC up to the decoder's next address is printed as "%02X ", three characters
  // plus the terminator in Hex.
  for (uint32_t Position = R.PC; Position < Decoded.Next; ++Position) {
    char Hex[4];
    std::snprintf(Hex, sizeof Hex, "%02X ", Setup.Bytes.Read(Setup.Bytes.Context, Position));
    Bytes += Hex;
  }
  char Text[200];
  // The fixed field widths keep the register columns aligned when the bytes and the text fit
  // within them.
  std::snprintf(Text, sizeof Text, "%04X  %-16s%-24s", R.PC, Bytes.c_str(), Decoded.Text.c_str());
  return Text + FormatRegisters(R, Workspace.CPU());
}

}  // namespace

void AddRunCommand(CLI::App& Program, TRunCommand& Command) {
  Command.App = Program.add_subcommand("run", "assemble a source (or load binaries) and emulate it headless");
  AddAssemblerFlags(*Command.App, Command.Flags);
  Command.App->add_option("--cycles", Command.Cycles, "stop after N emulated cycles (decimal; default: no limit)");
  Command.App->add_flag("--trap", Command.bTrap, "stop at a byte that is not code (\"Trap on error\")");
  Command.App->add_flag("--regs", Command.bRegisters, "print the registers when the run stops");
  Command.App->add_flag("--trace", Command.bTrace, "print each instruction with the registers before it");
  Command.App->add_option("--profile", Command.ProfileFile,
                          "write the profile CSV to FILE (every address is profiled when the source marks none)");
  Command.App->add_option("--image", Command.ImageFile, "write memory $0000-$FFFF to FILE when the run stops");
  Command.App->add_option("--load", Command.Loads, "load the bytes of FILE at hexadecimal ADDR (FILE@ADDR)")
      ->allow_extra_args(false);
  Command.App->add_option("--pc", Command.StartAddress, "start at hexadecimal ADDR");
  Command.App->add_option("--bp", Command.Breakpoints,
                          "a breakpoint at hexadecimal ADDR, or one that runs breakpoint program TAB (ADDR[:TAB])")
      ->allow_extra_args(false);
  Command.App->add_option("--bp-program", Command.BreakpointPrograms,
                          "the text of breakpoint tab TAB, 1-14 (TAB=TEXT)")
      ->allow_extra_args(false);
  Command.App->add_option("--bp-output", Command.BreakpointOutputs,
                          "the file that breakpoint programs write as debug output file N, 1-5 (N=FILE)")
      ->allow_extra_args(false);
  Command.App->add_flag("-q,--quiet", Command.bQuiet, "print the assembly report only when the assembly fails");
  Command.App->add_option("SOURCE", Command.Source, "the main source");
}

int RunRunCommand(const TRunCommand& Command) {
  // This also guarantees that Loads.front() exists further down whenever no source is given.
  if (Command.Source.empty() && Command.Loads.empty()) {
    std::cerr << "quor: run: give a SOURCE or --load FILE@ADDR\n";
    return esUsage;
  }
  std::vector<TLoad> Loads(Command.Loads.size());
  for (size_t i = 0; i < Loads.size(); ++i) {
    if (!ParseLoad(Command.Loads[i], Loads[i])) return esUsage;
  }
  uint32_t StartAddress = 0;
  if (!Command.StartAddress.empty() && !ParseHexNumber(Command.StartAddress, 0xFFFF, StartAddress)) {
    Problem("--pc " + Command.StartAddress, "the address must be hexadecimal, $0000-$FFFF");
    return esUsage;
  }
  TRunSetup Setup;
  Setup.Breakpoints.resize(Command.Breakpoints.size());
  for (size_t i = 0; i < Setup.Breakpoints.size(); ++i) {
    if (!ParseBreakpoint(Command.Breakpoints[i], Setup.Breakpoints[i].Address, Setup.Breakpoints[i].Kind)) {
      return esUsage;
    }
  }
  std::vector<TNumberedText> Programs(Command.BreakpointPrograms.size());
  for (size_t i = 0; i < Programs.size(); ++i) {
    if (!ParseNumberedText("--bp-program", Command.BreakpointPrograms[i], BreakpointTabCount, "TAB=TEXT", "the tab",
                           Programs[i])) {
      return esUsage;
    }
  }
  std::vector<TNumberedText> Outputs(Command.BreakpointOutputs.size());
  for (size_t i = 0; i < Outputs.size(); ++i) {
    if (!ParseNumberedText("--bp-output", Command.BreakpointOutputs[i], TDebugOutputFiles::Count, "N=FILE",
                           "the file number", Outputs[i])) {
      return esUsage;
    }
    // An empty tab text is passed on, but a debug output file needs a name.
    if (Outputs[i].Value.empty()) {
      Problem("--bp-output " + Outputs[i].Argument, "expected N=FILE");
      return esUsage;
    }
  }

  THeadlessHosts Hosts;
  // In a quiet run no line is printed as it comes; the lines gathered in Hosts.Report.Lines are
  // printed only if the assembly fails.
  if (!Command.bQuiet) Hosts.Report.OnLine = [](std::string_view Line) { std::cout << Line << '\n'; };
  if (Command.Flags.MaxSeconds > 0) Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(Command.Flags.MaxSeconds));
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  TMachine& Machine = Workspace->Machine;
  TMemoryImage& Memory = Workspace->Memory;
  Workspace->Assembler.Settings() = Command.Flags.Settings();
  Workspace->SelectProcessor(Command.Flags.Cpu == "6309" ? ct6309 : ct6809);

  if (!Command.Source.empty()) {
    Workspace->Sources.SetMainFile(Command.Source);
    std::string Error;
    if (!Workspace->Sources.LoadSlot(0, Error)) {
      Problem(Command.Source, Error);
      return esUsage;
    }
    if (Workspace->AssembleProject().Failed()) {
      if (Command.bQuiet) {
        for (const std::string& Line : Hosts.Report.Lines) std::cout << Line << '\n';
      }
      return esFailed;
    }
  }
  bool bVectorLoaded = false;
  for (const TLoad& Load : Loads) {
    // Loads are copied in the order given, so where two overlap the later one wins.
    for (size_t i = 0; i < Load.Bytes.size(); ++i) Memory.Value[Load.Address + i] = static_cast<uint8_t>(Load.Bytes[i]);
    // True when a load covers both $FFFE and $FFFF, e.g. 256 bytes at $FF00 reach $10000; the
    // first load's address is then not forced as the start.
    bVectorLoaded |= Load.Address <= 0xFFFE && Load.Address + Load.Bytes.size() >= 0x10000;
  }
  Setup.bAssemblyStart = !Command.Source.empty();
  // --pc wins; otherwise a source leaves the start to PrepareRun through bAssemblyStart, and loads
  // alone start at the first load's address.
  if (!Command.StartAddress.empty()) {
    Setup.StartAddress = static_cast<uint16_t>(StartAddress);
  } else if (Command.Source.empty() && !bVectorLoaded) {
    Setup.StartAddress = static_cast<uint16_t>(Loads.front().Address);
  }
  Setup.bProfileAllWhenNoneMarked = !Command.ProfileFile.empty();
  Setup.bTrapOnError = Command.bTrap;
  Workspace->PrepareRun(Setup);
  // Programs given here replace what the source's QUORDATABREAKPOINT statements set.
  for (const TNumberedText& Named : Outputs) Workspace->DebugOutputNames[Named.Number - 1] = Named.Value;
  // Tabs are numbered from 1, as in SetText, while DebugOutputNames above is indexed from 0.
  for (const TNumberedText& Program : Programs) Workspace->BreakpointTabs.SetText(Program.Number, Program.Value);
  Workspace->CompileAllBreakpointTabs();
  // A given program that cannot run stops the command before any cycle executes.
  if (!CheckBreakpointTabs(Workspace->BreakpointTabs, Programs)) return esUsage;

  TConsoleOutput Output;
  Hosts.Emulator.OnConsole = [&Output](uint8_t Ch) { Output.Put(Ch); };
  // A message first ends any partial console line so that it starts a line of its own.
  Hosts.Emulator.OnMessage = [&Output](const std::string& Text) {
    Output.EndLine();
    std::cout << Text << '\n';
  };
  Hosts.Emulator.PlaceText = [&Workspace](uint16_t Address) { return Workspace->SourcePlaceText(Address); };
  TStdinPump Input;

  // Slices keep the key queue fed while the program runs.
  constexpr int32_t Slice = 1 << 20;
  const uint64_t Start = Machine.TotalCycles;
  TRunEnd End = TRunEnd::reBudget;
  Machine.EmuBeginRun();
  for (;;) {
    // With --trace the budget is one cycle, so control comes back to print a trace line before
    // each step; otherwise a slice is 1048576 cycles.
    int64_t Budget = Command.bTrace ? 1 : Slice;
    if (Command.Cycles > 0) {
      const uint64_t Used = Machine.TotalCycles - Start;
      if (Used >= Command.Cycles) break;
      // The last slice is cut to what --cycles leaves: with 3000000 the budgets are 1048576,
      // 1048576, then 902848, and the check above then stops the loop.
      Budget = std::min<int64_t>(Budget, static_cast<int64_t>(Command.Cycles - Used));
    }
    // Bytes read during the previous slice reach the key queue before the next one runs.
    Input.Drain(Machine.Queue(Workspace->CPU()));
    if (Command.bTrace) {
      Output.EndLine();
      std::cout << TraceLine(*Workspace) << '\n';
    }
    End = Machine.EmuExecute(static_cast<int32_t>(Budget), 0);
    // Any end but an exhausted budget stops the loop; End keeps it for the exit status.
    if (End != TRunEnd::reBudget) break;
  }
  Output.EndLine();
  if (Command.bRegisters) std::cout << FormatRegisters(Machine.Registers, Workspace->CPU()) << '\n';
  std::cout.flush();

  if (!Command.ImageFile.empty()) {
    std::string Error;
    // All 64 KB are written as raw bytes, whatever was loaded or planted.
    const std::string_view Image(reinterpret_cast<const char*>(Memory.Value.data()), 0x10000);
    if (!WriteFileAtomically(Command.ImageFile, Image, Error)) {
      Problem(Command.ImageFile, Error);
      return esUsage;
    }
  }
  if (!Command.ProfileFile.empty()) {
    std::string Error;
    const auto Lines = BuildProfileReport(Memory, Workspace->CPU(), Machine.Registers.DP);
    if (!ExportProfileData(Lines, Command.ProfileFile, Error)) {
      Problem(Command.ProfileFile, Error);
      return esUsage;
    }
  }
  // The files are closed before their state is checked, so the check covers the whole run.
  Workspace->DebugOutput.CloseAll();
  for (const TNumberedText& Named : Outputs) {
    // A file that could not be created or written has been given up on.
    if (!Workspace->DebugOutput.File(Named.Number).bCanBeOpened) {
      Problem(Named.Value, "cannot be written");
      return esUsage;
    }
  }
  // Only a non-executable byte or an unknown opcode makes the run fail; the cycle limit or any
  // other end counts as success.
  return End == TRunEnd::reNotExecutable || End == TRunEnd::reUnknownOpcode ? esFailed : esSuccess;
}

}  // namespace quor::cli
