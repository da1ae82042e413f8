/*
 * Registers the asm subcommand's options and runs it. The requested outputs are checked first.
 * Then a headless workspace assembles the main source, printing the report (or, with
 * --error-format gnu, each message as a compiler-style line) on standard output. Only when the
 * assembly succeeds are the image, symbol listing, output file, listing and make rule written, in
 * that order, each through WriteFileAtomically. The first write that fails stops the rest. A bad
 * option or a failed write exits with esUsage, a failed assembly with esFailed.
 */
#include "asm_command.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "assembler/symbol_listing.h"
#include "common/file_io.h"
#include "file_names.h"
#include "gnu_messages.h"
#include "make_dependencies.h"
#include "output_file.h"
#include "workspace/assembly_listing.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::cli {

namespace {

// Puts a CR LF after every line, the last one included; an empty list gives an empty string.
std::string CrLfLines(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\r\n";
  return Text;
}

// On failure the error is printed through Problem, which returns false, so the caller sees false
// and the message is already on standard error.
bool WriteResult(const std::string& File, std::string_view Bytes) {
  std::string Error;
  return WriteFileAtomically(File, Bytes, Error) || Problem(File, Error);
}

// What the options ask to be written, checked before anything is assembled.
struct TRequestedOutput {
  // Set only when -o is given and its format follows from --format or the file's extension.
  std::optional<TFileKind> Kind;
  // Set only when --range is given and parses; otherwise the planted range is taken at write time.
  std::optional<TAddressRange> Range;
  std::vector<std::string> Targets;  // of the make rule: every file written on request
};

// Returns false, with the problem printed, when -o has no known format, --range does not parse, or
// -M is given with no file to name as the rule's target. Running it before the assembly means a
// bad option costs no assembly.
bool CheckRequests(const TAsmCommand& Command, TRequestedOutput& Requested) {
  if (!Command.OutputFile.empty()) {
    Requested.Kind = OutputFileKind(Command.OutputFormat, Command.OutputFile);
    if (!Requested.Kind) {
      return Problem(Command.OutputFile, "the format does not follow from the name: give --format bin|ihex|srec|db|hex|c|unit");
    }
  }
  if (!Command.OutputRange.empty()) {
    Requested.Range = ParseAddressRange(Command.OutputRange);
    if (!Requested.Range) return Problem("--range " + Command.OutputRange, "expected START-END, hexadecimal, START <= END <= $FFFF");
  }
  // Targets follow this order (output, listing, image, symbols), and only names that were given
  // count.
  for (const std::string* File : {&Command.OutputFile, &Command.ListingFile, &Command.ImageFile, &Command.SymbolFile}) {
    if (!File->empty()) Requested.Targets.push_back(*File);
  }
  if (!Command.DependencyFile.empty() && Requested.Targets.empty()) {
    return Problem("-M " + Command.DependencyFile, "the rule needs a target: give -o, -l, --image or --symbols");
  }
  return true;
}

// The main source into slot 0: the named file, or standard input for "-".
bool LoadMainSource(const std::string& Source, TSourceSlots& Sources) {
  // Standard input is read whole and named StandardInputName, so there is no file to load and no
  // load error.
  if (Source == "-") {
    const std::string Text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Sources.SetMainText(std::string(StandardInputName), SplitLines(Text));
    return true;
  }
  Sources.SetMainFile(Source);
  std::string Error;
  // A failed load returns false with the error reported against the name the user gave.
  return Sources.LoadSlot(0, Error) || Problem(Source, Error);
}

// Slot 0 is always shown by the main name, which is StandardInputName for "-"; other slots are
// shown by their own file names.
std::string ShownSlotName(const TWorkspace& Workspace, const TFileNames& Names, int cSlot) {
  if (cSlot == 0) return Names.Main();
  return Names.Shown(Workspace.Sources.Slot(cSlot).FileName);
}

// The prerequisites are each slot in use from 1 up, then the last assembly's imports. Standard
// input has no file to depend on, so the main source is passed empty then.
std::string DependencyRule(const TWorkspace& Workspace, const TFileNames& Names, const std::vector<std::string>& Targets) {
  std::vector<std::string> Inputs;
  for (int cSlot = 1; cSlot < MaxSources; ++cSlot) {
    if (Workspace.Sources.Slot(cSlot).bInUse) Inputs.push_back(ShownSlotName(Workspace, Names, cSlot));
  }
  for (const std::string& Import : Workspace.LastAssembly().Inputs.Imports) Inputs.push_back(Names.Shown(Import));
  const std::string Main = Names.Main() == StandardInputName ? std::string() : Names.Main();
  return MakeDependencyRule(Targets, Main, Inputs);
}

bool WriteRequestedFiles(const TAsmCommand& Command, const TRequestedOutput& Requested, TWorkspace& Workspace,
                         const TFileNames& Names) {
  if (!Command.ImageFile.empty()) {
    const auto& Value = Workspace.Memory.Value;
    // All 64 KB of memory, $0000-$FFFF, is written as it stands after the assembly, whether
    // planted or not.
    if (!WriteResult(Command.ImageFile, std::string_view(reinterpret_cast<const char*>(Value.data()), 0x10000))) {
      return false;
    }
  }
  const TAssemblyResult& Result = Workspace.LastAssembly();
  if (!Command.SymbolFile.empty() &&
      !WriteResult(Command.SymbolFile,
                   CrLfLines(ListSymbols(Result.SymbolTable(), Result.Segments, SymbolViewOptions)))) {
    return false;
  }
  if (Requested.Kind) {
    // Nothing planted: an empty range at 0, which each writer writes as its empty file.
    const std::optional<TAddressRange> Range = Requested.Range ? Requested.Range : PlantedRange(Workspace.Memory);
    TFILE_Def Definition = OutputFileDefinition(*Requested.Kind, Command.OutputFile, Range.value_or(TAddressRange{}));
    if (!Range) Definition.Length = 0;
    if (!WriteResult(Command.OutputFile, Workspace.Assembler.DataFileText(Definition))) return false;
  }
  if (!Command.ListingFile.empty() &&
      !WriteResult(Command.ListingFile, CrLfLines(AssemblyListing(Workspace, Result)))) {
    return false;
  }
  // The make rule comes last, so it is written only after every file it names as a target was
  // written.
  return Command.DependencyFile.empty() ||
         WriteResult(Command.DependencyFile, DependencyRule(Workspace, Names, Requested.Targets));
}

}  // namespace

