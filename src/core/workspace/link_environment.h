#pragma once
// What joins the target link to the other engines: the environment requests of a source
// are passed on to the program's host, and the link also gets the blocks of the output
// pass's OUTPUT_TANDOR statements and the empty terminal line after the output files; the
// emulated target's "Go" sets the machine's program counter.
#include "assembler/assembly_host.h"
#include "emulator/machine.h"
#include "link/tandor_link.h"

namespace quor {

class TLinkEnvironment final : public TEnvironmentHost {
 public:
  TLinkEnvironment(TEnvironmentHost& Host, TTandorLink& Link) : Host(Host), Link(Link) {}

  // Hosts with this in place of the environment host.
  TAssemblyHosts Around(const TAssemblyHosts& Hosts) {
    return TAssemblyHosts{Hosts.Report, Hosts.Activity, Hosts.Options, Hosts.Stimulation, *this};
  }

  void ProcessorSelected(TCPU_Type CPU) override { Host.ProcessorSelected(CPU); }
  void MachineGeneric() override { Host.MachineGeneric(); }
  void SetColour(int32_t Slot, int32_t Colour, bool bBold) override { Host.SetColour(Slot, Colour, bBold); }
  void ShowSymbolListing(const std::vector<std::string>& Lines) override { Host.ShowSymbolListing(Lines); }
  void ClearLinkBlocks() override {
    Link.ClearBlocks();
    Host.ClearLinkBlocks();
  }
  void AddLinkBlock(uint32_t Start, uint32_t Length) override {
    Link.AddBlock(Start, Length);
    Host.AddLinkBlock(Start, Length);
  }
  void LinkConsoleLine() override {
    Link.TerminalLineBreak();
    Host.LinkConsoleLine();
  }
  void RunCommand(const std::string& Command, const std::string& Directory) override {
    Host.RunCommand(Command, Directory);
  }

 private:
  TEnvironmentHost& Host;
  TTandorLink& Link;
};

class TMachineLinkTarget final : public TLinkMachine {
 public:
  explicit TMachineLinkTarget(TMachine& Machine) : Machine(Machine) {}
  void SetProgramCounter(uint16_t Address) override { Machine.Registers.PC = Address; }

 private:
  TMachine& Machine;
};

}  // namespace quor
