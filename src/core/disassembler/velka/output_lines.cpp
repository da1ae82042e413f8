// Output lines: the line of an item with its label, text and comment, the comments and
// headers waiting for it, the inner labels of its bytes; label texts and the per-cell marks.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/text.h"
#include "disassembler/velka/velka.h"
#include "disassembler/velka/velka_text.h"
#include "image/memory_image.h"

namespace quor {

using velka_text::ColumnLine;
using velka_text::IsLabelName;
using velka_text::LabelAndText;
using velka_text::PadTo;

namespace {

// Addresses outside the image have no cells. The mark helpers below read them as unmarked and
// ignore marks set on them.
bool InImage(int64_t Address) { return Address >= 0 && Address < TMemoryImage::CellCount; }

}  // namespace

// bLastOutputBlank lets a block of headers add its separating empty line only when the output does
// not already end with one.
void TVelka::Emit(std::string Line) {
  bLastOutputBlank = Line.empty();
  Output.push_back(std::move(Line));
}

// In pass 1 the line is dropped, so commands can call this in both passes.
void TVelka::WriteLine(std::string Line) {
  if (Pass == 2) Emit(std::move(Line));
}

void TVelka::WriteItem(int64_t Address, int64_t Size, std::string_view Text, std::string_view Comment) {
  // Pass 1 walks the same bytes for their references only.
  if (Pass != 2) return;
  // Every waiting entry below the item's end joins this line, including those for bytes inside a
  // multi-byte item. With Size 0, only entries below Address are taken.
  const std::string Pending = TakeFutureComments(Address + std::max<int64_t>(Size, 0));
  std::string Label;
  // Only an item of at least one byte carries a label and the placed mark; an org line (Size 0)
  // carries neither.
  if (Size >= 1) {
    if (IsReferenced(Address)) {
      AppendLabelText(Address, Label);
      // An address outside the label range is written as a number: no label for it.
      if (!IsLabelName(Label)) Label.clear();
    }
    // A placed address has its label on a line, so the closing equates leave it out.
    MarkPlaced(Address);
  }
  constexpr size_t AddressRoom = 5;  // four digits and a blank
  const bool bComment = bCommentAddr || !Comment.empty() || !Pending.empty();
  // The third argument counts what the comment adds: 2 for "; ", 5 for the address, then both
  // texts; it is 0 without a comment.
  std::string Line = LabelAndText(Label, Text, bComment ? 2 + AddressRoom + Comment.size() + Pending.size() : 0);
  if (bComment) {
    PadTo(Line, velka_text::CommentColumn);
    Line += "; ";
    if (bCommentAddr) {
      AppendHexText(Line, static_cast<uint32_t>(Address), 4);
      Line += ' ';
    }
    Line += Comment;
    Line += Pending;
  }
  Emit(std::move(Line));
  // Labels on later bytes of the item follow its line, so that they can count back from the
  // location after the item.
  WriteInnerLabels(Address, Size);
}

std::string TVelka::TakeFutureComments(int64_t End) {
  auto Due = [&] { return !Comments.Empty() && int64_t{Comments.First().Addr} < End; };
  // Only a non-empty first header asks for an empty line here. The run's opening header has empty
  // text and is emitted as the empty line by the loop below.
  if (Due() && Comments.First().bIsHeader && !Comments.First().S.empty() && !bLastOutputBlank) Emit("");
  while (Due() && Comments.First().bIsHeader) {
    // A header of a single blank only asks for the empty line above.
    if (Comments.First().S != " ") Emit(Comments.First().S);
    Comments.DropFirst();
  }
  std::string Comment;
  // The remaining due entries are concatenated without separators into the item's comment.
  while (Due()) {
    Comment += Comments.First().S;
    Comments.DropFirst();
  }
  return Comment;
}

void TVelka::WriteInnerLabels(int64_t Address, int64_t Size) {
  // k starts at 1, because the first byte's label is on the item's line itself.
  for (int64_t k = 1; k < Size; ++k) {
    if (!IsReferenced(Address + k)) continue;
    std::string Label;
    AppendLabelText(Address + k, Label);
    MarkPlaced(Address + k);
    // The equate counts back from the end of the item: in a 3-byte item, byte 1 gets "equ *-2". An
    // address written as a number is still marked placed but gets no line.
    if (IsLabelName(Label)) Emit(ColumnLine(Label, "equ *-" + std::to_string(Size - k), ";"));
  }
}

void TVelka::AppendLabelText(int64_t Address, std::string& Text) {
  if (const TDissSymbol* Symbol = UseLabel(Address)) {
    Text += Symbol->Name;
    return;
  }
  // Without a symbol, $1234 becomes L1234 inside the label range and stays $1234 outside it.
  Text += InLabelRange(Address) ? 'L' : '$';
  AppendHexText(Text, static_cast<uint32_t>(Address), 4);
}

const TDissSymbol* TVelka::UseLabel(int64_t Address) {
  // A code label wins over a data label of the same value.
  const TDissSymbol* Symbol = Symbols.FindValue(Address, ltCode);
  if (Symbol == nullptr) Symbol = Symbols.FindValue(Address, ltData);
  // Only an unnamed address in the label range is marked and listed, so that the closing equates
  // can define its "L" label if no line carries it.
  if (Symbol == nullptr && InLabelRange(Address)) {
    MarkReferenced(Address);
    NoteGeneratedLabel(Address);
  }
  return Symbol;
}

bool TVelka::InLabelRange(int64_t Address) const {
  return Address >= RangeStart && Address <= RangeEnd && InImage(Address);
}

void TVelka::NoteGeneratedLabel(int64_t Address) {
  const auto Cell = static_cast<uint32_t>(Address);
  // The flag keeps each address listed once in GeneratedAddresses, however often it is used.
  if (GeneratedLabels[Cell]) return;
  GeneratedLabels[Cell] = true;
  GeneratedAddresses.push_back(Cell);
}

void TVelka::AppendByteText(uint8_t Value, std::string& Text) const {
  // A byte equal to a data label's value is written as that label's name, otherwise as two hex
  // digits.
  if (const TDissSymbol* Symbol = Symbols.FindValue(Value, ltData)) {
    Text += Symbol->Name;
  } else {
    Text += '$';
    AppendHexText(Text, Value, 2);
  }
}

uint8_t TVelka::ByteAt(int64_t Address) const { return Memory.Value[TMemoryImage::CellIndex(Address)]; }

bool TVelka::IsReferenced(int64_t Address) const {
  return InImage(Address) && (Memory.LabelFlags[static_cast<size_t>(Address)] & lfReferenced) != 0;
}

bool TVelka::IsPlaced(int64_t Address) const {
  return InImage(Address) && (Memory.LabelFlags[static_cast<size_t>(Address)] & lfPlaced) != 0;
}

void TVelka::MarkReferenced(int64_t Address) {
  if (InImage(Address)) Memory.LabelFlags[static_cast<size_t>(Address)] |= lfReferenced;
}

void TVelka::MarkPlaced(int64_t Address) {
  if (InImage(Address)) Memory.LabelFlags[static_cast<size_t>(Address)] |= lfPlaced;
}

}  // namespace quor
