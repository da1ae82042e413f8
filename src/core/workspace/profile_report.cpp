#include "workspace/profile_report.h"

#include "common/file_io.h"
#include "disassembler/line_decoder.h"
#include "image/memory_image.h"

namespace quor {

namespace {

// Pads Text with blanks on the right up to Width characters (longer text is kept whole).
void PadTo(std::string& Text, size_t Width) {
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
}

}  // namespace

std::vector<std::string> BuildProfileReport(const TMemoryImage& Memory, TCPU_Type CPU, uint8_t DP) {
  std::vector<std::string> Lines;
  for (uint32_t Address = 0; Address <= 0xFFFF; ++Address) {
    const uint64_t Cycles = Memory.ProfileCycles[Address];
    if (Cycles == 0) continue;
    std::string Line = std::to_string(Address);
    PadTo(Line, 8);
    Line += ',';
    Line += std::to_string(Lines.size() + 1);
    PadTo(Line, 16);
    Line += ',';
    Line += std::to_string(Cycles);
    PadTo(Line, 25);
    Line += ",\"";
    // No source provider: the report shows what the bytes decode to, not the source text.
    Line += DisassembleLine(Memory, static_cast<uint16_t>(Address), CPU, DP, nullptr);
    Line += '"';
    Lines.push_back(std::move(Line));
  }
  return Lines;
}

bool ExportProfileData(const std::vector<std::string>& Lines, const std::filesystem::path& Path,
                       std::string& Error) {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line;
    Text += "\r\n";
  }
  return WriteFileAtomically(Path, Text, Error);
}

}  // namespace quor
