#include "workspace/source_slots.h"

#include "common/file_io.h"
#include "common/path.h"
#include "common/text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace quor {

TSourceLines SplitLines(std::string_view Text) {
  TSourceLines Lines;
  ForEachLine(Text, [&](std::string_view Line) { Lines.emplace_back(Line); });
  return Lines;
}

void TSourceSlots::Clear() {
  for (TSourceSlot& Slot : Slots) Slot = TSourceSlot{};
}

void TSourceSlots::SetMainFile(const std::string& FileName) {
  Clear();
  TSourceSlot& Main = Slots[0];
  Main.FileName = std::filesystem::absolute(FileName).lexically_normal().string();
  Main.ShortName = std::filesystem::path(FileName).filename().string();
  Main.bInUse = true;
}

void TSourceSlots::SetMainText(const std::string& ShortName, TSourceLines Lines) {
  Clear();
  TSourceSlot& Main = Slots[0];
  Main.ShortName = ShortName;
  Main.Lines = std::move(Lines);
  Main.bInUse = true;
  Main.bLoaded = true;
}

bool TSourceSlots::LoadSlot(int cSlot, std::string& Error) {
  TSourceSlot& Slot = Slots[cSlot];
  std::string Text;
  if (!ReadWholeFile(Slot.FileName, Text, Error)) return false;
  Slot.Lines = SplitLines(Text);
  Slot.bLoaded = true;
  return true;
}

const TSourceLines* TSourceSlots::SourceLines(int cSlot) {
  if (cSlot < 0 || cSlot >= MaxSources) return nullptr;
  TSourceSlot& Slot = Slots[cSlot];
  if (!Slot.bInUse) return nullptr;
  if (!Slot.bLoaded) {
    std::string Ignored;
    if (!LoadSlot(cSlot, Ignored)) Slot.bLoaded = true;  // unreadable: an empty source
  }
  return &Slot.Lines;
}

int TSourceSlots::AddSource(const std::string& FileName, bool bReload) {
  const std::string Path = ResolveSourcePath(FileName, Slots[0].FileName).lexically_normal().string();
  for (int c = 0; c < MaxSources; ++c) {
    TSourceSlot& Slot = Slots[c];
    if (!Slot.bInUse || Slot.FileName != Path) continue;
    std::string Error;
    if (bReload && !LoadSlot(c, Error)) return -1;
    return c;
  }
  for (int c = 1; c < MaxSources; ++c) {
    TSourceSlot& Slot = Slots[c];
    if (Slot.bInUse) continue;
    Slot.FileName = Path;
    Slot.ShortName = std::filesystem::path(Path).filename().string();
    std::string Error;
    if (!LoadSlot(c, Error)) {
      Slot = TSourceSlot{};
      return -1;
    }
    Slot.bInUse = true;
    return c;
  }
  return -1;
}

std::string_view TSourceSlots::ShortName(int cSlot) const {
  return (cSlot >= 0 && cSlot < MaxSources) ? std::string_view(Slots[cSlot].ShortName)
                                            : std::string_view();
}

}  // namespace quor
