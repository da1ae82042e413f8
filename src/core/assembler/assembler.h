#pragma once
// The assembler engine: runs the passes of an assembly over the project's sources and every
// statement in them, and returns what the assembly left as one result value. One object holds
// all of an assembly's state, private to it; its member functions are grouped below by the
// file that defines them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assembler/assembler_settings.h"
#include "assembler/assembly_host.h"
#include "assembler/assembly_result.h"
#include "assembler/assembly_time.h"
#include "assembler/expression_result.h"
#include "assembler/file_definitions.h"
#include "assembler/keyword_table.h"
#include "assembler/lexer.h"
#include "assembler/messages.h"
#include "assembler/operand.h"
#include "assembler/operators.h"
#include "assembler/processor_selection.h"
#include "assembler/segments.h"
#include "assembler/shared_part.h"
#include "assembler/statement_cache.h"
#include "assembler/structured_state.h"
#include "assembler/symbols.h"
#include "common/mt19937.h"
#include "image/memory_image.h"
#include "image/source_provider.h"
#include "isa/cpu_type.h"
#include "isa/instruction_set.h"
#include "isa/registers.h"

namespace quor {

// The address the "see" remark of generated unit and C headers names.
inline constexpr std::string_view ProjectHomePage = "https://quor-ish.dev";

// How the items of a data list are planted.
enum class TDataMode : uint8_t { Byte, Word, Long, Float, Space, WordLE, LongLE };

// The option variables a source can read and assign.
enum TOptionVariable : uint8_t {
  ovStrict,
  ovCheckORG,
  ovAllowFloatingLabels,
  ovWarnLeadingZero,
  ovWarnFlow,
  ovStringIndexFromZero,
  ovLogicOperatorsHighPri,
  ovSupportStringEscapes,
  ovWarnStatementAfterOperand,
  OptionVariableCount
};

// One open procedure level: the prefix to restore and the anonymous-procedure counter.
struct TAnonProcEntry {
  std::string PreviousPrefix;
  int32_t IndexNumber = 0;
};
inline constexpr int MaxProcedureDepth = 256;

class TAssembler final : private TLexerHost {
 public:
  TAssembler(TProcessorSelection& Processor, TMemoryImage& Memory, TSourceProvider& Sources,
             const TAssemblyHosts& Hosts);

  // driver.cpp
  // One whole assembly: passes until every label has settled, then the output pass. Run is
  // the run of a multipass assembly, from 0 (the source reads it; the first run also forgets
  // how many runs an earlier assembly asked for).
  TAssemblyResult Assemble(int32_t Run = 0);
  // The run of a multipass assembly under way (or the last one), from 0.
  int32_t MultipassRun() const { return MultipassCnt; }

  // output_files.cpp
  // Writes every file the result's source registered and runs the registered commands (after
  // a successful assembly); false when a binary or hex file could not be written.
  bool WriteOutputFiles(const TAssemblyResult& Result);
  // The contents of a binary, hex or text file of memory (ftBinary, ftIntelHex, ftSrecHex,
  // ftHexDB, ftRawHex, ftDelphiUnit, ftKrelixArray) as its writer makes them; empty for
  // any other kind.
  std::string DataFileText(const TFILE_Def& Definition) const;

  // What an assembly starts from: the settings, read when it starts, and where its time and
  // random seed come from (the owner's, which outlive the assembler).
  TAssemblerSettings& Settings() { return AssemblerSettings; }
  const TAssemblerSettings& Settings() const { return AssemblerSettings; }
  void SetClock(const TWallClock& Source) { Clock = &Source; }
  void SetSeedSource(TSeedSource& Source) { Seeds = &Source; }

 private:
  // driver.cpp
  void AssemblePass();
  void ReportUndefined();
  void ReportRedefined();
  bool SymbolIsTrue(std::string_view Name);
  void PresetRegister(int Index, std::string_view Register);
  void DefinePredefinedSymbols();
  TAssemblyResult RunResult();  // what the run that has just ended leaves

  // evaluator.cpp: expressions from the lexer's item stream
  void Get_Expr(TExpRes& Result);
  int32_t Get_IntExpr();
  int32_t Get_IntExpr_Byte() { return Get_IntExprInRange(-128, 255); }
  int32_t Get_IntExpr_UByte() { return Get_IntExprInRange(0, 255); }
  int32_t Get_IntExpr_Word() { return Get_IntExprInRange(-32768, 65535); }
  int32_t Get_IntExpr_Bit() { return Get_IntExprInRange(0, 7); }
  std::string Get_StrExpr();
  long double Get_FltExpr();

