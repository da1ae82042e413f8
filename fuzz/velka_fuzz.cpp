// Arbitrary bytes as a Velka definition over a fixed memory image (a small block of random
// code and data): the run must neither crash nor hang. The first byte chooses the processor
// and the page's two options. Loops are what could run on: every definition line ends
// after bounded work (a command covers at most the whole image, loops nest at most 250
// deep), and the host stops the run after 48 processed lines. The host's byte limit also
// stops it before its blocks cover more than the whole image twice (one whole-image block
// in each pass): many inputs a second rather than a few of 48 whole-image blocks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "common/mt19937.h"
#include "common/text.h"
#include "disassembler/velka/velka.h"
#include "image/memory_image.h"
#include "workspace/headless_velka_host.h"

namespace {

// Random bytes at $0000-$0FFF: instructions of every kind, undecoded bytes and text.
std::unique_ptr<quor::TMemoryImage> FixedImage() {
  auto Memory = std::make_unique<quor::TMemoryImage>();
  quor::TMersenneTwister Random;
  Random.Seed(6809);
  for (size_t i = 0; i < 0x1000; ++i) Memory->Value[i] = static_cast<uint8_t>(Random.Next() >> 24);
  return Memory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  static const std::unique_ptr<TMemoryImage> Image = FixedImage();
  static const std::unique_ptr<TMemoryImage> Memory = std::make_unique<TMemoryImage>();
  if (Size == 0) return 0;

  const uint8_t Options = Data[0];
  const TCPU_Type CPU = (Options & 1) ? ct6309 : ct6809;
  // The f command may have loaded a file over the image.
  std::memcpy(Memory->Value.data(), Image->Value.data(), Image->Value.size());
  // A Velka of its own for each input: whatever the run allocates is freed when the input
  // ends, so libFuzzer's leak check has nothing to look into after an ordinary input.
  TVelka Velka(*Memory, CPU);
  Velka.bCommentAddr = Options & 2;
  Velka.bPlantOffsets = Options & 4;
  Velka.FileName = "/nonexistent/fuzz.def";  // relative f names find nothing
  ForEachLine(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1),
              [&](std::string_view Line) { Velka.Definition.emplace_back(Line); });
  THeadlessVelkaHost Host;
  Host.Activity.AbortAfterCalls(48);
  Host.MaxBytes = 2 * int64_t{TVelka::MaxBlockLength};
  Velka.VelkaRun(Host);
  return 0;
}
