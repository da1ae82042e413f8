// One definition line: the command letter, its numbers and names, and its messages.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/file_io.h"
#include "common/path.h"
#include "common/text.h"
#include "disassembler/velka/number_readers.h"
#include "disassembler/velka/velka.h"
#include "image/memory_image.h"

namespace quor {

namespace {

// The characters of a name that the assembler accepts in a label.
std::string IdentifierFiltered(std::string_view Text) {
  // Other characters are dropped rather than rejected, so " my label" yields "mylabel", and text
  // with none of these characters yields an empty name.
  std::string Name;
  for (const char c : Text) {
    if (IsLetter(c) || IsDigit(c) || c == '_') Name += c;
  }
  return Name;
}

std::string Quoted(std::string_view Text) { return "\"" + std::string(Text) + "\""; }

}  // namespace

void TVelka::VelkaCommand(std::string_view Line) {
  // Empty lines and lines starting with ";" do nothing in either pass.
  if (Line.empty() || Line[0] == ';') return;
  // The reader starts at position 1, after the command letter.
  TDefinitionReader Reader(Line);
  const char Command = Line[0];
  switch (Command) {
    case '.':
      // Labels are defined in pass 1 only. Symbols are cleared only when a run starts, so defining
      // them again in pass 2 would fail as duplicates.
      if (Pass == 1) DefineLabel(Line.substr(1), Current, ltCode);
      break;
    case '_': WriteLine(""); break;
    case 'a':
    case 'b':
    case 'B':
    case 'g':
    case 'i':
    case 's':
    case 'w':
    case 'W':
    case 'z': BlockCommand(Command, Reader); break;
    // The rest of the line goes into the output as it stands, in pass 2 only.
    case 'c': WriteLine(std::string(Line.substr(1))); break;
    case 'C': AddFutureComment(Command, Reader, false); break;
    case 'H': AddFutureComment(Command, Reader, true); break;
    case 'd': NameLabel(Command, Reader, ltData); break;
    case 'l':
    case 'L': NameLabel(Command, Reader, ltCode); break;
    case 'f':
      // The image keeps the loaded bytes, so pass 2 reads what pass 1 loaded without loading the
      // file again.
      if (Pass == 1) LoadFile(Line.substr(1));
      break;
    case 'G': SetGraphics(Reader); break;
    case 'o': SetOrigin(Reader); break;
    case 'p': SetDirectPage(Reader); break;
    case 'r': SetLabelRange(Reader); break;
    case 't': SelectTable(Reader); break;
    case 'x': NameDisplacement(irX, Reader); break;
    case 'y': NameDisplacement(irY, Reader); break;
    // Z is accepted and does nothing.
    case 'Z': break;
    default: Fail("Didn't understand this : " + std::string(Line)); break;
  }
}

// Message emits in either pass, unlike WriteLine. bError then stops the pass before the next line.
void TVelka::Fail(std::string_view Text) {
  Message(Text);
  bError = true;
}

void TVelka::DefineLabel(std::string_view Text, int64_t Value, TDissLabelType Sort) {
  const std::string Name = IdentifierFiltered(Text);
  if (Name.empty()) return;
  if (Symbols.FindName(Name) != nullptr) {
    Fail("Duplicate symbol " + Quoted(Name));
    return;
  }
  // A code label must name a cell of the image, because it is marked there. A data label may hold
  // any value.
  if (Sort == ltCode && (Value < 0 || Value >= TMemoryImage::CellCount)) {
    Fail("Out of range symbol " + Quoted(Name));
    return;
  }
  // Any result other than saAdded stops the pass without a message.
  if (Symbols.Add(Name, static_cast<int32_t>(Value), Sort) != TSymbolAdd::saAdded) {
    bError = true;  // the table is full
    return;
  }
  // The mark makes the label's address get its label on a line even when no operand refers to it.
  if (Sort == ltCode) MarkReferenced(Value);
}

void TVelka::LoadFile(std::string_view Name) {
  std::string Bytes;
  std::string Error;
  // Relative names resolve from the folder of the definition's file, and at most MaxFileBytes
  // bytes are read.
  if (!ReadFileStart(ResolveSourcePath(Name, FileName), MaxFileBytes, Bytes, Error)) {
    // A missing file only writes a message. bError stays clear and the run goes on.
    Message("File not found " + Quoted(Name));
    return;
  }
  // The current address stays where it is: the commands that follow read the file's bytes.
  for (size_t i = 0; i < Bytes.size(); ++i) {
    Memory.Value[TMemoryImage::CellIndex(Current + static_cast<int64_t>(i))] = static_cast<uint8_t>(Bytes[i]);
  }
  if (Host != nullptr) Host->MemoryLoaded();
}

void TVelka::AddFutureComment(char Command, TDefinitionReader& Reader, bool bIsHeader) {
  // Comments are collected once, in pass 1. They are kept into pass 2, where WriteItem takes them
  // in address order.
  if (Pass != 1) return;
  int32_t Address = 0;
  if (!Reader.Hex(Address)) {
    Fail(std::string(1, Command) + " command without valid number");
    return;
  }
  std::string Text(Reader.Rest());
  // The trailing blank makes an empty H text " ", which asks only for an empty line above the
  // item.
  if (bIsHeader) Text += ' ';
  Comments.Add(static_cast<uint32_t>(Address), bIsHeader, std::move(Text));
}

void TVelka::NameLabel(char Command, TDefinitionReader& Reader, TDissLabelType Sort) {
  if (Pass != 1) return;
  int32_t Value = 0;
  // "." names the current address, "@E" gives E minus Current, and anything else is read as a hex
  // address.
  if (!Reader.Length(static_cast<int32_t>(Current), Value)) {
    Fail(Command == 'd' ? "d command without valid address" : "l or L command without valid address");
    return;
  }
  // One data label per value: bytes and addresses of that value have one name.
  if (Sort == ltData && Symbols.FindValue(Value, ltData) != nullptr) return;
  DefineLabel(Reader.Rest(), Value, Sort);
}

void TVelka::SetGraphics(TDefinitionReader& Reader) {
  const auto At = static_cast<int32_t>(Current);
  int32_t Value = 0;
  // A width below 1 would give lines that hold no byte.
  if (!Reader.Length(At, Value) || Value < 1) {
    Fail("G command without valid width");
    return;
  }
  GraphicsWidth = Value;
  // A missing OFF or ON code only writes a message. The width already set stays, and so does every
  // character not yet read.
  if (!Reader.Length(At, Value)) {
    Message("G command without valid OFF code");
    return;
  }
  OffCharacter = static_cast<char>(Value);
  if (!Reader.Length(At, Value)) {
    Message("G command without valid ON code");
    return;
  }
  OnCharacter = static_cast<char>(Value);
}

void TVelka::SetOrigin(TDefinitionReader& Reader) {
  int32_t Address = 0;
  if (!Reader.Hex(Address)) {
    Fail("o command without valid number");
    return;
  }
  // WriteItem with Size 0 writes the org line in pass 2, with no label, together with any comments
  // due below the new address.
  Current = Address;
  WriteItem(Current, 0, "org $" + HexText(static_cast<uint32_t>(Address), 4), "");
}

void TVelka::SetDirectPage(TDefinitionReader& Reader) {
  int32_t Page = 0;
  // The page must fit in one byte: page 12 gives DirectPage $1200.
  if (!Reader.Hex(Page) || Page < 0 || Page > 0xFF) {
    Fail("p command without valid page number 0..ff");
    return;
  }
  DirectPage = static_cast<uint16_t>(Page << 8);
}

void TVelka::SetLabelRange(TDefinitionReader& Reader) {
  int32_t Start = 0;
  int32_t End = 0;
  if (!Reader.Hex(Start)) {
    Fail("r command without valid start address");
    return;
  }
  if (!Reader.Hex(End)) {
    Fail("r command without valid end address");
    return;
  }
  // The two ends are not compared. With Start above End, no address is in the label range.
  RangeStart = Start;
  RangeEnd = End;
}

void TVelka::SelectTable(TDefinitionReader& Reader) {
  int32_t Table = 0;
  // A t command without a number stops the pass without a message.
  if (!Reader.Decimal(Table)) {
    bError = true;
    return;
  }
  // Out-of-range tables are clamped rather than rejected: t 40 selects table 31 and t -3 selects
  // table 0.
  cTable = std::clamp(Table, 0, TDisplacementNames::TableCount - 1);
  Reader.SkipBlanks();
  // Only the exact text "clear" after the blanks empties the table, for both registers.
  if (Reader.Rest() == "clear") Displacements.ClearTable(cTable);
}

void TVelka::NameDisplacement(TIndexRegister Register, TDefinitionReader& Reader) {
  int32_t Offset = 0;
  // An offset outside -128 to 127 stops the pass without a message.
  if (!Reader.Decimal(Offset) || Offset < TDisplacementNames::MinOffset || Offset > TDisplacementNames::MaxOffset) {
    bError = true;
    return;
  }
  Reader.SkipBlanks();
  // The rest of the line is the name, so an empty rest clears the offset's name.
  Displacements.Set(Register, cTable, Offset, std::string(Reader.Rest()));
}

}  // namespace quor
