/*
 * Turns command-line choices into an output file definition. A --format name, or else the file's
 * extension, picks the file kind. A hexadecimal START-END text, or else the span of planted cells,
 * gives the address range. OutputFileDefinition then fills the definition from that kind and
 * range, with names derived from the file's stem. One format table serves both for listing the
 * accepted names and for looking a name up.
 */
#include "output_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "command_line.h"

namespace quor::cli {

namespace {

std::string LowerCase(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char c) { return std::tolower(c); });
  return Text;
}

// The file's stem with every character that cannot stand in a Pascal or C name as "_".
std::string IdentifierFromName(const std::string& FileName) {
  // stem() drops the directory and the last extension, so "out/my-prog.h" gives "my-prog" and then
  // "my_prog"; an empty name or one starting with a digit gets a leading "_", so "6809.bin" gives
  // "_6809".
  std::string Name = std::filesystem::path(FileName).stem().string();
  for (char& c : Name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  if (Name.empty() || std::isdigit(static_cast<unsigned char>(Name.front()))) Name.insert(0, "_");
  return Name;
}

// The names are listed in this order; "hex" here means raw hex, while the .hex extension below
// means Intel hex.
constexpr std::pair<std::string_view, TFileKind> Formats[] = {
    {"bin", ftBinary}, {"ihex", ftIntelHex}, {"srec", ftSrecHex}, {"db", ftHexDB},
    {"hex", ftRawHex}, {"c", ftKrelixArray}, {"unit", ftDelphiUnit}};

}  // namespace

std::vector<std::string> OutputFormatNames() {
  std::vector<std::string> Names;
  for (const auto& Format : Formats) Names.emplace_back(Format.first);
  return Names;
}

std::optional<TFileKind> OutputFileKind(std::string_view Format, const std::string& FileName) {
  static constexpr std::pair<std::string_view, TFileKind> Extensions[] = {
      {".bin", ftBinary},  {".hex", ftIntelHex}, {".ihx", ftIntelHex}, {".s19", ftSrecHex},
      {".s28", ftSrecHex}, {".s37", ftSrecHex},  {".srec", ftSrecHex}, {".h", ftKrelixArray},
      {".pas", ftDelphiUnit}};
  // Lowercasing lets ".HEX" match ".hex", but a --format name is compared as given. With a format
  // given the extension is ignored, so an unknown format gives nothing even when the extension
  // would match.
  const std::string Extension = LowerCase(std::filesystem::path(FileName).extension().string());
  const auto Table = Format.empty() ? std::span<const std::pair<std::string_view, TFileKind>>(Extensions)
                                    : std::span<const std::pair<std::string_view, TFileKind>>(Formats);
  for (const auto& [Name, Kind] : Table) {
    if (Name == (Format.empty() ? std::string_view(Extension) : Format)) return Kind;
  }
  return std::nullopt;
}

std::optional<TAddressRange> ParseAddressRange(std::string_view Text) {
  const size_t Dash = Text.find('-');
  TAddressRange Range;
  // A missing dash, a bad or too large number, or an end below the start (as in "2000-1000") gives
  // nothing.
  if (Dash == std::string_view::npos || !ParseHexNumber(Text.substr(0, Dash), 0xFFFF, Range.Start) ||
      !ParseHexNumber(Text.substr(Dash + 1), 0xFFFF, Range.End) || Range.End < Range.Start) {
    return std::nullopt;
  }
  return Range;
}

std::optional<TAddressRange> PlantedRange(const TMemoryImage& Memory) {
  const auto& Sources = Memory.SourceIndex;
  const auto Planted = [](int32_t Source) { return Source >= 0; };
  const auto First = std::find_if(Sources.begin(), Sources.end(), Planted);
  if (First == Sources.end()) return std::nullopt;
  // rend() minus a reverse iterator is one more than the element's index, hence the "- 1": with
  // cells 10 and 20 planted, the range is 10..20.
  const auto Last = std::find_if(Sources.rbegin(), Sources.rend(), Planted);
  return TAddressRange{static_cast<uint32_t>(First - Sources.begin()),
                       static_cast<uint32_t>(Sources.rend() - Last - 1)};
}

TFILE_Def OutputFileDefinition(TFileKind Kind, const std::string& FileName, const TAddressRange& Range) {
  TFILE_Def Definition;
  Definition.Sort = Kind;
  Definition.FileName = FileName;
  Definition.Start = Range.Start;
  // Both ends are included, so 1000-10FF gives a length of $100.
  Definition.Length = Range.End - Range.Start + 1;
  Definition.Params[0] = 4;  // OUTPUT_HEX's defaults: address digits, bytes per line
  Definition.Params[1] = 16;
  const std::string Identifier = IdentifierFromName(FileName);
  // For the C array kind the stem is uppercased into UnitName, so "boot.h" gives "BOOT"; the array
  // name keeps the stem's case plus "_data".
  if (Kind == ftKrelixArray) {
    std::transform(Identifier.begin(), Identifier.end(), std::back_inserter(Definition.UnitName),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  } else {
    Definition.UnitName = Identifier;
  }
  Definition.UnitVarName = Identifier + "_data";
  return Definition;
}

}  // namespace quor::cli
