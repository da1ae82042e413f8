#pragma once
// The project's source slots: slot 0 is the main source, the others are sources it
// includes. A slot holds a file name and lines: the text of the source's editor in the
// desktop program (which gives it with SetSlotLines before each assembly), else the file's
// lines, read the first time they are needed. An include of a file that a slot already
// holds reads that slot's lines; the disk is read again only when the include asks for it.
// Every relative name (includes, imports, output files) is resolved by one rule: from the
// main source's folder, or the current folder while the main source has no name.
#include <array>
#include <filesystem>
#include <string>

#include "image/source_provider.h"

namespace quor {

struct TSourceSlot {
  std::string FileName;   // full path; empty for an unnamed source
  std::string ShortName;  // the name used in messages and on the source's tab
  TSourceLines Lines;
  bool bInUse = false;
  bool bLoaded = false;
  bool bReload = false;  // the last include that named it asked for the disk's text
};

// Told when an include adds a source or reads one again from disk, so that the program
// around the slots can open or refresh an editor for it.
class TSourceSlotObserver {
 public:
  virtual void SourceAdded(int cSlot) = 0;
  virtual void SourceReloaded(int cSlot) = 0;

 protected:
  ~TSourceSlotObserver() = default;
};

// The name of an unnamed source.
inline constexpr std::string_view NewSourceName = "NEWFILE.ASM";

// Splits text into lines at LF, dropping a CR before it.
TSourceLines SplitLines(std::string_view Text);

class TSourceSlots final : public TSourceProvider {
 public:
  TSourceSlots() { SetMainText(std::string(NewSourceName), {}); }

  // The main source is this file; its lines are read when first needed.
  void SetMainFile(const std::string& FileName);
  // The main source holds these lines (an editor's text, or a test's); FileName may be empty
  // for an unnamed source, and the short name then is "NEWFILE.ASM".
  void OpenMain(const std::string& FileName, TSourceLines Lines);
  // An unnamed main source with these lines, shown under ShortName.
  void SetMainText(const std::string& ShortName, TSourceLines Lines);
  // Reads a slot's file now; false with the reason when it cannot be read.
  bool LoadSlot(int cSlot, std::string& Error);
  // Frees every slot.
  void Clear();
  // Frees every slot but the main one.
  void ClearIncluded();

  // The editor's current text of a slot in use.
  void SetSlotLines(int cSlot, TSourceLines Lines);
  // A slot in use saved under a new name; its short name follows.
  void SetSlotFile(int cSlot, const std::string& FileName);
  // The first slot holding this file (resolved as includes are) or -1.
  int FindSourceFN(std::string_view FileName) const;
  // The first slot in use with this short name or -1.
  int FindSourceTabName(std::string_view ShortName) const;
  // The first free slot or -1.
  int GetFreeSourceTab() const;
  // A relative name from the main source's folder (the current folder while it has none),
  // "\" and "/" both separators; the result is absolute and normalised.
  std::filesystem::path CheckFilePath(std::string_view FileName) const;

  const TSourceSlot& Slot(int cSlot) const { return Slots[cSlot]; }
  void SetObserver(TSourceSlotObserver* Value) { Observer = Value; }

  const TSourceLines* SourceLines(int cSlot) override;
  std::string_view ShortName(int cSlot) const override;
  std::string_view MainFileName() const override { return Slots[0].FileName; }
  std::filesystem::path ResolvePath(std::string_view FileName) const override { return CheckFilePath(FileName); }
  int AddSource(const std::string& FileName, bool bReload) override;

 private:
  static bool ValidSlot(int cSlot) { return cSlot >= 0 && cSlot < MaxSources; }

  std::array<TSourceSlot, MaxSources> Slots;
  TSourceSlotObserver* Observer = nullptr;
};

}  // namespace quor
