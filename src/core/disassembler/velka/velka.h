#pragma once
// Velka, the script-driven disassembler: turns bytes of the memory image into assembler
// source that Quor assembles again. Each line of the definition is one command whose first
// character selects it: load a binary file, set the origin, name addresses and values, and
// write the bytes as instructions (through the shared instruction decoder) or as data of
// several kinds. A run reads the definition twice: pass 1 collects the names and the
// addresses that need labels, pass 2 writes the output, and the closing equates define
// every label that no output line carries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "disassembler/velka/displacement_names.h"
#include "disassembler/velka/future_comments.h"
#include "disassembler/velka/velka_host.h"
#include "disassembler/velka/velka_symbols.h"
#include "isa/cpu_type.h"

namespace quor {

class TMemoryImage;
class TDefinitionReader;

enum class TVelkaOutcome : uint8_t {
  voCompleted,  // the definition ran to its end; the closing equates are written
  voStopped,    // an error stopped the run; the output ends with what stopped it
  voAborted,    // the program around it asked the run to stop
};

class TVelka {
 public:
  static constexpr std::string_view NewFileName = "NEWFILE.DEF";
  static constexpr int MaxLoopDepth = 250;
  static constexpr size_t MaxFileBytes = 129001;
  // The most bytes one command may cover: the size of the memory image. Every definition
  // line therefore ends after bounded work; a longer length is not a valid length.
  static constexpr int32_t MaxBlockLength = 0x11100;

  TVelka(TMemoryImage& Memory, const TCPU_Type& CPU);

  // The Disassemble command: the whole definition, twice, then the closing equates.
  TVelkaOutcome VelkaRun(TVelkaHost& Host);

  // Open and Save on the Velka page: the definition memo from or to a file (8-bit text,
  // written with CR LF), which then is the definition's file. False with the reason.
  bool LoadDefinition(const std::string& Path, std::string& Error);
  bool SaveDefinition(const std::string& Path, std::string& Error);

  std::vector<std::string> Definition;  // the definition memo, one command a line
  std::vector<std::string> Output;      // the output memo
  std::string FileName{NewFileName};    // the definition's file: relative f names start from its folder
  bool bCommentAddr = false;            // CommentAddr: item comments start with the item's address
  bool bPlantOffsets = false;           // PlantOffsets: the displacement names open the output as equates
  char OffCharacter = '.';              // dg characters of 0 and 1 bits, kept from one run to the next
  char OnCharacter = 'X';

 private:
  struct TOpenLoop {
    int32_t Count = 1;  // runs left, this one included
    size_t cLine = 0;   // the line that opened it
  };

  // velka_run.cpp: the passes, loops and the equates around the output
  void StartPass();
  bool RunPass(TVelkaHost& Host);  // false when the host asked to stop
  void OpenLoop(std::string_view Line, size_t cLine);
  void CloseLoop(size_t& cLine);
  void WriteDisplacementEquates();
  void WriteClosingEquates();
  void WriteEquate(std::string_view Name, int64_t Value);

  // velka_commands.cpp: one definition line
  void VelkaCommand(std::string_view Line);
  void Fail(std::string_view Message);
  void DefineLabel(std::string_view Text, int64_t Value, TDissLabelType Sort);
  void LoadFile(std::string_view Name);
  void AddFutureComment(char Command, TDefinitionReader& Reader, bool bIsHeader);
  void NameLabel(char Command, TDefinitionReader& Reader, TDissLabelType Sort);
  void SetGraphics(TDefinitionReader& Reader);
  void SetOrigin(TDefinitionReader& Reader);
  void SetDirectPage(TDefinitionReader& Reader);
  void SetLabelRange(TDefinitionReader& Reader);
  void SelectTable(TDefinitionReader& Reader);
  void NameDisplacement(TIndexRegister Register, TDefinitionReader& Reader);

  // data_commands.cpp: commands that cover a block of bytes
  void BlockCommand(char Command, TDefinitionReader& Reader);
  bool CoverBytes(int64_t Length);  // false when the host's byte limit stops the run
  void EndBlock(int64_t Start, int64_t Length);
  // Pass 1 needs only the references of a block: a block whose bytes make none just moves
  // the current address to End there. True when it did.
  bool SkippedInPass1(int64_t End);
  void ByteLines(int64_t End, bool bLabels);
  void TextLines(int64_t End);
  void WordLines(int64_t End, bool bLabels);
  void GraphicsLines(int64_t End);
  void SpaceLine(int64_t Length, uint8_t Fill, bool bCheckFill);

  // instruction_lines.cpp
  void InstructionLines(int64_t End);
  static void WriteAddressOperand(void* Context, uint16_t Address, std::string& Text);

  // output_lines.cpp: output lines, labels and marks
  void Emit(std::string Line);
  void Message(std::string_view Text) { Emit(std::string(Text)); }
  void WriteLine(std::string Line);  // pass 2 only
  void WriteItem(int64_t Address, int64_t Size, std::string_view Text, std::string_view Comment);
  std::string TakeFutureComments(int64_t End);
  void WriteInnerLabels(int64_t Address, int64_t Size);
  void AppendLabelText(int64_t Address, std::string& Text);
  // What taking the label text of Address does besides the text: the symbol that names it,
  // or nullptr after an address in the label range is marked for its "L" label.
  const TDissSymbol* UseLabel(int64_t Address);
  bool InLabelRange(int64_t Address) const;
  void AppendByteText(uint8_t Value, std::string& Text) const;
  void NoteGeneratedLabel(int64_t Address);
  uint8_t ByteAt(int64_t Address) const;
  bool IsReferenced(int64_t Address) const;
  bool IsPlaced(int64_t Address) const;
  void MarkReferenced(int64_t Address);
  void MarkPlaced(int64_t Address);

  TMemoryImage& Memory;
  const TCPU_Type& CPU;
  TDissSymbols Symbols;
  TFutureComments Comments;
  TDisplacementNames Displacements;
  std::vector<TOpenLoop> Loops;
  // The addresses written as "L" and their address, marked and listed: the closing
  // equates define those that no line carries, whatever label range is in force at the end.
  std::vector<bool> GeneratedLabels;
  std::vector<uint32_t> GeneratedAddresses;
  TVelkaHost* Host = nullptr;   // during a run
  std::string ItemText;         // the data line being built, its buffer kept from line to line
  int64_t ByteLimit = 0;        // the host's, for this run; 0: none
  int64_t CoveredBytes = 0;     // by the block commands of this run, both passes
  bool bOverByteLimit = false;  // stops the run after the current line

  // Run state. Whatever the definition sets starts again with every pass, so that pass 2
  // reads the bytes exactly as pass 1 did.
  int64_t Current = 0;        // the current address: always a signed 32-bit value between commands
  int Pass = 1;
  bool bError = false;        // stops the pass at the next line
  int64_t RangeStart = 0;     // addresses in the label range get "L" labels
  int64_t RangeEnd = 0xFFFF;
  uint16_t DirectPage = 0;    // the p command's page times 256
  int32_t GraphicsWidth = 1;  // bytes per dg line
  int cTable = 0;             // the displacement table that x and y name into
  bool bLastOutputBlank = true;
};

}  // namespace quor