  // messages.cpp
  void AddError(int Code);
  bool AddErrorKeepingLine(int Code);
  void AddErrorText(int Code, std::string_view Extra, bool bSkipLine);
  void AddFatalError(int Code);
  void AddWarning(int32_t Line, std::string_view Text);
  void AddNote(int32_t Line, std::string_view Text);
  void OutputLine(std::string_view Text);
  void DetailLine(std::string_view Text);
  void MarkLine(int cSourceListPos, int32_t Line, std::string_view Text, char Kind);
  std::string PositionPrefix(int cSourceListPos, int32_t Line) const;

  // placement.cpp: every byte goes through PlantByte.
  void PlantByte(uint8_t Value, bool bCode, bool bFlowOn, bool bWritable);
  // Bytes planted one after the other, each as PlantByte plants it. A pass that plants nothing
  // only moves the location counter, once for all of them, when they all fall in the segment
  // (inline: every instruction of every pass comes this way).
  void PlantBytes(const uint8_t* Values, int Count, bool bCode, bool bFlowOn, bool bWritable) {
    TSegmentEntry& Segment = CurrentSegment();
    const int64_t First = int64_t{Segment.PC} + Segment.Disp;
    if (!bOutputPass && Count > 0 && Structures.StructStack.empty() && First >= Segment.Start &&
        First + Count <= int64_t{Segment.Start} + Segment.Length) {
      Segment.PC += Count;
      Segment.bFlowOn = bFlowOn;
      return;
    }
    PlantEachByte(Values, Count, bCode, bFlowOn, bWritable);
  }
  void PlantEachByte(const uint8_t* Values, int Count, bool bCode, bool bFlowOn, bool bWritable);
  void PlantInstruction(const TCodeBytes& Code) { PlantBytes(Code.Bytes.data(), Code.Count, true, true, false); }
  void PlantCodeEndingFlow(uint8_t Value) { PlantByte(Value, true, false, false); }
  void PlantData(uint8_t Value) { PlantByte(Value, false, false, false); }
  void PlantReserved(uint8_t Value) { PlantByte(Value, false, false, true); }
  void EndFlow() { CurrentSegment().bFlowOn = false; }
  void FlowCheck();

  // Settings, read when an assembly starts.
  TAssemblerSettings AssemblerSettings;
  int32_t MultipassCnt = 0;  // the current run of a multipass assembly, from 0
  int32_t MultipassEnd = 0;  // how many times the whole assembly is to run

  // Pass state.
  int32_t nPass = 0;
  bool bOutputPass = false;
  bool bReportEveryPass = false;
  bool bReportsOn = false;
  bool bPrintOn = false;
  bool bAbort = false;
  bool bEndPass = false;
  int32_t StatementCount = 0;
  int32_t PrevStatementCount = 0;
  int32_t StablePasses = 0;
  int32_t nErrors = 0;
  int32_t nUndef = 0;
  int32_t nRedef = 0;
  int32_t StatStartLine = 0;
  int32_t LastErrorLine = -1;
  TRec* pLineLabel = nullptr;
  bool bColonSeen = false;
  bool bDotSeen = false;
  int32_t StatementStamp = 0;    // the statement's number within its run: the size-table stamp
  int32_t MessagePumpCount = 0;  // statements since the interface last processed its events
  uint32_t AssemblySeed = 0;
  std::string AssemblyTime;
  bool bSizeChanged = false;   // a variable-length instruction changed size in this pass
  bool bGrowOnly = false;      // sizes may only grow from now on
  bool bForeignDialect = false;  // the source used a statement of another assembler's dialect
  std::vector<TAssemblyMessage> Messages;  // the run's messages, as the report sink gets them

  // Location counters, placement and procedure scopes.
  TSegmentTable Segments{};
  int32_t SegCount = 0;  // named segments defined in this assembly
  TSegmentEntry& CurrentSegment() { return Segments[Lexer.Lex.pCurrSegment]; }
  std::array<TAnonProcEntry, MaxProcedureDepth + 1> ProcStack;
  int32_t ProcDepth = 0;
  bool bProfileState = false;  // PROFILE = value: bytes planted from now on are profiled
  int32_t DbxStep = 0;         // the key step of DBX lists
  TAssemblyStart EmulatorStart;  // END's address, the register presets of the output pass

