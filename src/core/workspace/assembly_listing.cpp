/*
 * Builds the assembly listing as text rows from the memory image's record of which source slot and
 * line planted each cell. PlantedRuns first groups the image's cells into runs for each (slot,
 * line). TListingWriter then walks the main source line by line, descending into each include site
 * right after the line that holds it. It turns each line's runs into instruction or data items
 * through the decoder and the cycle table. Every row goes through one formatter that pads the
 * columns and trims trailing spaces.
 */
#include "workspace/assembly_listing.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "assembler/symbol_listing.h"
#include "common/text.h"
#include "disassembler/instruction_decoder.h"
#include "workspace/instruction_cycles.h"
#include "workspace/workspace.h"

namespace quor {

namespace {

// Five bytes fill the 14-character bytes column exactly: "12 34 56 78 9A" is 14 characters long.
constexpr uint32_t BytesPerRow = 5;
constexpr std::string_view ExpansionIndent = "            ";

using TLineKey = std::pair<int32_t, int32_t>;  // source slot, line

// Cells Start .. End-1, planted by one line.
struct TCellRun {
  uint32_t Start = 0;
  uint32_t End = 0;
};

// Each line's runs of planted cells, in address order.
std::map<TLineKey, std::vector<TCellRun>> PlantedRuns(const TMemoryImage& Memory) {
  std::map<TLineKey, std::vector<TCellRun>> Runs;
  std::vector<TCellRun>* Current = nullptr;
  TLineKey CurrentKey{-1, 0};
  for (uint32_t Cell = 0; Cell < TMemoryImage::CellCount; ++Cell) {
    const TLineKey Key{Memory.SourceIndex[Cell], Memory.Line[Cell]};
    // A negative slot marks a cell that no line planted, and it ends any open run.
    if (Key.first < 0) {
      Current = nullptr;
      continue;
    }
    if (Current && Key == CurrentKey) {
      Current->back().End = Cell + 1;
      continue;
    }
    Current = &Runs[Key];
    CurrentKey = Key;
    Current->push_back({Cell, Cell + 1});
  }
  return Runs;
}

// An instruction or a stretch of data bytes within a line's cells.
struct TListingItem {
  uint32_t Address = 0;
  uint32_t Length = 0;
  bool bInstruction = false;
  std::string Text;  // the decoded instruction
  TCycleRange Cycles;
};

class TListingWriter {
 public:
  TListingWriter(TWorkspace& Workspace, const TAssemblyResult& Result)
      : Workspace(Workspace),
        Result(Result),
        Memory(Workspace.Memory),
        Runs(PlantedRuns(Workspace.Memory)),
        Cycles(Workspace.CPU()),
        Decoder{ImageByteReader(Workspace.Memory), Workspace.CPU(), 0, true, {}} {
    // The multimap keeps equal keys in insertion order, so several includes on one line are listed
    // in the order the result holds them.
    for (const TIncludeSite& Site : Result.Inputs.Includes) {
      Includes.insert({{Site.cSource, Site.Line}, Site.cIncluded});
    }
  }

  std::vector<std::string> Write() {
    // Slot 0, the main source, counts as listed from the start, so an include of it prints a
    // "listed above" row instead of listing it again inside itself.
    Listed.insert(0);
    ListSource(0, 0);
    Rows.emplace_back();
    Rows.emplace_back("Symbols:");
    for (std::string& Line : ListSymbols(Result.SymbolTable(), Result.Segments, SymbolViewOptions)) {
      Rows.push_back(std::move(Line));
    }
    return std::move(Rows);
  }

 private:
  void ListSource(int cSlot, int Depth) {
    const TSourceLines* Lines = Workspace.Sources.SourceLines(cSlot);
    // A slot without lines lists nothing, not even the bytes it planted.
    if (!Lines) return;
    for (size_t i = 0; i < Lines->size(); ++i) {
      const TLineKey Key{cSlot, static_cast<int32_t>(i + 1)};
      ListLine(Key, (*Lines)[i], Depth);
      const auto [First, Last] = Includes.equal_range(Key);
      for (auto Site = First; Site != Last; ++Site) ListInclude(Site->second, Depth + 1);
    }
  }

  // A source included twice has one set of line records in the image: it is listed, with
  // the bytes of every inclusion, where it was first included.
  void ListInclude(int cSlot, int Depth) {
    const std::string Name = "\"" + std::string(Workspace.Sources.ShortName(cSlot)) + "\"";
    // The insert fails on the second and later inclusions of a slot.
    if (!Listed.insert(cSlot).second) {
      AddRow({}, DepthMark(Depth), 0, ";---- " + Name + " is listed above");
      return;
    }
    AddRow({}, DepthMark(Depth), 0, ";---- begin " + Name);
    ListSource(cSlot, Depth);
    AddRow({}, DepthMark(Depth), 0, ";---- end " + Name);
  }

  void ListLine(const TLineKey& Key, const std::string& Text, int Depth) {
    const auto Found = Runs.find(Key);
    const std::vector<TListingItem> Items = Found == Runs.end() ? std::vector<TListingItem>() : LineItems(Found->second);
    const char Mark = DepthMark(Depth);
    if (Items.empty()) {
      AddRow({}, Mark, Key.second, Text);
      return;
    }
    bool bSeveralInstructions = false;
    // The "+" form is used only when a line yields more than one item and at least one of them is
    // an instruction. A lone instruction, or data alone, stays on the line's own row.
    for (const TListingItem& Item : Items) bSeveralInstructions |= Item.bInstruction && Items.size() > 1;
    if (bSeveralInstructions) {
      AddRow(AddressText(Items.front().Address), Mark, Key.second, Text);
      for (const TListingItem& Item : Items) AddItemRows(Item, '+', 0, std::string(ExpansionIndent) + Item.Text);
      return;
    }
    AddItemRows(Items.front(), Mark, Key.second, Text);
    // The items after the first get rows with the same mark but no line number or text.
    for (size_t i = 1; i < Items.size(); ++i) AddItemRows(Items[i], Mark, 0, {});
  }

