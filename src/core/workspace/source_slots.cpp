/*
 * Keeps a fixed array of source slots behind TSourceProvider: slot 0 is set by SetMainFile,
 * OpenMain or SetMainText, each of which first clears every slot, and AddSource puts each new
 * included file into the lowest free slot from 1 up. Lines are read lazily: SourceLines reads a
 * named slot's file on first request, while LoadSlot reads it again on demand. File names are
 * compared only after ResolveSourcePath has resolved them against the main source's file name, so
 * two spellings of one file find the same slot. When an observer is set, AddSource tells it of
 * each slot it adds or reads again.
 */
#include "workspace/source_slots.h"

#include "common/file_io.h"
#include "common/path.h"
#include "common/text.h"

namespace quor {

namespace {

std::string ShortNameOf(const std::string& FileName) {
  // An empty name gives NEWFILE.ASM, otherwise the last path component, e.g. "/p/src/main.asm"
  // gives "main.asm".
  return FileName.empty() ? std::string(NewSourceName) : std::filesystem::path(FileName).filename().string();
}

}  // namespace

TSourceLines SplitLines(std::string_view Text) {
  TSourceLines Lines;
  ForEachLine(Text, [&](std::string_view Line) { Lines.emplace_back(Line); });
  return Lines;
}

namespace {
// Most slots are empty; leaving those alone keeps a clear cheap for short sources.
void ClearSlot(TSourceSlot& Slot) {
  const bool bHoldsSomething = Slot.bInUse || Slot.bLoaded || Slot.bReload || !Slot.FileName.empty() ||
                               !Slot.ShortName.empty() || !Slot.Lines.empty();
  if (bHoldsSomething) Slot = TSourceSlot{};
}
}  // namespace

void TSourceSlots::Clear() {
  for (TSourceSlot& Slot : Slots) ClearSlot(Slot);
}

void TSourceSlots::ClearIncluded() {
  // Starts at 1 so the main source keeps its name and lines.
  for (int c = 1; c < MaxSources; ++c) ClearSlot(Slots[c]);
}

std::filesystem::path TSourceSlots::CheckFilePath(std::string_view FileName) const {
  return ResolveSourcePath(FileName, Slots[0].FileName);
}

void TSourceSlots::SetMainFile(const std::string& FileName) {
  Clear();
  TSourceSlot& Main = Slots[0];
  // Resolved with no main source as base, since this name becomes that base.
  Main.FileName = ResolveSourcePath(FileName, {}).string();
  Main.ShortName = ShortNameOf(Main.FileName);
  Main.bInUse = true;
}

void TSourceSlots::OpenMain(const std::string& FileName, TSourceLines Lines) {
  Clear();
  TSourceSlot& Main = Slots[0];
  Main.FileName = FileName.empty() ? std::string() : ResolveSourcePath(FileName, {}).string();
  Main.ShortName = ShortNameOf(Main.FileName);
  Main.Lines = std::move(Lines);
  Main.bInUse = true;
  Main.bLoaded = true;
}

void TSourceSlots::SetMainText(const std::string& ShortName, TSourceLines Lines) {
  OpenMain({}, std::move(Lines));
  // OpenMain has just set NEWFILE.ASM for the empty name; this replaces it with the given short
  // name.
  Slots[0].ShortName = ShortName;
}

void TSourceSlots::SetSlotLines(int cSlot, TSourceLines Lines) {
  // An index out of range or a free slot is ignored without notice.
  if (!ValidSlot(cSlot) || !Slots[cSlot].bInUse) return;
  Slots[cSlot].Lines = std::move(Lines);
  Slots[cSlot].bLoaded = true;
}

void TSourceSlots::SetSlotFile(int cSlot, const std::string& FileName) {
  if (!ValidSlot(cSlot) || !Slots[cSlot].bInUse) return;
  TSourceSlot& Slot = Slots[cSlot];
  Slot.FileName = FileName.empty() ? std::string()
                                   : ResolveSourcePath(FileName, cSlot == 0 ? std::string_view() : MainFileName()).string();
  Slot.ShortName = ShortNameOf(Slot.FileName);
}

bool TSourceSlots::LoadSlot(int cSlot, std::string& Error) {
  TSourceSlot& Slot = Slots[cSlot];
  std::string Text;
  // On a failed read the slot's Lines and bLoaded stay as they were and Error holds the reason.
  if (!ReadWholeFile(Slot.FileName, Text, Error)) return false;
  Slot.Lines = SplitLines(Text);
  Slot.bLoaded = true;
  return true;
}

const TSourceLines* TSourceSlots::SourceLines(int cSlot) {
  if (!ValidSlot(cSlot)) return nullptr;
  TSourceSlot& Slot = Slots[cSlot];
  if (!Slot.bInUse) return nullptr;
  if (!Slot.bLoaded) {
    std::string Ignored;
    // Marking the slot loaded after a failed read stops a read attempt on every later call; its
    // lines stay as they were, empty for a slot never filled.
    if (!LoadSlot(cSlot, Ignored)) Slot.bLoaded = true;  // unreadable: an empty source
  }
  return &Slot.Lines;
}

int TSourceSlots::FindSourceFN(std::string_view FileName) const {
  // The name is resolved first, so full paths are compared.
  const std::string Path = CheckFilePath(FileName).string();
  for (int c = 0; c < MaxSources; ++c) {
    if (Slots[c].bInUse && Slots[c].FileName == Path) return c;
  }
  return -1;
}

int TSourceSlots::FindSourceTabName(std::string_view ShortName) const {
  for (int c = 0; c < MaxSources; ++c) {
    if (Slots[c].bInUse && Slots[c].ShortName == ShortName) return c;
  }
  return -1;
}

int TSourceSlots::GetFreeSourceTab() const {
  // Starts at 1 because slot 0 is always the main source.
  for (int c = 1; c < MaxSources; ++c) {
    if (!Slots[c].bInUse) return c;
  }
  return -1;
}

int TSourceSlots::AddSource(const std::string& FileName, bool bReload) {
  // For a file already in a slot, bReload is updated on every include that names it.
  if (const int Open = FindSourceFN(FileName); Open >= 0) {
    TSourceSlot& Slot = Slots[Open];
    Slot.bReload = bReload;
    if (!bReload) {
      // Reads the file only if the slot was never loaded, and returns the slot even when that read
      // fails.
      SourceLines(Open);  // a slot named but not yet read
      return Open;
    }
    std::string Error;
    if (!LoadSlot(Open, Error)) return -1;
    if (Observer) Observer->SourceReloaded(Open);
    return Open;
  }
  const int Free = GetFreeSourceTab();
  if (Free < 0) return -1;
  TSourceSlot& Slot = Slots[Free];
  // The names are set before LoadSlot because it reads Slot.FileName; bInUse is set only after a
  // successful read, and a failed read resets the slot so it stays free.
  Slot.FileName = CheckFilePath(FileName).string();
  Slot.ShortName = ShortNameOf(Slot.FileName);
  std::string Error;
  if (!LoadSlot(Free, Error)) {
    Slot = TSourceSlot{};
    return -1;
  }
  Slot.bInUse = true;
  Slot.bReload = bReload;
  if (Observer) Observer->SourceAdded(Free);
  return Free;
}

std::string_view TSourceSlots::ShortName(int cSlot) const {
  // An out-of-range slot gives an empty view.
  return ValidSlot(cSlot) ? std::string_view(Slots[cSlot].ShortName) : std::string_view();
}

}  // namespace quor
