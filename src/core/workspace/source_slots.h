#pragma once
// The project's source slots: slot 0 is the main source, the others are sources it
// includes. A slot's lines are read from its file the first time they are needed, unless
// the program around the engine has given them (an editor's text).
#include <array>
#include <string>

#include "machine/source_provider.h"

namespace quor {

struct TSourceSlot {
  std::string FileName;   // full path; empty for an unnamed source
  std::string ShortName;  // the name used in messages
  TSourceLines Lines;
  bool bInUse = false;
  bool bLoaded = false;
};

// Splits text into lines at LF, dropping a CR before it.
TSourceLines SplitLines(std::string_view Text);

class TSourceSlots final : public TSourceProvider {
 public:
  TSourceSlots() { SetMainText("NEWFILE.ASM", {}); }

  // The main source is this file; its lines are read when first needed.
  void SetMainFile(const std::string& FileName);
  // The main source holds these lines (an editor's text, or a test's).
  void SetMainText(const std::string& ShortName, TSourceLines Lines);
  // Reads a slot's file now; false with the reason when it cannot be read.
  bool LoadSlot(int cSlot, std::string& Error);
  void Clear();

  const TSourceSlot& Slot(int cSlot) const { return Slots[cSlot]; }

  const TSourceLines* SourceLines(int cSlot) override;
  std::string_view ShortName(int cSlot) const override;
  std::string_view MainFileName() const override { return Slots[0].FileName; }
  int AddSource(const std::string& FileName, bool bReload) override;

 private:
  std::array<TSourceSlot, MaxSources> Slots;
};

}  // namespace quor
