// Arbitrary bytes as the blocks of a formatted source file (the header is put in front, so
// every input reaches the blocks): loading must never read past a block or the input, and
// what was loaded must save and load back to the same lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/files/formatted_file_reader.h"
#include "editor/files/formatted_file_writer.h"
#include "editor/headless_editor.h"

namespace {

using namespace quor;

TFormattedReadResult LoadInto(TPNXEditor& Editor, std::string_view Bytes) {
  Editor.UnLoadDocument();
  Editor.History.Disable();
  TMemoryByteSource Source(Bytes);
  TInputBuffer In(Source);
  if (!TakeFormattedHeader(In)) __builtin_trap();
  TFormattedReadResult Result = ReadFormattedDocument(In, Editor, Editor.FileEvents);
  Editor.UpdateView();
  Editor.History.ClearHistory();
  return Result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TFixedClock Clock(2024, 1, 1, 12, 0, 0);
  THeadlessEditor Headless(Clock);
  TPNXEditor& Editor = Headless.Editor;
  // The owner reads a little of its data, leaving the rest to be skipped.
  Editor.FileEvents.FLoadDocEvent = [](TBlockReader& Reader) { Reader.ReadString(); };
  Editor.FileEvents.FLoadLineEvent = [](TBlockReader& Reader, int32_t) { Reader.ReadLong(); };

  const std::string Input = FormattedHeaderItem() + std::string(reinterpret_cast<const char*>(Data), Size);
  const TFormattedReadResult First = LoadInto(Editor, Input);

  std::string Saved;
  TOutputBuffer Out([&](std::string_view Bytes) {
    Saved += Bytes;
    return true;
  });
  Editor.Document.FSaveOptions = First.FileOptions;
  std::string Error;
  // A line too long for a block cannot be saved; everything else must be.
  if (!WriteFormattedDocument(Editor, Editor.FileEvents, Out, Error) || !Out.Flush()) return 0;
  std::vector<std::string> Texts;
  for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) Texts.push_back(Editor.Document.GetLineText(L));

  const TFormattedReadResult Second = LoadInto(Editor, Saved);
  if (Second.Damage != ldNone || Editor.Document.FnLines() != static_cast<int32_t>(Texts.size())) __builtin_trap();
  for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) {
    if (Editor.Document.GetLineText(L) != Texts[L - 1]) __builtin_trap();
  }
  return 0;
}
