// Arbitrary bytes as a Velka definition over a fixed memory image (a small block of random
// code and data): the run must neither crash nor hang. The first byte chooses the processor
// and the page's two options. Loops are what could run on: every definition line ends
// after bounded work (a command covers at most the whole image, loops nest at most 250
// deep), and the host stops the run after 48 processed lines, so a run does at most 48
// lines' work whatever its loop counts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "common/mt19937.h"
#include "common/text.h"
#include "workspace/headless_hosts.h"
#include "workspace/headless_velka_host.h"
#include "workspace/workspace.h"

namespace {

// Random bytes at $0000-$0FFF: instructions of every kind, undecoded bytes and text.
std::vector<uint8_t> FixedImage(size_t Cells) {
  std::vector<uint8_t> Values(Cells, 0);
  quor::TMersenneTwister Random;
  Random.Seed(6809);
  for (size_t i = 0; i < 0x1000; ++i) Values[i] = static_cast<uint8_t>(Random.Next() >> 24);
  return Values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  // One workspace per processor for the whole run (each Velka run starts from scratch
  // anyway, and selecting the processor rebuilds the keyword tables).
  static THeadlessHosts Hosts;
  static auto Workspaces = [] {
    std::array<std::unique_ptr<TWorkspace>, 2> Made;
    for (TCPU_Type CPU : {ct6809, ct6309}) {
      Made[CPU] = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
      Made[CPU]->SelectProcessor(CPU);
    }
    return Made;
  }();
  static const std::vector<uint8_t> Image = FixedImage(Workspaces[0]->Memory.Value.size());
  if (Size == 0) return 0;

  const uint8_t Options = Data[0];
  TWorkspace* Workspace = Workspaces[(Options & 1) ? ct6309 : ct6809].get();
  // The f command may have loaded a file over the image.
  std::memcpy(Workspace->Memory.Value.data(), Image.data(), Image.size());
  TVelka& Velka = Workspace->Velka;
  Velka.bCommentAddr = Options & 2;
  Velka.bPlantOffsets = Options & 4;
  Velka.FileName = "/nonexistent/fuzz.def";  // relative f names find nothing
  Velka.Definition.clear();
  ForEachLine(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1),
              [&](std::string_view Line) { Velka.Definition.emplace_back(Line); });
  THeadlessVelkaHost Host;
  Host.Activity.AbortAfterCalls(48);
  Velka.VelkaRun(Host);
  return 0;
}
