// Arbitrary bytes as a key map file: reading it must never crash or hang, and whatever it
// binds, keys pressed on a small document must run to their end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/files/support_files.h"
#include "editor/headless_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  TMemorySupportFiles Files;
  Files.Files["keymap.dat"].assign(reinterpret_cast<const char*>(Data), Size);
  const TFixedClock Clock(2024, 1, 1, 12, 0, 0);
  THeadlessEditor Headless(Clock);
  TPNXEditor& Editor = Headless.Editor;
  Editor.View.Geometry.nRows = 8;
  Editor.View.Geometry.nColumns = 40;
  Editor.Keys.LoadDefKeys(Files, "keymap.dat");
  Editor.Keys.LoadKeys(Files, "keymap.dat");
  int32_t L = 1;
  for (const char* Text : {"start  lda #1", "loop   {{ fold", "  inner word", "}}", "end"}) {
    Editor.Document.PutLineText(L, Text, smFull);
    L = Editor.Document.CreateNewLineAfter(L);
  }
  Editor.UpdateView();
  // The input's first bytes as keys, with the modifier combinations in turn.
  constexpr size_t MaxKeys = 48;
  for (size_t i = 0; i < Size && i < MaxKeys; ++i) {
    Editor.ProcessKey(Data[i], static_cast<TShiftState>(i & 7));
    if (i % 16 == 15) Editor.Tick();
  }
  return 0;
}
