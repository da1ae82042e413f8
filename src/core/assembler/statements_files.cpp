// Output statements (registered on the output pass, written after the assembly), imports
// (acting at once) and INCLUDE.
#include <algorithm>
#include <fstream>

#include "assembler/assembler.h"
#include "assembler/hex_formats.h"

namespace quor {

std::filesystem::path TAssembler::FilePath(std::string_view Name) const { return Sources.ResolvePath(Name); }

// A definition slot for the file; a definition without a name (a link block, a listing
// only for the Symbols view) always takes a slot of its own.
TFILE_Def* TAssembler::RegisterFile(const std::string& Name) {
  TFILE_Def* Definition = Files->Register(Name);
  if (!Definition) AddError(msgOutOfResources);
  return Definition;
}

// OUTPUT_BIN, OUTPUT_INTEL, OUTPUT_SREC, OUTPUT_DB: file, start, length. OUTPUT_HEX also
// takes the address digits and the bytes per line.
void TAssembler::OutputFileStatement(TToken Keyword) {
  const std::string Name = Get_StrExpr();
  if (!ExpectChar(",")) return;
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  uint32_t Digits = 4, PerLine = 16;
  if (Keyword == tOUTPUT_HEX) {
    Lexer.LookItem();
    if (Lexer.IsChar(",")) {
      Lexer.GetItem();
      Digits = static_cast<uint32_t>(Get_IntExpr());
      Lexer.LookItem();
      if (Lexer.IsChar(",")) {
        Lexer.GetItem();
        PerLine = static_cast<uint32_t>(Get_IntExpr());
      }
    }
  }
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  TFILE_Def* Definition = RegisterFile(FilePath(Name).string());
  if (!Definition) return;
  *Definition = TFILE_Def{};
  switch (Keyword) {
    case tOUTPUT_BIN: Definition->Sort = ftBinary; break;
    case tOUTPUT_INTEL: Definition->Sort = ftIntelHex; break;
    case tOUTPUT_SREC: Definition->Sort = ftSrecHex; break;
    case tOUTPUT_DB: Definition->Sort = ftHexDB; break;
    default: Definition->Sort = ftRawHex; break;
  }
  Definition->FileName = FilePath(Name).string();
  Definition->Start = static_cast<uint32_t>(Start);
  Definition->Length = static_cast<uint32_t>(Length);
  Definition->Params[0] = Digits;
  Definition->Params[1] = PerLine;
}

// OUTPUT_UNIT and OUTPUT_C: file, unit or guard name, array name, comment, start, length.
void TAssembler::SourceArrayStatement(TToken Keyword) {
  std::string Texts[4];
  for (int i = 0; i < 4; ++i) {
    Texts[i] = Get_StrExpr();
    if (!ExpectChar(",")) return;
  }
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  const std::string Path = FilePath(Texts[0]).string();
  TFILE_Def* Definition = RegisterFile(Path);
  if (!Definition) return;
  *Definition = TFILE_Def{};
  Definition->Sort = Keyword == tOUTPUT_UNIT ? ftDelphiUnit : ftKrelixArray;
  Definition->FileName = Path;
  Definition->UnitName = Texts[1];
  Definition->UnitVarName = Texts[2];
  Definition->Comment = Texts[3];
  Definition->Start = static_cast<uint32_t>(Start);
  Definition->Length = static_cast<uint32_t>(Length);
}

// OUTPUT_TEXT file, item, ...: strings as they are, integers as the character with that
// code; a later statement for the same file goes on after a line break.
void TAssembler::TextFileStatement() {
  const std::string Name = Get_StrExpr();
  std::string Text;
  for (;;) {
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
    TExpRes Item;
    Get_Expr(Item);
    if (Item.Sort == erString) {
      Text += Item.Str;
    } else if (Item.Sort == erInteger) {
      Text += static_cast<char>(Item.Int);
    } else {
      AddError(msgSyntaxError);
      return;
    }
  }
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  const std::string Path = FilePath(Name).string();
  TFILE_Def* Definition = RegisterFile(Path);
  if (!Definition) return;
  if (Definition->Sort == ftTextFile) {
    Definition->Comment += "\r\n" + Text;
    return;
  }
  *Definition = TFILE_Def{};
  Definition->Sort = ftTextFile;
  Definition->FileName = Path;
  Definition->Comment = std::move(Text);
}

// EXPORT_SYM file, options: the symbol listing; an empty name only fills the Symbols view.
void TAssembler::SymbolExportStatement() {
  const std::string Name = Get_StrExpr();
  if (!ExpectChar(",")) return;
  const int32_t Options = Get_IntExpr();
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  const std::string Path = Name.empty() ? std::string() : FilePath(Name).string();
  TFILE_Def* Definition = RegisterFile(Path);
  if (!Definition) return;
  *Definition = TFILE_Def{};
  Definition->Sort = ftSYM;
  Definition->FileName = Path;
  Definition->Options = static_cast<uint32_t>(Options);
}

// OUTPUT_TANDOR start, length: a block for the target link.
void TAssembler::LinkBlockStatement() {
  const int32_t Start = Get_IntExpr();
  if (!ExpectChar(",")) return;
  const int32_t Length = Get_IntExpr();
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  TFILE_Def* Definition = RegisterFile({});
  if (!Definition) return;
  *Definition = TFILE_Def{};
  Definition->Sort = ftTandor;
  Definition->Start = static_cast<uint32_t>(Start);
  Definition->Length = static_cast<uint32_t>(Length);
}

// QUORINVOKE command [, directory]: run after the files are written.
void TAssembler::InvokeStatement() {
  const std::string Command = Get_StrExpr();
  std::string Directory;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    Directory = Get_StrExpr();
  }
  if (!bOutputPass || LastErrorLine == StatStartLine) return;
  TFILE_Def* Definition = RegisterFile(Command);
  if (!Definition) return;
  *Definition = TFILE_Def{};
  Definition->Sort = ftInvoke;
  Definition->FileName = Command;
  Definition->Directory = FilePath(Directory).string();
}