void AddAsmCommand(CLI::App& Program, TAsmCommand& Command) {
  Command.App = Program.add_subcommand("asm", "assemble a source as the Assemble button does");
  CLI::App& App = *Command.App;
  AddAssemblerFlags(App, Command.Flags);
  App.add_option("--image", Command.ImageFile, "write memory $0000-$FFFF to FILE after a successful assembly");
  App.add_option("--symbols", Command.SymbolFile, "write the symbol listing to FILE after a successful assembly");
  auto* Output = App.add_option("-o,--output", Command.OutputFile,
                                "write the assembled bytes to FILE after a successful assembly, in the format "
                                "--format names or the file's extension gives");
  // --format and --range are accepted only together with -o, and --format must be one of
  // OutputFormatNames().
  App.add_option("--format", Command.OutputFormat, "the format of -o")
      ->check(CLI::IsMember(OutputFormatNames()))
      ->needs(Output);
  App.add_option("--range", Command.OutputRange,
                 "the addresses -o writes, START-END in hexadecimal (default: lowest to highest planted byte)")
      ->needs(Output);
  App.add_option("-l,--listing", Command.ListingFile, "write an assembly listing to FILE after a successful assembly");
  App.add_option("-M,--deps", Command.DependencyFile,
                 "write a make rule naming the main source, the included sources and the imported files");
  App.add_option("--error-format", Command.ErrorFormat,
                 "report: the report as the desktop shows it; gnu: each message also as FILE:LINE: KIND: TEXT")
      ->check(CLI::IsMember({"report", "gnu"}));
  App.add_option("SOURCE", Command.Source, "the main source; - reads it from standard input")->required();
}

// The order matters. Requests are checked before any work, the report hooks are set before the
// assembly, and the settings and processor are set before the source loads. Standard output is
// flushed so the report is out before any write problem is printed to standard error.
int RunAsmCommand(const TAsmCommand& Command) {
  TRequestedOutput Requested;
  if (!CheckRequests(Command, Requested)) return esUsage;
  THeadlessHosts Hosts;
  Hosts.Report.OnLine = [](std::string_view Line) { std::cout << Line << '\n'; };
  // A MaxSeconds of 0, the default, sets no time limit here.
  if (Command.Flags.MaxSeconds > 0) {
    Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(Command.Flags.MaxSeconds));
  }
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  const TFileNames Names(Command.Source == "-" ? std::string(StandardInputName) : Command.Source);
  // Gnu reaches the workspace through the captured pointer; both live until this function returns.
  TGnuMessages Gnu([&](int cSlot) { return ShownSlotName(*Workspace, Names, cSlot); });
  // Only the gnu form replaces OnMessage; with report, OnMessage keeps the hosts' own handling.
  if (Command.ErrorFormat == "gnu") {
    Hosts.Report.OnMessage = [&](const TReportMessage& Message) { std::cout << Gnu.Line(Message) << '\n'; };
  }
  Workspace->Assembler.Settings() = Command.Flags.Settings();
  // Any --cpu other than 6309 selects the 6809; the option's check allows only those two.
  Workspace->SelectProcessor(Command.Flags.Cpu == "6309" ? ct6309 : ct6809);
  if (!LoadMainSource(Command.Source, Workspace->Sources)) return esUsage;
  const bool bFailed = Workspace->AssembleProject().Failed();
  std::cout.flush();
  if (bFailed) return esFailed;
  // A failed write exits with esUsage, the same as a bad option, not with esFailed.
  return WriteRequestedFiles(Command, Requested, *Workspace, Names) ? esSuccess : esUsage;
}

}  // namespace quor::cli
