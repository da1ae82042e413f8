// Writing the registered output files after a successful assembly, then running the
// registered commands.
#include <algorithm>

#include "assembler/assembler.h"
#include "assembler/hex_formats.h"
#include "assembler/symbol_listing.h"
#include "assembler/text_formats.h"
#include "common/file_io.h"

namespace quor {

namespace {

// Every line ends in CR LF, the last one included. No lines give an empty string.
std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line;
    Text += "\r\n";
  }
  return Text;
}

// Splits on CR, on LF and on CR LF, where a CR LF pair counts as one break. A trailing break
// leaves an empty last line: "a\r\nb\n" gives "a", "b" and "". An empty text gives one empty line.
std::vector<std::string> SplitTextLines(const std::string& Text) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  for (;;) {
    const size_t End = Text.find_first_of("\r\n", Start);
    Lines.push_back(Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start));
    if (End == std::string::npos) return Lines;
    Start = End + ((Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ? 2 : 1);
  }
}

bool WriteCreatingFolders(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error) {
  std::error_code Ignored;
  // An error while creating the folders is ignored. If a folder is really missing, the write
  // itself fails and reports it.
  if (Path.has_parent_path()) std::filesystem::create_directories(Path.parent_path(), Ignored);
  return WriteFileAtomically(Path, Bytes, Error);
}

}  // namespace

void TAssembler::WriteTextFile(const std::filesystem::path& Path, const std::vector<std::string>& Lines) {
  std::string Ignored;  // these files are conveniences: a failure to write one is not reported
  WriteCreatingFolders(Path, JoinLines(Lines), Ignored);
}

std::string TAssembler::DataFileText(const TFILE_Def& Definition) const {
  // Every address is mapped through CellIndex, so the writers below only read cells of the image.
  const TByteReader Read = [this](uint32_t Address) { return Memory.Value[TMemoryImage::CellIndex(Address)]; };
  // Nothing past the image is written: a length beyond it would only repeat its last cell.
  const uint32_t Start = Definition.Start;
  // With Start at CellCount - 16 and Length 100, Length becomes 16. A Start at or past CellCount
  // gives 0 bytes.
  const uint32_t Length =
      Start >= TMemoryImage::CellCount ? 0 : std::min(Definition.Length, TMemoryImage::CellCount - Start);
  switch (Definition.Sort) {
    // Raw bytes with no line structure. Every other format goes through JoinLines and so uses CR
    // LF line endings.
    case ftBinary: {
      std::string Bytes;
      for (uint32_t i = 0; i < Length; ++i) Bytes += static_cast<char>(Read(Start + i));
      return Bytes;
    }
    case ftIntelHex: return JoinLines(IntelHexLines(Start, Length, Read));
    case ftSrecHex: return JoinLines(SRecordLines(Start, Length, Read));
    case ftHexDB: return JoinLines(AssemblerDataLines(Start, Length, Read));
    case ftRawHex: return JoinLines(HexDumpLines(Start, Length, Definition.Params[0], Definition.Params[1], Read));
    case ftDelphiUnit:
    case ftKrelixArray: {
      const TSourceArrayNames Names{Definition.FileName, Definition.UnitName, Definition.UnitVarName,
                                    Definition.Comment, std::string(ProjectHomePage)};
      return JoinLines(Definition.Sort == ftDelphiUnit
                           ? PascalUnitLines(Names, static_cast<int32_t>(Start), static_cast<int32_t>(Length), Read)
                           : CHeaderLines(Names, static_cast<int32_t>(Start), static_cast<int32_t>(Length), Read));
    }
    // Sorts with no data writer give empty contents.
    default: return {};
  }
}

// False, with a report line, when a binary or hex file could not be written; unit and C
// files are conveniences whose failures are not reported.
bool TAssembler::WriteDataFile(const TFILE_Def& Definition) {
  std::string Error;
  // The text is built in full before the write begins.
  if (WriteCreatingFolders(Definition.FileName, DataFileText(Definition), Error)) return true;
  if (Definition.Sort == ftDelphiUnit || Definition.Sort == ftKrelixArray) return true;
  Hosts.Report.OutputLine("Error writing file \"" + Definition.FileName + "\": " + Error);
  return false;
}

bool TAssembler::WriteOutputFiles(const TAssemblyResult& Result) {
  // A failed assembly has no file list, so there is nothing to write and nothing to run.
  if (!Result.Files) return true;  // nothing was assembled
  TEnvironmentHost& Environment = Hosts.Environment;
  // The link blocks are cleared first, so only the ftTandor definitions of this assembly remain
  // afterwards.
  Environment.ClearLinkBlocks();
  bool bWritten = true;
  // Definitions are handled in source order. The first data file that fails to write stops the
  // loop, so the files after it are not written.
  for (const TFILE_Def& Definition : Result.Files->Definitions()) {
    switch (Definition.Sort) {
      case ftTandor: Environment.AddLinkBlock(Definition.Start, Definition.Length); break;
      case ftSYM: {
        const auto Lines = ListSymbols(Result.SymbolTable(), Result.Segments, Definition.Options);
        Environment.ShowSymbolListing(Lines);
        // The listing is shown even when no file name was given; it is written only when there is
        // one.
        if (!Definition.FileName.empty()) WriteTextFile(Definition.FileName, Lines);
        break;
      }
      case ftTextFile: WriteTextFile(Definition.FileName, SplitTextLines(Definition.Comment)); break;
      case ftNull:
      case ftInvoke: break;
      default: bWritten = WriteDataFile(Definition); break;
    }
    if (!bWritten) break;
  }
  // The registered commands run only when every file was written, and only after all of them, so a
  // command can use any output file.
  if (bWritten) {
    for (const TFILE_Def& Definition : Result.Files->Definitions()) {
      if (Definition.Sort == ftInvoke) Environment.RunCommand(Definition.FileName, Definition.Directory);
    }
  }
  // Called whether or not the writing succeeded.
  Environment.LinkConsoleLine();
  return bWritten;
}

}  // namespace quor