  // Instruction encoding.
  TProcessorSelection& Processor;  // the selected processor and its keywords
  int32_t DPPage = 0;          // the direct page, as page number times 256
  static constexpr int32_t SizeTableEntries = 65537;
  static constexpr int32_t LastSizeEntry = SizeTableEntries - 1;  // shared by every statement past it
  std::vector<TSizeEntry> SizeTable;
  int32_t SizeCursor = 0;
  int32_t SizeEntriesUsed = 0;  // the highest cursor of this assembly: what the next one clears

  // Instruction and data statements replayed from an earlier pass (statement_replay.cpp).
  TStatementCache Statements;
  // Set while a statement is watched for recording, whenever it reads anything but its own
  // items (a symbol, the location counter, the direct page, an operator's setting) or reports.
  bool bStatementReads = false;
  int32_t StatementSizeRequests = 0;  // the size-table requests of the watched statement
  uint8_t LastProposedSize = 0, LastTableSize = 0;

  // Structured assembly.
  TStructuredState Structures;

  // Output and import files (statements_files.cpp, output_files.cpp).
  TSharedPart<TFileTable> Files;                 // registered on the output pass
  TAssemblyInputs Inputs;                        // recorded on the output pass
  TSharedPart<std::vector<uint8_t>> Comparison;  // IMPORT_COMPARISON's bytes, cell by cell
  bool bComparisonOn = false;
  // A file name of a source, resolved by the sources' one rule: relative names are taken
  // from the main source's folder (the current folder when the main source has no name).
  std::filesystem::path FilePath(std::string_view Name) const;

  // Requests to the environment (statements_environment.cpp).
  std::vector<TMemoryWindowRequest> MemoryWindows;
  std::vector<TBreakpointDefn> BreakpointDefinitions;

  // Where the assembly's time and random seed come from (the owner's; never null).
  const TWallClock* Clock = &SystemClock;
  TSeedSource* Seeds = &DeviceSeeds;

  // Components.
  TMemoryImage& Memory;
  TSourceProvider& Sources;
  TAssemblyHosts Hosts;
  TLexer Lexer;
  TSharedPart<TSymbolTable> SymbolTable;
  TMersenneTwister Random;

  // options.cpp: the option variables, read through the symbols the pass defined.
  int32_t Option(TOptionVariable Variable) const {
    return OptionSymbols[Variable] ? OptionSymbols[Variable]->IntValue : 0;
  }

  // driver.cpp
  void RunStatements();
  void DispatchStatement();
  void EndOfStatementLine();
  void StatementAfterIdentifier();
  void StatementAfterChar();
  void StatementAfterKeyword();
  bool PlacementStatement(TToken Keyword);
  bool StructuredStatement(TToken Keyword);
  bool FileStatement(TToken Keyword);
  bool EnvironmentStatement(TToken Keyword);
  void BlockComment();
  void BracketedExpression();
  void GlobalLabel();
  void OuterScopeLabel();
  void DeclareStatementLabel(std::string_view Prefix, std::string_view Name,
                             const uint32_t* PlainHash = nullptr);
  void DefinePendingLabel();
  void SyntaxErrorAtItem();
  void OutputPassFollowUp();
  void ReportLabels(bool bRedefinedOnes);
  void ResetPassState();

  // messages.cpp
  bool CountError();
  void MessageLine(const TReportMessage& Message, std::string_view Line);
  void WriteError(std::string_view Text, bool bWithInvocations);
  void AdvisoryLine(int32_t Line, TMessageKind Kind, std::string_view Text);

  // evaluator.cpp
  int32_t Get_IntExprInRange(int32_t Low, int32_t High);
  void ContinueExpression(TExpRes& Result);
  int32_t IntegerOf(const TExpRes& R);
  void EvalConditional(TExpRes& R);
  void EvalConditionalRest(TExpRes& R);
  void EvalBinary(int MinLevel, TExpRes& R, bool& bStopped);
  void EvalOperators(int MinLevel, TExpRes& R, bool& bStopped);
  void EvalUnary(TExpRes& R);
  void EvalSlices(TExpRes& R);
  void EvalPrimary(TExpRes& R);
  void EvalParenthesised(TExpRes& R);
  void EvalCharItem(TExpRes& R);
  void EvalIdentifier(TExpRes& R);
  void EvalScopedIdentifier(TExpRes& R, std::string_view Prefix);
  void EvalSymbol(TExpRes& R, std::string_view Prefix, std::string_view Name, bool bTryPlain,
                  const uint32_t* PlainHash = nullptr);
  void EvalSymbolByName(TExpRes& R, std::string_view Prefix, bool bTryPlain);
  void UndefinedReference(TExpRes& R, std::string_view Name);
  bool ExpectChar(std::string_view Text);
  bool ReadDottedName(std::string& Name);
  bool ReadDottedParts(std::string& Name);
  // evaluator_operators.cpp
  void ApplyBinary(TOperator Op, TExpRes& Left, const TExpRes& Right);
  void ApplyUnary(TUnaryOperator Op, TExpRes& R);
  void ApplySlice(TExpRes& R);
  // builtin_functions.cpp
  bool EvalFunction(TToken Function, TExpRes& R);
  bool ReadFunctionArguments(TExpRes* Arguments, int Count);
  void EvalMathFunction(TToken Function, TExpRes& R);

