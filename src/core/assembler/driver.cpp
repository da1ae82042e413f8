// The assembly driver: passes until every label has settled, then the output pass; within a
// pass, the statement loop and the dispatch of each statement to its handler.
#include <filesystem>
#include <algorithm>

#include "assembler/assembler.h"
#include "assembler/assembly_time.h"
#include "assembler/symbol_listing.h"
#include "common/path.h"

namespace quor {

namespace {

// Caps on the pass loop in Assemble: the total number of passes, and the number of consecutive
// passes without progress that are tolerated.
constexpr int32_t MaxPasses = 200;
constexpr int32_t MaxStablePasses = 20;
// Size-table stamps number the statements in runs of this length (a source may rely on how
// its sizes settle, so the length stays what it has always been, however often the interface
// processes its events).
constexpr int32_t StampRunLength = 100000;

}  // namespace

// Keeps references to the processor, memory image, sources and hosts, so all of them must outlive
// the assembler. The lexer is built over the processor's keyword table and is given this
// assembler.
TAssembler::TAssembler(TProcessorSelection& Processor, TMemoryImage& Memory, TSourceProvider& Sources,
                       const TAssemblyHosts& Hosts)
    : Processor(Processor), Memory(Memory), Sources(Sources), Hosts(Hosts), Lexer(Processor.KeywordTable(), *this) {}

// Runs one whole assembly. A first pass is followed by more passes until the labels settle, a
// limit is hit or progress stops. A final pass then plants output only if nothing is left in
// error, undefined or redefined. Run is the multipass counter; run 0 also clears the multipass
// end.
TAssemblyResult TAssembler::Assemble(int32_t Run) {
  MultipassCnt = Run;
  if (Run == 0) MultipassEnd = 0;
  // The tables a result still holds are left to it; the others are written again.
  if (!SymbolTable.Renew()) SymbolTable->ClearSymbols();
  Files.Renew();  // every pass clears it anyway
  EmulatorStart.RegisterPresets = {};
  Messages.clear();
  OptionSymbols.fill(nullptr);  // every option reads as 0 until a pass defines them
  Lexer.ClearOptionSources();
  Lexer.StartItemReplay(AssemblerSettings.bReplayItems);
  Statements.Clear();
  Hosts.Options.MarkOptionsUnreferenced();
  // Reports and printing start on only when every pass is to report; otherwise the final pass
  // switches them on below.
  bReportEveryPass = bReportsOn = bPrintOn = AssemblerSettings.bReportEveryPass;
  Hosts.Report.ClearErrorMarks();
  // Time and seed are taken once per assembly, so every pass sees the same time text and draws
  // from the same seed.
  AssemblyTime = FormatAssemblyTime(Clock->LocalTime());
  AssemblySeed = Seeds->NewSeed();
  bForeignDialect = false;
  bAbort = false;
  SegCount = 0;
  // Both tables start empty; only what the last assembly wrote needs clearing.
  if (SizeTable.size() != SizeTableEntries) SizeTable.assign(SizeTableEntries, TSizeEntry{});
  else std::fill_n(SizeTable.begin(), std::min(SizeEntriesUsed + 1, SizeTableEntries), TSizeEntry{});
  SizeEntriesUsed = 0;
  // When Renew returns true or the image is not one byte per memory cell, the image is assigned
  // afresh. Otherwise it is zeroed only if the last assembly turned comparison on.
  if (Comparison.Renew() || Comparison->size() != TMemoryImage::CellCount) {
    Comparison->assign(TMemoryImage::CellCount, 0);
  } else if (bComparisonOn) {
    std::fill(Comparison->begin(), Comparison->end(), uint8_t{0});
  }
  bComparisonOn = false;

  // The first pass runs on its own, so the loop below always has a previous pass to compare with.
  nPass = 1;
  bOutputPass = false;
  bGrowOnly = false;
  PrevStatementCount = 0;
  AssemblePass();
  StablePasses = 0;
  // A fatal error or an abort request ends the pass loop at once.
  while (!bAbort) {
    if (bReportEveryPass) {
      OutputLine("nErrors = " + std::to_string(nErrors) + " nRedef = " + std::to_string(nRedef) +
                 " nUndef = " + std::to_string(nUndef));
    } else {
      Hosts.Report.ClearErrorMarks();
    }
    // The previous pass's undefined and redefined counts, used to tell whether this pass made
    // progress.
    const int32_t PrevUndef = nUndef;
    const int32_t PrevRedef = nRedef;
    ++nPass;
    AssemblePass();
    if (bAbort) break;
    // The loop stops when the pass was clean and no size changed, or when more than MaxPasses
    // passes have run. With 200, pass 201 is the last one at most.
    if ((nErrors == 0 && nUndef == 0 && nRedef == 0 && !bSizeChanged) || nPass > MaxPasses) break;
    // Progress means a different statement count, or fewer redefined or undefined labels than the
    // pass before.
    const bool bProgress =
        StatementCount != PrevStatementCount || nRedef < PrevRedef || nUndef < PrevUndef;
    if (bProgress) {
      StablePasses = 0;
    } else {
      // Without progress, bGrowOnly is set and stays set for the rest of the assembly. The loop
      // gives up after more than MaxStablePasses such passes in a row, or at once when errors
      // remain.
      bGrowOnly = true;
      if (++StablePasses > MaxStablePasses || nErrors > 0) break;
    }
    PrevStatementCount = StatementCount;
  }

  bReportsOn = true;
  if (!bAbort) {
    // The final pass plants output only when the last pass left no errors and no undefined or
    // redefined labels; otherwise it runs again with reports on.
    bOutputPass = nErrors == 0 && nUndef == 0 && nRedef == 0;
    bPrintOn = bOutputPass;
    ++nPass;
    AssemblePass();
    // The follow-up runs after any final pass that was not aborted, whether or not it planted
    // output.
    if (!bAbort) OutputPassFollowUp();
  }
  if (bAbort) OutputLine("ABORTED!");
  // The label lists appear only when no other errors were counted.
  if (nErrors == 0 && nUndef > 0) ReportUndefined();
  if (nErrors == 0 && nRedef > 0) ReportRedefined();

  // Scope and structure state is cleared and the lexer released before the result is built, so the
  // next run starts with no procedure prefix and no open structures.
  Lexer.Lex.ProcPrefix.clear();
  ProcDepth = 0;
  Structures.Reset();
  Lexer.FreeLexer();
  TAssemblyResult Result = RunResult();
  // Options that no source referenced are dropped only after a successful assembly.
  if (Result.Succeeded()) Hosts.Options.DropUnreferencedOptions();
  Hosts.Environment.ShowSymbolListing(ListSymbols(*SymbolTable, Segments, SymbolViewOptions));
  return Result;
}

// The outcome is success only when output was planted with no errors and no undefined or redefined
// labels; an abort outranks both other outcomes. The message, window, breakpoint and input lists
// are moved into the result, so RunResult belongs at the end of Assemble.
TAssemblyResult TAssembler::RunResult() {
  TAssemblyResult Result;
  const bool bClean = nErrors == 0 && nUndef == 0 && nRedef == 0 && bOutputPass;
  Result.Outcome =
      bAbort ? TAssemblyOutcome::aoAborted : (bClean ? TAssemblyOutcome::aoSucceeded : TAssemblyOutcome::aoFailed);
  // The multipass count is reported one-based: run 0 shows as 1.
  Result.Counts = {nErrors,        nUndef,           nRedef,
                   nPass,          MultipassCnt + 1, MultipassEnd,
                   StatementCount, StablePasses,     Statements.RecordCount()};
  Result.bOutputPass = bOutputPass;
  Result.bGrowOnly = bGrowOnly;
  Result.bForeignDialect = bForeignDialect;
  Result.bStringEscapes = Option(ovSupportStringEscapes) != 0;
  Result.Messages = std::move(Messages);
  Result.MemoryWindows = std::move(MemoryWindows);
  Result.BreakpointDefinitions = std::move(BreakpointDefinitions);
  Result.Start = EmulatorStart;
  Result.Inputs = std::move(Inputs);
  Result.Segments = Segments;
  // Files, symbols and, when comparison was on, the comparison image are shared with the result
  // rather than moved.
  Result.Files = Files.Share();
  Result.Symbols = SymbolTable.Share();
  if (bComparisonOn) Result.ComparisonImage = Comparison.Share();
  return Result;
}

void TAssembler::OutputPassFollowUp() {
  // A nonzero Quor_StimDataErase clears the stimulation. A string Quor_StimDataLoad loads a
  // stimulation file, but only when no stimulation is present and the path names a regular file.
  if (SymbolIsTrue("Quor_StimDataErase")) Hosts.Stimulation.ClearStimulation();
  if (const TRec* Load = SymbolTable->FindSymbol("Quor_StimDataLoad", false);
      Load && Load->Mode == VarType::String && Hosts.Stimulation.StimulationEmpty()) {
    const auto Path = FilePath(Load->StrValue);
    std::error_code Error;
    if (std::filesystem::is_regular_file(Path, Error)) Hosts.Stimulation.LoadStimulation(Path.string());
  }

  // Index is the register's slot in the emulator start presets; the list is not in index order.
  static constexpr std::pair<int, std::string_view> Registers[] = {
      {0, "PC"}, {1, "S"},  {2, "U"},  {7, "X"},   {8, "Y"},   {3, "A"},  {4, "B"},  {5, "D"},
      {6, "CCR"}, {9, "DP"}, {10, "MD"}, {11, "E"}, {12, "F"}, {13, "W"}, {14, "V"}};
  for (const auto& [Index, Name] : Registers) PresetRegister(Index, Name);

  OutputLine("nErrors = " + std::to_string(nErrors) + " nRedef = " + std::to_string(nRedef) +
             " nUndef = " + std::to_string(nUndef));
  // The warning needs an output pass, a source in another dialect, and the logic-operator option
  // still holding LogicHighPriorityMarker.
  if (bOutputPass && bForeignDialect && Option(ovLogicOperatorsHighPri) == LogicHighPriorityMarker) {
    OutputLine(
        "Be careful... you seem to be assembling a pasmo source with logical operators set to high "
        "priority... Look at the assembler options on the config tab.");
    OutputLine(
        "You can avoid this warning by adding \"qoLogicOperatorsHighPri = false\" at the top of your "
        "sourcefile. Or = true if you really want high priority logical operators.");
  }
}

void TAssembler::AssemblePass() {
  // Each pass starts from the same state: quotes read as numbers, direct page 0, the main source
  // from its start, and the per-pass state reset.
  Lexer.bQuoteIsNumber = true;
  bProfileState = false;
  DPPage = 0;
  const std::string Status = "Pass = " + std::to_string(nPass);
  Hosts.Activity.ShowStatus(Status);
  DetailLine(Status);
  // An abort requested here still lets the pass start, but RunStatements then stops before its
  // first statement.
  if (Hosts.Activity.ProcessEvents()) bAbort = true;

  // Memory is cleared only before the output pass.
  if (bOutputPass) Memory.Reset();
  Lexer.ResetLexStacks();
  Lexer.SetSource(0, Sources.SourceLines(0));
  Lexer.ResetLexer();
  // The main source's return position is saved in include slot 0.
  Lexer.SaveLexPos(Lexer.IncludeStack[0].ReturnLexPos);
  ResetPassState();
  RunStatements();
}

void TAssembler::ResetPassState() {
  ProcDepth = 0;
  // Anonymous-procedure counters restart at 0 on every pass.
  for (TAnonProcEntry& Level : ProcStack) Level.IndexNumber = 0;
  Structures.Reset();
  SizeCursor = 0;
  bSizeChanged = false;
  DbxStep = 0;
  EmulatorStart.bEndAddressSet = false;
  Files->Clear();
  Inputs.Clear();
  MemoryWindows.clear();
  BreakpointDefinitions.clear();
  nErrors = nUndef = nRedef = 0;
  LastErrorLine = -1;
  Lexer.Lex.pCurrSegment = 0;
  Segments[0] = TSegmentEntry{0, TMemoryImage::CellCount, 0, 0, 0, 0, false};
  Lexer.Lex.ProcPrefix.clear();
  StatementCount = 0;
  // The radix is 8 until the source sets one.
  Lexer.Radix = 8;
  Lexer.bRadixSet = false;
  pLineLabel = nullptr;
  // Predefined symbols are defined again on every pass, after the counters are cleared.
  DefinePredefinedSymbols();
  StatementStamp = 0;
  MessagePumpCount = 0;
  Lexer.MultiLineDepth = 0;
  Random.Seed(AssemblySeed);  // every pass draws the same numbers
}

// Reads statements until the source runs out, bEndPass is set or an abort is requested. When an
// included source ends, reading resumes after its INCLUDE statement; only the end of the main
// source, at include depth 0, ends the loop.
void TAssembler::RunStatements() {
  for (;;) {
    bEndPass = false;
    bColonSeen = false;
    bDotSeen = false;
    Lexer.MultiLineDepth = 0;
    while (Lexer.Lex.Item != I_Null && !bEndPass && !bAbort) {
      ++StatementCount;
      // The stamp counts up to StampRunLength - 1 and starts over: with 100000, the 100000th
      // statement gets stamp 0.
      if (++StatementStamp >= StampRunLength) StatementStamp = 0;
      // Every StatementsPerEventCheck statements the host processes its events and may request an
      // abort.
      if (++MessagePumpCount >= AssemblerSettings.StatementsPerEventCheck) {
        MessagePumpCount = 0;
        if (Hosts.Activity.ProcessEvents()) bAbort = true;
      }
      TSegmentEntry& Segment = CurrentSegment();
      // The line, item and current locations all start at the PC where the statement begins.
      Segment.LinePC = Segment.ItemPC = Segment.PC;
      StatStartLine = Lexer.Lex.ILine;
      DispatchStatement();
      Lexer.GetItem();
    }
    bEndPass = true;
    if (Lexer.IncludeDepth == 0) break;
    // An included source has ended: carry on after its INCLUDE statement.
    Lexer.RestoreLexPos(Lexer.IncludeStack[Lexer.IncludeDepth].ReturnLexPos, false);
    // The slot is cleared before the depth drops, so the finished include leaves no stale return
    // position.
    Lexer.IncludeStack[Lexer.IncludeDepth].ReturnLexPos = TLexPos{};
    --Lexer.IncludeDepth;
    bEndPass = false;
    Lexer.GetItem();
    if (bAbort) break;
  }
  for (TMacroStackEntry& Call : Lexer.MacroStack) Call.LocalParameterList.clear();
  Lexer.ResetLexStacks();
}

void TAssembler::DispatchStatement() {
  switch (Lexer.Lex.Item) {
    case I_EOL: EndOfStatementLine(); return;
    case I_Ident: StatementAfterIdentifier(); return;
    case I_Char: StatementAfterChar(); return;
    case I_TokenN: StatementAfterKeyword(); return;
    default: SyntaxErrorAtItem(); return;
  }
}

void TAssembler::SyntaxErrorAtItem() {
  DetailLine(Lexer.ShowItem());
  AddError(msgSyntaxError);
}

// At the end of a line, a dot still pending is an error. A pending label is defined at the current
// PC if a colon followed it or floating labels are allowed.
void TAssembler::EndOfStatementLine() {
  if (bDotSeen) {
    AddError(msgSyntaxError);
    bDotSeen = false;
  }
  if (pLineLabel) {
    // A label alone on its line needs a colon, unless floating labels are allowed.
    if (Option(ovAllowFloatingLabels) != 0 || bColonSeen) {
      DefineLabelReported(pLineLabel, CurrentSegment().PC);
    } else {
      AddError(msgSyntaxError);
    }
  }
  bColonSeen = false;
  pLineLabel = nullptr;
}

// The label is defined at the PC before the statement that follows it plants anything.
void TAssembler::DefinePendingLabel() {
  if (!pLineLabel) return;
  DefineLabelReported(pLineLabel, CurrentSegment().PC);
  pLineLabel = nullptr;
}

void TAssembler::DeclareStatementLabel(std::string_view Prefix, std::string_view Name,
                                       const uint32_t* PlainHash) {
  // A second label on the same line is a syntax error, and the first one stays pending.
  if (pLineLabel) {
    AddError(msgSyntaxError);
    return;
  }
  pLineLabel = Declare(Prefix, Name, PlainHash);
}

// An identifier followed by "(" is a macro call, and any pending label is defined first. Otherwise
// the identifier becomes the line's label under the current procedure prefix.
void TAssembler::StatementAfterIdentifier() {
  StatementName = Lexer.ItemText();
  const uint32_t Hash = Lexer.Lex.IHash;
  Lexer.LookItem();
  if (Lexer.IsChar("(")) {
    DefinePendingLabel();
    InvokeMacro(StatementName);
    return;
  }
  DeclareStatementLabel(Lexer.Lex.ProcPrefix, StatementName, &Hash);
}

void TAssembler::StatementAfterChar() {
  switch (Lexer.Lex.ICharCode) {
    // The dot stays pending until a statement clears bDotSeen; if the line ends first, it is an
    // error.
    case CharCode('.'): bDotSeen = true; return;
    case CharCode('*'): Lexer.DiscardRestOfLine(); return;  // a comment line
    case CharCode(':'): bColonSeen = true; return;
    case CharCode('='):
    case CharCode(':', '='): AssignStatement(); return;
    case CharCode('/', '*'): BlockComment(); return;
    case CharCode('{'):
    case CharCode('}'): return;  // structure braces carry no meaning of their own
    case CharCode('['): BracketedExpression(); return;
    case CharCode(':', ':'): GlobalLabel(); return;
    case CharCode('^', '^'): OuterScopeLabel(); return;
    default: SyntaxErrorAtItem(); return;
  }
}

// Block comments nest; their text is read as items with skipping on.
void TAssembler::BlockComment() {
  Lexer.bSkipping = true;
  int32_t Depth = 1;
  while (Depth > 0) {
    Lexer.GetItem();
    if (Lexer.Lex.Item == I_Null) break;
    if (Lexer.IsChar("/*")) ++Depth;
    if (Lexer.IsChar("*/")) --Depth;
  }
  Lexer.bSkipping = false;
  if (Depth > 0) AddError(msgMissingBlockComment);
}

// The bracketed expression is evaluated and its value dropped; only its messages remain.
void TAssembler::BracketedExpression() {
  Get_IntExpr();
  ExpectChar("]");
}

// "::" declares the label, or runs the LABEL or VARIABLE statement, with no procedure prefix.
void TAssembler::GlobalLabel() {
  Lexer.GetItem();
  if (Lexer.Lex.Item == I_Ident) {
    DeclareStatementLabel({}, Lexer.ItemText());
  } else if (Lexer.IsToken(tLABEL) || Lexer.IsToken(tVARIABLE)) {
    LabelStatement(Lexer.Lex.ITokVal, {});
  } else {
    AddError(msgSyntaxError);
  }
}

// Each ^^ climbs one procedure level. Example: at ProcDepth 2, one ^^ takes the PreviousPrefix of
// ProcStack[2], and two take that of ProcStack[1].
void TAssembler::OuterScopeLabel() {
  int32_t Levels = 0;
  while (Lexer.IsChar("^^")) {
    ++Levels;
    Lexer.GetItem();
  }
  if (Levels > ProcDepth) {
    AddError(msgNestingError);
    // The whole pass ends here, included sources too.
    bEndPass = true;
    Lexer.IncludeDepth = 0;
    return;
  }
  const std::string& Prefix = ProcStack[ProcDepth + 1 - Levels].PreviousPrefix;
  if (Lexer.Lex.Item == I_Ident) {
    DeclareStatementLabel(Prefix, Lexer.ItemText());
  } else if (Lexer.IsToken(tLABEL) || Lexer.IsToken(tVARIABLE)) {
    LabelStatement(Lexer.Lex.ITokVal, Prefix);
  } else {
    AddError(msgSyntaxError);
  }
}

// Keywords are tried in this order: those that place the line's label themselves, then
// instructions, placement, structured, file and environment statements, then the few handled here.
// Anything else is a syntax error.
void TAssembler::StatementAfterKeyword() {
  const TToken Keyword = Lexer.Lex.ITokVal;
  // Statements that take the line's label themselves.
  switch (Keyword) {
    case tORG:
      OrgStatement();
      DefinePendingLabel();  // the label takes the new location
      return;
    case tEQU: EquStatement(); return;
    case tDEFL: AssignStatement(); return;
    case tMACRO: MacroDefinition(); return;
    case tPROC: ProcStatement(); return;
    case tPEND: ProcEndStatement(false); return;
    case tOPTIONBOOL:
    case tOPTIONINT:
    case tOPTIONFLOAT:
    case tOPTIONLIST: OptionControlStatement(Keyword); return;
    default: break;
  }
  DefinePendingLabel();
  // Only instructions and placement statements are checked for a second statement after the
  // operand.
  if (const isa::TInstruction* Instruction = isa::FindInstruction(Keyword)) {
    InstructionStatement(*Instruction);
    CheckStatementAfterOperand();
    return;
  }
  if (PlacementStatement(Keyword)) {
    CheckStatementAfterOperand();
    return;
  }
  if (StructuredStatement(Keyword) || FileStatement(Keyword) ||
      EnvironmentStatement(Keyword)) {
    return;
  }
  switch (Keyword) {
    case tSTRICT: SetOptionVariable(ovStrict, 1); return;
    case tEXTENDED: SetOptionVariable(ovStrict, 0); return;
    case tSETRADIX: SetRadixStatement(); return;
    case tOPTIONSIZE: OptionSizeStatement(); return;
    case tQUORPRINT:
    case tQUORPRINTHEX:
    case tQUORPRINTROMAN:
    case tQUORERROR:
    case tQUORERRORHEX: PrintStatement(Keyword); return;
    default: SyntaxErrorAtItem(); return;
  }
}

// An extension, off by default: a second statement straight after a complete instruction or
// data statement is more often a comment that lacks its ";" (LDA #1 CLEAR IT plants a CLRA).
void TAssembler::CheckStatementAfterOperand() {
  if (Option(ovWarnStatementAfterOperand) == 0) return;
  Lexer.LookItem();
  const TItem Next = Lexer.Lex.Item;
  // No warning is given at the end of the line or source, before a colon, or when the next item is
  // already on a later line.
  if (Next == I_EOL || Next == I_Null || Lexer.IsChar(":") || Lexer.Lex.ILine != StatStartLine) return;
  AddWarning(StatStartLine, "A statement follows the operand on the same line: start a comment with \";\"");
}

// The data, storage and placement statements; false for any other keyword.
bool TAssembler::PlacementStatement(TToken Keyword) {
  switch (Keyword) {
    case tDB: case tDEFB: case tDEFM: case tFCC: case tDW: case tDEFW: case tDEFWBE: case tDL:
    case tDEFLBE: case tDEFWLE: case tDEFLLE: case tDF: case tDBX:
      DataStatement(Keyword);
      return true;
    case tDS:
    case tDEFS: SpaceStatement(); return true;
    // The DBX key step is kept to one byte and holds until it is changed or the next pass resets
    // it to 0.
    case tDBXO: DbxStep = Get_IntExpr() & 0xFF; return true;
    case tDG: BitmapStatement(); return true;
    case tALIGN: AlignStatement(); return true;
    case tPAGE: PageStatement(); return true;
    case tDISP: CurrentSegment().Disp = Get_IntExpr(); return true;
    case tEND: EndStatement(); return true;
    case tNOFLOW: EndFlow(); return true;
    case tSEGMENT: SegmentStatement(); return true;
    case tDP: DirectPageStatement(); return true;
    case tMEM_CODE: case tMEM_RO: case tMEM_ROM: case tMEM_WO: case tMEM_VAR: case tMEM_VOID: case tMEM_SMC:
      MemoryAttributeStatement(Keyword);
      return true;
    case tPROFILE: ProfileStatement(); return true;
    case tQUORTIMERSTART:
    case tQUORTIMERSTOP: TimerMarkStatement(Keyword); return true;
    default: return false;
  }
}

// Conditionals, repetitions, selections, macros' ends, scopes and structures; false for any
// other keyword.
bool TAssembler::StructuredStatement(TToken Keyword) {
  switch (Keyword) {
    case tIF: IfStatement(); return true;
    case tELSE: ElseStatement(true); return true;
    case tELSEIF:
    case tELIF: ElseStatement(false); return true;
    case tENDIF: EndIfStatement(); return true;
    case tREPEAT: RepeatStatement(); return true;
    case tUNTIL: UntilStatement(); return true;
    case tWHILE: WhileStatement(); return true;
    case tWEND: WendStatement(); return true;
    case tLOOP: LoopStatement(false); return true;
    case tREPT: LoopStatement(true); return true;
    case tLEND: LoopEndStatement(); return true;
    case tFOR: ForStatement(); return true;
    case tNEXT:
    case tFEND: NextStatement(); return true;
    case tSWITCH: SwitchStatement(); return true;
    case tCASE: CaseStatement(false); return true;
    case tDEFAULT: CaseStatement(true); return true;
    case tENDCASE: EndCaseStatement(); return true;
    case tENDSWITCH: EndSwitchStatement(); return true;
    case tMEND: MacroEndStatement(); return true;
    case tRETP: ProcEndStatement(true); return true;
    case tSETPREFIX: SetPrefixStatement(); return true;
    case tLABEL:
    case tVARIABLE: LabelStatement(Keyword, Lexer.Lex.ProcPrefix); return true;
    case tLOCAL: LocalStatement(); return true;
    case tSTRUCT: StructStatement(); return true;
    case tSEND: StructEndStatement(); return true;
    default: return false;
  }
}

// Output files, imports and INCLUDE; false for any other keyword.
bool TAssembler::FileStatement(TToken Keyword) {
  switch (Keyword) {
    case tOUTPUT_BIN: case tOUTPUT_INTEL: case tOUTPUT_SREC: case tOUTPUT_DB: case tOUTPUT_HEX:
      OutputFileStatement(Keyword);
      return true;
    case tOUTPUT_UNIT:
    case tOUTPUT_C: SourceArrayStatement(Keyword); return true;
    case tOUTPUT_TEXT: TextFileStatement(); return true;
    case tEXPORT_SYM: SymbolExportStatement(); return true;
    case tOUTPUT_TANDOR: LinkBlockStatement(); return true;
    case tQUORINVOKE: InvokeStatement(); return true;
    case tINCLUDE: IncludeStatement(); return true;
    case tIMPORT_BIN: ImportBinaryStatement(false); return true;
    case tIMPORT_COMPARISON: ImportBinaryStatement(true); return true;
    case tIMPORT_HEX: ImportHexStatement(); return true;
    default: return false;
  }
}

// Requests to the environment; false for any other keyword.
bool TAssembler::EnvironmentStatement(TToken Keyword) {
  switch (Keyword) {
    case tQUORSETCPU: SetCpuStatement(); return true;
    case tEMULATE: EmulateStatement(); return true;
    case tQUOR_MEM: MemoryWindowStatement(); return true;
    case tQUORSYNTAXHIGHLIGHT: SyntaxHighlightStatement(); return true;
    case tQUORDATABREAKPOINT: DataBreakpointStatement(); return true;
    case tQUORSLEEP: SleepStatement(); return true;
    // As a statement, MULTIPASS sets the multipass end that is reported in the result.
    case tMULTIPASS: MultipassEnd = Get_IntExpr(); return true;
    // Reseeding here changes every later QUORRAND value in this pass; the next pass reseeds with
    // the assembly seed.
    case tQUORRAND: Random.Seed(static_cast<uint32_t>(Get_IntExpr())); return true;
    case tENT: return true;
    default: return false;
  }
}

// A moved symbol only adds to the redefinition count, and a nonzero count keeps the passes going.
// A real redefinition or a wrong kind is an error.
void TAssembler::ReportSymbolOutcome(TSymbolOutcome Outcome) {
  switch (Outcome) {
    case TSymbolOutcome::soOk: return;
    case TSymbolOutcome::soMoved: ++nRedef; return;
    case TSymbolOutcome::soRedefined: AddError(msgLabelRedefined); return;
    case TSymbolOutcome::soWrongKind: AddError(msgSyntaxError); return;
  }
}

// True only for an address or integer symbol with a nonzero value; a missing symbol or a string
// symbol is false.
bool TAssembler::SymbolIsTrue(std::string_view Name) {
  const TRec* Symbol = SymbolTable->FindSymbol(Name, false);
  return Symbol && (Symbol->Mode == VarType::Addr || Symbol->Mode == VarType::Integer) &&
         Symbol->IntValue != 0;
}

// The prefixes are tried in order, and the first one under which the register name is found
// supplies the preset. If none matches, the preset keeps the empty value Assemble gave it.
void TAssembler::PresetRegister(int Index, std::string_view Register) {
  static constexpr std::string_view Prefixes[] = {"Quor_", "Quor", "QUOR_", "QUOR", "QuorEmulate_",
                                                  "QuorEmulate"};
  for (std::string_view Prefix : Prefixes) {
    if (const TRec* Symbol = SymbolTable->FindSymbol(Prefix, Register, false)) {
      EmulatorStart.RegisterPresets[Index] = TRegisterPreset{true, Symbol->IntValue};
      return;
    }
  }
}

void TAssembler::ReportUndefined() { ReportLabels(false); }
void TAssembler::ReportRedefined() { ReportLabels(true); }

// Lists either the redefined labels or the undefined ones, in symbol-table order, each as an error
// at the symbol's source and line.
void TAssembler::ReportLabels(bool bRedefinedOnes) {
  for (const TRec& Symbol : SymbolTable->Symbols()) {
    const bool bListed = bRedefinedOnes ? Symbol.bRedefined : Symbol.Mode == VarType::Undef;
    if (!bListed) continue;
    const std::string Text = "Label " + Symbol.Name + (bRedefinedOnes ? " was redefined" : " is undefined");
    MessageLine({TMessageKind::mkError, Symbol.SourceID, Symbol.Line, Text},
                PositionPrefix(Symbol.SourceID, Symbol.Line) + " : " + Text);
  }
}

}  // namespace quor