  // A line's cells as instructions (code cells that decode within the line's cells) and
  // data stretches of at most a row each.
  std::vector<TListingItem> LineItems(const std::vector<TCellRun>& LineRuns) {
    std::vector<TListingItem> Items;
    for (const TCellRun& Run : LineRuns) {
      for (uint32_t Cell = Run.Start; Cell < Run.End;) {
        TListingItem Item;
        Item.Address = Cell;
        Item.Length = 1;
        if (Memory.Flags[Cell] & mfCode) {
          TDecodedInstruction Decoded = DecodeInstruction(Cell, Decoder);
          // An instruction counts only if it decodes and ends within this run; otherwise its first
          // byte starts a data item.
          if (Decoded.bDecoded && Decoded.Next <= Run.End) {
            Item.Length = Decoded.Next - Cell;
            Item.bInstruction = true;
            Item.Text = std::move(Decoded.Text);
            Item.Cycles = Cycles.Cycles(Memory, Cell, Item.Length);
          }
        }
        if (!Item.bInstruction) {
          // A data stretch stops at five bytes, at the run's end, or before the next code cell, so
          // that cell can be tried as an instruction. For example, a run of 7 data cells at $2000
          // gives items at $2000 (length 5) and $2005 (length 2).
          while (Item.Length < BytesPerRow && Cell + Item.Length < Run.End &&
                 !(Memory.Flags[Cell + Item.Length] & mfCode)) {
            ++Item.Length;
          }
        }
        Cell += Item.Length;
        Items.push_back(std::move(Item));
      }
    }
    return Items;
  }

  // The item's bytes, five to a row, each row with the mark; the first carries the cycles and the text.
  void AddItemRows(const TListingItem& Item, char Mark, int32_t Line, const std::string& Text) {
    // A 7-byte item at $1000 gives a row "1000" with five bytes and a row "1005" with two. Only
    // the first row carries the cycles, line number and text.
    for (uint32_t Offset = 0; Offset < Item.Length; Offset += BytesPerRow) {
      std::string Bytes;
      for (uint32_t i = Offset; i < Item.Length && i < Offset + BytesPerRow; ++i) {
        if (!Bytes.empty()) Bytes += ' ';
        Bytes += HexText(Memory.Value[Item.Address + i], 2);
      }
      const bool bFirst = Offset == 0;
      AddRow(AddressText(Item.Address + Offset), Bytes, bFirst && Item.bInstruction ? CycleText(Item.Cycles) : "",
             Mark, bFirst ? Line : 0, bFirst ? Text : std::string());
    }
  }

  void AddRow(const std::string& Address, char Mark, int32_t Line, const std::string& Text) {
    AddRow(Address, {}, {}, Mark, Line, Text);
  }

  void AddRow(const std::string& Address, const std::string& Bytes, const std::string& CycleCount, char Mark,
              int32_t Line, const std::string& Text) {
    const std::string LineText = Line > 0 ? std::to_string(Line) : std::string();
    // The buffer is the variable parts plus 48 for the fixed columns. snprintf writes no more than
    // Row.size() characters and truncates instead.
    std::vector<char> Row(Address.size() + Bytes.size() + Text.size() + 48);
    std::snprintf(Row.data(), Row.size(), "%-5s %-14s %5s %c%5s  %s", Address.c_str(), Bytes.c_str(),
                  CycleCount.c_str(), Mark, LineText.c_str(), Text.c_str());
    std::string Finished(Row.data());
    // If the row is all spaces, find_last_not_of returns npos, and npos + 1 wraps to 0, so the row
    // becomes empty.
    Finished.erase(Finished.find_last_not_of(' ') + 1);
    Rows.push_back(std::move(Finished));
  }

  static std::string AddressText(uint32_t Address) { return HexText(Address, 4); }

  // {5, 6} gives "5/6"; {4, 4} gives "4".
  static std::string CycleText(const TCycleRange& Range) {
    std::string Text = std::to_string(Range.Fewest);
    if (Range.Most != Range.Fewest) Text += "/" + std::to_string(Range.Most);
    return Text;
  }

  // Depth 0 is blank, depths 1 to 9 show their digit, and depth 10 or more shows '*'.
  static char DepthMark(int Depth) {
    if (Depth == 0) return ' ';
    return Depth < 10 ? static_cast<char>('0' + Depth) : '*';
  }

  TWorkspace& Workspace;
  const TAssemblyResult& Result;
  const TMemoryImage& Memory;
  std::map<TLineKey, std::vector<TCellRun>> Runs;
  std::multimap<TLineKey, int32_t> Includes;  // include sites and the slot each read
  std::set<int> Listed;
  TInstructionCycles Cycles;
  TDecoderSetup Decoder;
  std::vector<std::string> Rows;
};

}  // namespace

std::vector<std::string> AssemblyListing(TWorkspace& Workspace, const TAssemblyResult& Result) {
  return TListingWriter(Workspace, Result).Write();
}

}  // namespace quor