// INCLUDE file [, reload]: the source is read here, then the including one goes on.
void TAssembler::IncludeStatement() {
  const std::string Name = Get_StrExpr();
  int32_t Reload = 0;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    Reload = Get_IntExpr();
  }
  if (LastErrorLine == StatStartLine) return;
  if (Lexer.IncludeDepth + 1 >= static_cast<int32_t>(Lexer.IncludeStack.size())) {
    AddError(msgOutOfResources);  // more than 255 nested includes
    return;
  }
  const std::filesystem::path Path = FilePath(Name);
  std::error_code Status;
  if (!std::filesystem::is_regular_file(Path, Status)) {
    AddError(msgFileNotFound);
    return;
  }
  const int Slot = Sources.AddSource(Path.string(), Reload != 0);
  if (Slot < 0) {
    AddError(msgInternalError);
    return;
  }
  if (Reload != 0) {  // its lines may differ now
    Lexer.ForgetSourceItems(Slot);
    Statements.ForgetSource(Slot);
  }
  // A source being read already, here or further up, cannot be included again.
  bool bCircular = Slot == Lexer.Lex.cSourceListPos;
  for (int32_t Depth = 1; Depth <= Lexer.IncludeDepth; ++Depth) {
    bCircular |= Lexer.IncludeStack[Depth].ReturnLexPos.cSourceListPos == Slot;
  }
  if (bCircular) {
    AddError(msgSyntaxError);
    return;
  }
  if (bOutputPass) Inputs.Includes.push_back({Lexer.Lex.cSourceListPos, StatStartLine, Slot});
  Lexer.SaveLexPos(Lexer.IncludeStack[++Lexer.IncludeDepth].ReturnLexPos);
  Lexer.StartSource(Slot, Sources.SourceLines(Slot));
}

// The operands after an import's file name: address, length, offset (each optional, the
// address required for a comparison image).
bool TAssembler::ReadImportOperands(std::filesystem::path& Path, bool bAddressRequired, int32_t Operands[3],
                                    bool Given[3]) {
  const std::string Name = Get_StrExpr();
  std::fill(Given, Given + 3, false);
  for (int i = 0; i < 3; ++i) {
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
    Operands[i] = Get_IntExpr();
    Given[i] = true;
  }
  if (LastErrorLine == StatStartLine) return false;
  if (bAddressRequired && !Given[0]) {
    AddError(msgSyntaxError);
    return false;
  }
  Path = FilePath(Name);
  if (bOutputPass) Inputs.Imports.push_back(Path.string());
  return true;
}

