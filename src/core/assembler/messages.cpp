// The message table and the routines that report problems of a statement.
#include "assembler/messages.h"

#include <utility>

#include "assembler/assembler.h"
#include "common/text.h"

namespace quor {

std::string_view MessageText(int Code) {
  static constexpr std::pair<int, std::string_view> Texts[] = {
      {201, "Syntax Error"},
      {202, "Integer Expected"},
      {203, "Illegal String"},
      {204, "Label Redefined"},
      {205, "Address Error"},
      {206, "Range Error"},
      {207, "Missing Block Comment"},
      {208, "Missing Comma"},
      {209, "Misuse Of Variable"},
      {210, "Not allowed to plant bytes in structure"},
      {211, "I haven't implemented this yet, sorry :("},
      {212, "Ran out of resources - endless loop?"},
      {213, "Missing Loop"},
      {214, "Missing Repeat"},
      {215, "Missing While"},
      {216, "Missing If"},
      {217, "Internal Error! Quor has screwed up :("},
      {218, "Divide By Zero"},
      {219, "Nesting Error - can't nest procedure or macro definitions, sorry"},
      {220, "Fatal error in segment statement, can't continue"},
      {221, "Type Mismatch"},
      {222, "Label Not Found"},
      {223, "Parameter Duplicated"},
      {224, "Too Many Parameters"},
      {225, "Not Enough Parameters"},
      {226, "Recursive Macro Expansion"},
      {227, "Missing Macro Definition"},
      {228, ""},
      {236, "Switch Type Mismatch"},
      {239, "Bit mapping error"},
      {240, "Missing For"},
      {245, "File Not Found"},
      {246, "Tape Generation Error"},
      {247, "Not Yet Implemented"},
      {248, "Not Supported Error"},
      {249, "Mixing 8 and 16 bit values not allowed"},
      {250, "Register not allowed"},
      {251, "Illegal addressing mode"},
      {252, "Missing Close Bracket"},
  };
  for (const auto& [Number, Text] : Texts) {
    if (Number == Code) return Text;
  }
  return {};
}

std::string TAssembler::PositionPrefix(int cSourceListPos, int32_t Line) const {
  std::string Prefix = "\"";
  Prefix += Sources.ShortName(cSourceListPos);
  Prefix += "\":";
  Prefix += PadLeft(std::to_string(Line), 5);
  Prefix += ' ';
  return Prefix;
}

// Every report marks the statement that makes it as one never to replay.
void TAssembler::OutputLine(std::string_view Text) {
  bStatementReads = true;
  if (bReportsOn || bReportEveryPass) Hosts.Report.OutputLine(Text);
}

void TAssembler::DetailLine(std::string_view Text) {
  bStatementReads = true;
  if (AssemblerSettings.bDetailedReports) Hosts.Report.OutputLine(Text);
}

void TAssembler::MarkLine(int cSourceListPos, int32_t Line, std::string_view Text, char Kind) {
  bStatementReads = true;
  std::string Mark(1, Kind);
  Mark += Text;
  Hosts.Report.MarkLine(cSourceListPos, Line, Mark);
}

bool TAssembler::CountError() {
  bStatementReads = true;
  if (StatStartLine == LastErrorLine) return false;  // one error per statement line
  LastErrorLine = StatStartLine;
  ++nErrors;
  return true;
}

// A report line that carries a message: shown when OutputLine would show it, and the message
// passed on with it and kept for the result.
void TAssembler::MessageLine(const TReportMessage& Message, std::string_view Line) {
  if (!bReportsOn && !bReportEveryPass) return;
  Hosts.Report.OutputLine(Line);
  Hosts.Report.Message(Message);
  Messages.push_back({Message.Kind, Message.cSourceListPos, Message.Line, std::string(Message.Text)});
}

void TAssembler::WriteError(std::string_view Text, bool bWithInvocations) {
  const int Source = Lexer.Lex.cSourceListPos;
  const std::string Line = " : " + std::string(Text);
  MessageLine({TMessageKind::mkError, Source, StatStartLine, Text}, PositionPrefix(Source, StatStartLine) + Line);
  MarkLine(Source, StatStartLine, Text, 'E');
  if (!bWithInvocations) return;
  // Where each active macro expansion was invoked, innermost first.
  const std::string Note = std::string(Text) + " (in the macro expanded here)";
  for (int32_t Depth = Lexer.Lex.pActiveMacro; Depth >= 1; --Depth) {
    const TMacroStackEntry& Call = Lexer.MacroStack[Depth];
    MessageLine({TMessageKind::mkNote, Call.InvocationSrc, Call.InvocationLine, Note},
                PositionPrefix(Call.InvocationSrc, Call.InvocationLine) + Line);
    MarkLine(Call.InvocationSrc, Call.InvocationLine, Text, 'E');
  }
}

void TAssembler::AddError(int Code) {
  if (AddErrorKeepingLine(Code)) Lexer.SkipToEndOfLine();
}

// An ordinary statement error whose statement goes on reading; true when it was counted.
bool TAssembler::AddErrorKeepingLine(int Code) {
  if (!CountError()) return false;
  if (bReportEveryPass || nPass > 1) WriteError(MessageText(Code), true);
  return true;
}

void TAssembler::AddErrorText(int Code, std::string_view Extra, bool bSkipLine) {
  if (!CountError()) return;
  if (nPass > 1) WriteError(std::string(MessageText(Code)) + std::string(Extra), false);
  if (bSkipLine) Lexer.SkipToEndOfLine();
}

void TAssembler::AddFatalError(int Code) {
  bStatementReads = true;
  LastErrorLine = StatStartLine;
  ++nErrors;
  bReportsOn = true;
  WriteError(MessageText(Code), false);
  bAbort = true;
  bEndPass = true;
}

// A warning or a note: not counted, shown only while reports are on. Line 0 makes an
// indented continuation line.
void TAssembler::AdvisoryLine(int32_t Line, TMessageKind Kind, std::string_view Text) {
  bStatementReads = true;
  if (!bReportsOn) return;
  const int Source = Lexer.Lex.cSourceListPos;
  static constexpr std::string_view ContinuationIndent = "             ";  // 13 blanks
  if (Line == 0) {
    MessageLine({Kind, Source, 0, Text}, std::string(ContinuationIndent) + std::string(Text));
    return;
  }
  const std::string_view Label = Kind == TMessageKind::mkWarning ? " : Warning! " : " : Note - ";
  MessageLine({Kind, Source, Line, Text}, PositionPrefix(Source, Line) + std::string(Label) + std::string(Text));
}

void TAssembler::AddWarning(int32_t Line, std::string_view Text) { AdvisoryLine(Line, TMessageKind::mkWarning, Text); }

void TAssembler::AddNote(int32_t Line, std::string_view Text) { AdvisoryLine(Line, TMessageKind::mkNote, Text); }

// An error found in the middle of reading an item: the lexer is mid-item, so the rest of the
// line is left to the statement.
void TAssembler::LexError(int Code) { AddErrorKeepingLine(Code); }

void TAssembler::LexFatalError(int Code) { AddFatalError(Code); }

void TAssembler::LexLeadingZeroWarning(std::string_view NumberText) {
  AddWarning(StatStartLine, "The leading-zero in \"" + std::string(NumberText) +
                                "\" means it's an octal number...");
  AddWarning(0, "To avoid this warning add an O (oh) or \"Q\" so I know it's deliberate -> " +
                    std::string(NumberText.substr(1)) + "Q for example");
}

bool TAssembler::LexEvaluateKeywordText(std::string& Text) {
  TExpRes Result;
  Get_Expr(Result);
  if (Result.Sort != erString) return false;
  Text = std::move(Result.Str);
  return true;
}

}  // namespace quor