  // operands.cpp
  bool ParseOperand(int ImmediateWidth, int OpcodeLength, TOperand& Operand);
  bool ParseOperandIn(int ImmediateWidth, int OpcodeLength, bool bBracket, TOperand& Operand);
  bool ParseIndexRegisterForms(bool bBracket, TOperand& Operand);
  bool FinishRegisterIndexed(int32_t Index, bool bBracket, TOperand& Operand);
  bool NotInBrackets(bool bBracket);
  bool ParseOffsetIndexed(int32_t Offset, int OpcodeLength, bool bBracket, TOperand& Operand,
                          int ForcedSize = 0);
  bool ForcedOffsetFits(int ForcedSize, int32_t Offset);
  void CheckStatementAfterOperand();
  bool IsDirectPageAddress(int32_t Address) {
    bStatementReads = true;
    return ((Address ^ DPPage) & 0xFFFF00) == 0;
  }
  int SizeThroughTable(int Proposed);
  // The size SizeThroughTable would give now, the cursor being inside the table.
  int TableSizeFor(int Proposed) const {
    const TSizeEntry& Entry = SizeTable[SizeCursor];
    return (bGrowOnly && Entry.Size > Proposed) ? Entry.Size : Proposed;
  }
  // statement_replay.cpp
  void InstructionStatement(const isa::TInstruction& Instruction);
  void DataStatement(TToken Keyword);
  template <typename TBody>
  void RecordedStatement(TToken Keyword, bool bDataList, TBody Body);
  bool MayRecordStatement() const;
  bool ReplayStatement(const TStatementRecord& Record);
  template <typename TBody>
  void RunAndRecord(TToken Keyword, bool bDataList, TBody Body);
  // encoder.cpp
  void EncodeInstruction(const isa::TInstruction& Instruction);
  void EncodeGeneral(const isa::TInstruction& Instruction);
  void EncodeMemImm(const isa::TInstruction& Instruction);
  void EncodeShortBranch(isa::TOpcode Opcode);
  void EncodeLongBranch(isa::TOpcode Opcode);
  void EncodeBSR();
  void EncodeLBSR();
  int32_t BranchTarget();
  // encoder_registers.cpp
  const isa::TRegister* ParsePairRegister();
  void EncodeRegPair(isa::TOpcode Opcode);
  void EncodeStack(isa::TOpcode Opcode);
  void PlantStack(isa::TOpcode Opcode, uint8_t Mask);
  void EncodeBitOp(isa::TOpcode Opcode);
  void EncodeTFM(isa::TOpcode Base);

  // placement.cpp
  bool CheckPlacementRange();
  void OrgStatement();
  void AlignStatement();
  void PageStatement();
  void EndStatement();
  void SegmentStatement();
  void DirectPageStatement();
  // data.cpp
  void DataListStatement(TToken Keyword);
  void PlantDataByte(uint8_t Value, uint8_t& Key, bool bXor);
  void PlantDataBytes(const uint8_t* Values, int Count, uint8_t& Key, bool bXor);
  void PlantDataValue(const TExpRes& Value, TDataMode Mode, uint8_t& Key, bool bXor);
  void PlantFill(int32_t Count, uint8_t Fill, uint8_t& Key, bool bXor);
  void SpaceStatement();
  void BitmapStatement();
  // memory_attributes.cpp
  void MemoryAttributeStatement(TToken Keyword);
  void ProfileStatement();
  void TimerMarkStatement(TToken Keyword);
  template <typename TCellAction>
  void ForEachCell(int32_t Start, int32_t Length, TCellAction Action);

