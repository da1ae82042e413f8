// quor: the engines of Quor-ish from a terminal.
#include <CLI/CLI.hpp>
#include <iostream>

#include "asm_command.h"
#include "command_line.h"
#include "convert_command.h"
#include "cputest_command.h"
#include "dis_command.h"
#include "link_command.h"
#include "port_command.h"
#include "run_command.h"
#include "tidy_command.h"

int main(int argc, char** argv) {
  using namespace quor::cli;
  CLI::App Program{"Quor-ish: 6809/6309 assembler, emulator and tools", "quor"};
  // Exactly one subcommand must be given.
  Program.require_subcommand(1);
  TAsmCommand Asm;
  AddAsmCommand(Program, Asm);
  TRunCommand Run;
  AddRunCommand(Program, Run);
  TCpuTestCommand CpuTest;
  AddCpuTestCommand(Program, CpuTest);
  TDisCommand Dis;
  AddDisCommand(Program, Dis);
  TTidyCommand Tidy;
  AddTidyCommand(Program, Tidy);
  TConvertCommand Convert;
  AddConvertCommand(Program, Convert);
  TLinkCommand Link;
  AddLinkCommand(Program, Link);
  TPortCommand Port;
  AddPortCommand(Program, Port);
  // Without a command there is nothing to do: show what there is (a usage error all the same).
  if (argc <= 1) {
    std::cerr << Program.help();
    return esUsage;
  }
  try {
    Program.parse(argc, argv);
  } catch (const CLI::CallForHelp& Help) {
    return Program.exit(Help);
  } catch (const CLI::CallForAllHelp& Help) {
    return Program.exit(Help);
  } catch (const CLI::ParseError& Problem) {
    // Other parse errors are printed in quor's own "quor: message" form instead of through CLI11's
    // exit.
    std::cerr << "quor: " << Problem.what() << '\n';
    return esUsage;
  }
  // The command structs were filled by the parse, so each runner only has to read its own struct.
  if (Program.got_subcommand("asm")) return RunAsmCommand(Asm);
  if (Program.got_subcommand("run")) return RunRunCommand(Run);
  if (Program.got_subcommand("cputest")) return RunCpuTestCommand(CpuTest);
  if (Program.got_subcommand("dis")) return RunDisCommand(Dis);
  if (Program.got_subcommand("tidy")) return RunTidyCommand(Tidy);
  if (Program.got_subcommand("convert")) return RunConvertCommand(Convert);
  if (Program.got_subcommand("link")) return RunLinkCommand(Link);
  if (Program.got_subcommand("port")) return RunPortCommand(Port);
  // Reached only when none of the registered subcommands was chosen.
  return esUsage;
}