// Imported bytes with an address go straight into the cells; like every byte of the image
// they are stored on the output pass.
void TAssembler::StoreImportedByte(int64_t Address, uint8_t Value) {
  if (!bOutputPass) return;
  const uint32_t Cell = TMemoryImage::CellIndex(Address);
  Memory.Value[Cell] = Value;
  uint8_t& Flags = Memory.Flags[Cell];
  Flags = static_cast<uint8_t>((Flags & ~(mfCode | mfProfile)) | mfWritable | (bProfileState ? mfProfile : 0));
}

// IMPORT_BIN file [, address [, length [, offset]]] and IMPORT_COMPARISON file, address
// [, length [, offset]].
void TAssembler::ImportBinaryStatement(bool bComparison) {
  std::filesystem::path Path;
  int32_t Operands[3] = {0, 0, 0};
  bool Given[3] = {false, false, false};
  if (!ReadImportOperands(Path, bComparison, Operands, Given)) return;
  std::error_code Status;
  if (!std::filesystem::is_regular_file(Path, Status)) {
    AddError(msgFileNotFound);
    return;
  }
  const auto Size = static_cast<int64_t>(std::filesystem::file_size(Path, Status));
  const int64_t Offset = Given[2] ? std::max<int64_t>(Operands[2], 0) : 0;
  int64_t Count = Status ? 0 : Size - Offset;
  if (Given[1]) Count = std::min<int64_t>(Count, Operands[1]);
  if (Count <= 0) {
    AddError(msgSyntaxError);  // nothing to import
    return;
  }
  // Only as many bytes as the image has cells are read; any further bytes only move PC.
  const int64_t Read = std::min<int64_t>(Count, TMemoryImage::CellCount);
  std::string Bytes(static_cast<size_t>(Read), '\0');
  std::ifstream File(Path, std::ios::binary);
  File.seekg(Offset);
  File.read(Bytes.data(), Read);
  if (bComparison) {
    for (int64_t i = 0; i < Read; ++i) {
      const int64_t Cell = int64_t{Operands[0]} + i;
      if (Cell >= 0 && Cell < static_cast<int64_t>(Comparison->size())) {
        (*Comparison)[Cell] = static_cast<uint8_t>(Bytes[i]);
      }
    }
    bComparisonOn = true;
    return;
  }
  if (Given[0]) {
    for (int64_t i = 0; i < Read; ++i) StoreImportedByte(int64_t{Operands[0]} + i, static_cast<uint8_t>(Bytes[i]));
    return;
  }
  for (char Byte : Bytes) PlantData(static_cast<uint8_t>(Byte));
  CurrentSegment().PC += static_cast<int32_t>(Count - Read);
}

// IMPORT_HEX file [, address [, length [, offset]]]: the first data record's address is the
// file's origin; its bytes land at the address operand (PC by default) plus the offset.
void TAssembler::ImportHexStatement() {
  std::filesystem::path Path;
  int32_t Operands[3] = {CurrentSegment().PC, 0, 0};
  bool Given[3] = {false, false, false};
  if (!ReadImportOperands(Path, false, Operands, Given)) return;
  std::ifstream File(Path, std::ios::binary);
  std::error_code Status;
  if (!File || !std::filesystem::is_regular_file(Path, Status)) {
    AddError(msgSyntaxError);
    return;
  }
  const std::string Text((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  const int64_t Base = int64_t{Given[0] ? Operands[0] : CurrentSegment().PC} + (Given[2] ? Operands[2] : 0);
  const int64_t Limit = Given[1] ? Operands[1] : INT64_MAX;
  int64_t Imported = 0;
  bool bOriginKnown = false;
  uint32_t Origin = 0;
  ReadHexText(Text, [&](uint32_t Address, uint8_t Value) {
    if (Imported >= Limit) return;
    if (!bOriginKnown) {
      Origin = Address;
      bOriginKnown = true;
    }
    StoreImportedByte(int64_t{Address} - Origin + Base, Value);
    ++Imported;
  });
}

}  // namespace quor