  // conditionals.cpp
  void IfStatement();
  void ElseStatement(bool bElse);
  void EndIfStatement();
  void SkipConditional(bool bTakeBranch);
  // skipping.cpp
  bool SkipItem();
  bool SkipToEnd(std::initializer_list<TToken> Openers, std::initializer_list<TToken> Closers);
  // loops.cpp
  void RepeatStatement();
  void UntilStatement();
  void WhileStatement();
  void WendStatement();
  void LoopStatement(bool bRept);
  void LoopEndStatement();
  void ForStatement();
  void NextStatement();
  TRec* LoopVariable(bool bAllowFloat, bool& bIsFloat);
  // switch.cpp
  void SwitchStatement();
  void CaseStatement(bool bDefault);
  void EndCaseStatement();
  void EndSwitchStatement();
  bool CaseListMatches(const TExpRes& Value, bool bCompare);
  void SkipSwitch(const TExpRes& Value, bool bToEnd);
  // macros.cpp
  void MacroDefinition();
  void InvokeMacro(const std::string& Name);
  bool ReadMacroArguments(std::vector<TMacroParam>& Actuals, const std::vector<TMacroParam>& Formals);
  void MacroEndStatement();
  // procedures.cpp
  void ProcStatement();
  void ProcEndStatement(bool bReturn);
  void SetPrefixStatement();
  void LabelStatement(TToken Keyword, std::string_view Prefix);
  void LocalStatement();
  void StructStatement();
  void StructEndStatement();

  // statements_files.cpp
  TFILE_Def* RegisterFile(const std::string& Name);
  void OutputFileStatement(TToken Keyword);
  void SourceArrayStatement(TToken Keyword);
  void TextFileStatement();
  void SymbolExportStatement();
  void LinkBlockStatement();
  void InvokeStatement();
  void IncludeStatement();
  bool ReadImportOperands(std::filesystem::path& Path, bool bAddressRequired, int32_t Operands[3],
                          bool Given[3]);
  void ImportBinaryStatement(bool bComparison);
  void ImportHexStatement();
  void StoreImportedByte(int64_t Address, uint8_t Value);
  // output_files.cpp
  bool WriteDataFile(const TFILE_Def& Definition);
  void WriteTextFile(const std::filesystem::path& Path, const std::vector<std::string>& Lines);
  // statements_environment.cpp
  void SetCpuStatement();
  void EmulateStatement();
  void MemoryWindowStatement();
  void SyntaxHighlightStatement();
  void DataBreakpointStatement();
  void SleepStatement();

  // statements_assign.cpp
  TRec* TakeLineLabel();  // the statement's own label, which it requires
  void EquStatement();
  void AssignStatement();
  // statements_print.cpp
  void PrintStatement(TToken Keyword);
  // statements_options.cpp
  void OptionControlStatement(TToken Keyword);
  void OptionSizeStatement();
  void SetRadixStatement();
  // options.cpp
  void DefineOptionVariables();
  void SetOptionVariable(TOptionVariable Variable, int32_t Value);
  void DefineInternalLabel(std::string_view Name, int32_t Value);
  void DefineInternalVar(std::string_view Name, const TExpRes& Value);
  void DefineInternalString(std::string_view Name, std::string_view Text);
  void DefineOutsideLabels();

  // Symbols with counting and reporting of the value rules (driver.cpp).
  void ReportSymbolOutcome(TSymbolOutcome Outcome);
  void DefineLabelReported(TRec* Symbol, int32_t Value) {
    ReportSymbolOutcome(TSymbolTable::DefineLabel(Symbol, Value, nPass));
  }
  void SetSymbolValueReported(TRec* Symbol, const TExpRes& R, bool ReadOnly) {
    ReportSymbolOutcome(TSymbolTable::SetSymbolValue(Symbol, R, ReadOnly, nPass));
  }
  TRec* Declare(std::string_view Prefix, std::string_view Name, const uint32_t* PlainHash = nullptr) {
    const uint32_t Hash = (PlainHash && Prefix.empty()) ? *PlainHash : NameHash(Prefix, Name);
    return SymbolTable->DeclareHashed(Hash, Prefix, Name, nPass, Lexer.Lex.ILine, Lexer.Lex.cSourceListPos);
  }

  // TLexerHost (messages.cpp)
  void LexError(int Code) override;
  void LexFatalError(int Code) override;
  void LexLeadingZeroWarning(std::string_view NumberText) override;
  bool LexEvaluateKeywordText(std::string& Text) override;

  std::array<TRec*, OptionVariableCount> OptionSymbols{};
  TSystemWallClock SystemClock;
  TRandomDeviceSeeds DeviceSeeds;
  std::string StatementName;  // scratch: the identifier that opened a statement
  std::string NameBuffer;     // scratch: dotted names in expressions
};

}  // namespace quor
