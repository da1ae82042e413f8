#include "assembler/lexer.h"

#include <algorithm>

#include "common/crc32.h"
#include "common/text.h"

namespace quor {

bool TLexer::GetLine() {
  lTxt = {};
  Lex.LPos = 1;
  Lex.LEnd = 0;
  const TSourceLines* Lines = Sources[Lex.cSourceListPos];
  if (!Lines) return false;
  while (Lex.Line < static_cast<int32_t>(Lines->size())) {
    const std::string& Text = (*Lines)[Lex.Line++];
    if (!Text.empty()) {
      lTxt = Text;
      Lex.LEnd = static_cast<int32_t>(Text.size());
      return true;
    }
  }
  return false;
}

// Re-derives the line text of a restored position. A position past the end of a source
// has no line (LEnd 0); otherwise it reads line `Line` of its source.
void TLexer::AttachCurrentLine() {
  const TSourceLines* Lines = Sources[Lex.cSourceListPos];
  if (Lex.LEnd > 0 && Lines && Lex.Line >= 1 && Lex.Line <= static_cast<int32_t>(Lines->size())) {
    lTxt = (*Lines)[Lex.Line - 1];
    Lex.LEnd = static_cast<int32_t>(lTxt.size());
  } else {
    lTxt = {};
    Lex.LEnd = 0;
  }
}

// Where the item about to be read starts, and the current item's state before it.
inline void TLexer::BeginItem() {
  Lex.ILine = Lex.Line;
  Lex.ITxt.clear();
  PendingText = nullptr;
  NoteReadingPoint();
}

// The common replayed item: the one after the last, with nothing to report, no setting it
// depends on and its text in its line. False, having changed nothing, for any other. The
// reading position is inside the line. The record's value is given to every field that
// holds one: only the field of the item's kind is ever read.
inline bool TLexer::ReplayPlainItem() {
  constexpr uint16_t NeedsCare = ifLineEnd | ifBackslash | ifTextStored | ifTextUpper | ifOctalWarning | ifIllegalString;
  if (Keywords.Generation() != ReplayKeywordGeneration) return false;
  const TItemRecord* Record = ItemCache.FindNext(Lex.cSourceListPos, Lex.Line, Lex.LPos);
  if (!Record) return false;
  if (Record->Bits & (NeedsCare | ifDependencyFlags)) {
    if (Record->Bits == ifLineEnd) {
      // Only blanks are left: the next line starts, as reading the blanks would find.
      const TItem Previous = Lex.Item;
      BeginItem();
      Lex.LPos = Lex.LEnd + 1;
      StartNextLine(Previous);
      return true;
    }
    if ((Record->Bits & NeedsCare) || !ReadUnderSettingsNow(*Record)) return false;
    ++nSettingDependentReads;
  }
  BeginItem();
  PendingText = lTxt.data() + Record->TextStart - 1;
  PendingLength = Record->TextLength;
  Lex.LPos = Record->End;
  Lex.Item = Record->Kind();
  Lex.INumVal = static_cast<int32_t>(Record->Value);
  Lex.IHash = Record->Value;
  Lex.ICharCode = static_cast<uint16_t>(Record->Value);
  Lex.ITokVal = static_cast<TToken>(Record->Extra);
  if (Lex.Item == I_Ident) {
    if (Lex.pActiveMacro >= 1 && !bSkipping) SubstituteParameter();
  } else if (Record->Has(ifTerminator)) {
    AfterTerminator();
  } else if (Lex.Item == I_Float) {
    IFltVal = DecimalValue(ItemText());
  }
  return true;
}

// A later pass replays nearly every item through the first test; the rest of the work is
// kept out of line so that this path stays short.
void TLexer::NextItem() {
  if (bReplayItems) {
    if (Lex.LPos <= Lex.LEnd) {
      if (ReplayPlainItem()) return;
    } else {
      // The end of the line was read: nothing is left in it to replay or to record.
      const TItem Previous = Lex.Item;
      BeginItem();
      StartNextLine(Previous);
      return;
    }
  }
  ReadNextItem();
}

// At the end of a line: the next line's start, or the end of the source.
inline void TLexer::StartNextLine(TItem Previous) {
  if (GetLine()) {
    Lex.Item = I_EOL;
    if (bReplayItems) ItemCache.ExpectLine(Lex.cSourceListPos, Lex.Line);
  } else {
    // Every line yields one end of line; the end of the source then stays I_Null.
    Lex.Item = (Previous == I_EOL || Previous == I_Null) ? I_Null : I_EOL;
  }
}

void TLexer::ReadNextItem() {
  const TItem Previous = Lex.Item;
  BeginItem();
  if (bReplayItems && Lex.LPos <= Lex.LEnd && !ItemCache.KnownAbsent(Lex.cSourceListPos, Lex.Line, Lex.LPos) &&
      ReplayItem()) {
    return;
  }
  while (Lex.LPos <= Lex.LEnd && HasClass(lTxt[Lex.LPos - 1], ccBlank)) ++Lex.LPos;
  if (Lex.LPos > Lex.LEnd) {
    if (bReplayItems && Lex.LastLPos <= Lex.LEnd) RememberLineEnd();
    StartNextLine(Previous);
    return;
  }
  const int32_t TextStart = Lex.LPos;
  const char c = lTxt[TextStart - 1];
  if (c == '\\' && Lex.pActiveMacro != 0 && !bSkipping) {
    if (bReplayItems) RememberBackslash(TextStart);
    ReadKeywordFromExpression();
    return;
  }
  ScanFlags = 0;
  ReadItem(c);
  if (ScanFlags & ifDependencyFlags) ++nSettingDependentReads;
  if (bReplayItems) RememberItem(TextStart);
  FinishItem();
}

// Reads the item that starts with c into the current item. What it reads depends only on
// the line's text and on the settings it notes in ScanFlags; what else the item asks for
// (reports, parameter substitution) is left to FinishItem.
void TLexer::ReadItem(char c) {
  switch (c) {
    case ';':
      Lex.LPos = Lex.LEnd + 1;
      Lex.Item = I_EOL;
      return;
    case '/':
      if (At(Lex.LPos + 1) == '/') {
        Lex.LPos = Lex.LEnd + 1;
        Lex.Item = I_EOL;
        return;
      }
      ReadPunctuation(c);
      return;
    case '"':
    case '\'':
      ReadQuoted(c);
      return;
    case '$':
      ReadHexAfterPrefix(Lex.LPos + 1);
      return;
    case '%':
      ReadBinaryPercent();
      return;
    case '\\':
      // Outside macro bodies, and while skipping, "\" is punctuation.
      ScanFlags |= ifBackslash;
      ReadPunctuation(c);
      return;
    default:
      if (HasClass(c, ccDigit)) {
        ReadNumber();
      } else if (HasClass(c, ccIdentifierStart)) {
        ReadIdentifier();
      } else {
        ReadPunctuation(c);
      }
      return;
  }
}

// What the item just read asks for, whether it was read from the text or replayed.
void TLexer::FinishItem() {
  switch (Lex.Item) {
    case I_Ident:
      if (!bSkipping && Lex.pActiveMacro >= 1) SubstituteParameter();
      return;
    case I_Char:
      if (Lex.ICharCode == CharCode(',') || Lex.ICharCode == CharCode(')')) AfterTerminator();
      return;
    default:
      break;
  }
  if (ScanFlags & ifIllegalString) Host.LexError(203);
  if ((ScanFlags & ifOctalWarning) && *pWarnLeadingZero != 0 && !bSkipping) Host.LexLeadingZeroWarning(ItemText());
}

void TLexer::ReadIdentifier() {
  const int32_t Start = Lex.LPos;
  while (Lex.LPos <= Lex.LEnd && HasClass(lTxt[Lex.LPos - 1], ccIdentifierPart)) ++Lex.LPos;
  const std::string_view Text = lTxt.substr(Start - 1, Lex.LPos - Start);
  Lex.ITxt.assign(Text);
  Lex.IHash = NameHash(Text);
  const TToken Token = Keywords.LookupToken(Text, Lex.IHash);
  if (Token != tNil) {
    Lex.Item = I_TokenN;
    Lex.ITokVal = Token;
    return;
  }
  Lex.Item = I_Ident;
}

// A formal parameter's name inside a macro body: read the actual argument's items from
// the calling line instead, until its terminator brings the reading back here.
bool TLexer::SubstituteParameter() {
  const auto& Params = MacroStack[Lex.pActiveMacro].LocalParameterList;
  const auto Match = std::find_if(Params.begin(), Params.end(),
                                  [&](const TMacroParam& Param) { return Param.Name == ItemText(); });
  if (Match == Params.end()) return false;
  if (Lex.pParserParamStack >= ParamStackSize) {
    Host.LexFatalError(212);
    Lex.Item = I_Null;
    return false;
  }
  TParserParamPtr& Entry = ParamStack[++Lex.pParserParamStack];
  SaveLexPos(Entry.ReturnPos);
  Entry.LexTermLine = Match->LexTermLine;
  Entry.LexTermPos = Match->LexTermPos;
  Entry.LexTermSrc = Match->LexTermSrc;
  RestoreLexPosKeepSegment(Match->Pos);
  Lex.SValid = false;
  LookItem();
  return true;
}

void TLexer::ReadKeywordFromExpression() {
  ++nSettingDependentReads;
  const int32_t ItemLine = Lex.ILine;
  ++Lex.LPos;
  std::string Text;
  const bool bString = Host.LexEvaluateKeywordText(Text);
  // Read the item that ended the expression again.
  Lex.LPos = Lex.LastLPos;
  Lex.LEnd = Lex.LastLEnd;
  Lex.Line = Lex.LastLine;
  Lex.cSourceListPos = Lex.LastSource;
  AttachCurrentLine();
  Lex.SValid = false;
  Lex.ILine = ItemLine;
  const TToken Token = bString ? Keywords.LookupToken(Text) : tNil;
  PendingText = nullptr;
  if (Token == tNil) {
    Host.LexError(201);
    Lex.Item = I_Null;
    Lex.ITxt.clear();
    return;
  }
  Lex.Item = I_TokenN;
  Lex.ITokVal = Token;
  Lex.ITxt = std::move(Text);
}

// Every "," and ")" notes where it ends: the end of a macro argument is found that way.
void TLexer::AfterTerminator() {
  TermLine = Lex.Line;
  TermPos = Lex.LPos;
  TermSrc = Lex.cSourceListPos;
  if (Lex.pParserParamStack == 0) return;
  const TParserParamPtr& Top = ParamStack[Lex.pParserParamStack];
  if (Top.LexTermLine != Lex.Line || Top.LexTermPos != Lex.LPos ||
      Top.LexTermSrc != Lex.cSourceListPos) {
    return;
  }
  // The substituted argument is used up: continue in the macro body after the name.
  const int32_t Depth = Lex.pParserParamStack;
  RestoreLexPosKeepSegment(Top.ReturnPos);
  Lex.pParserParamStack = Depth - 1;
  GetItem();
}

namespace {

// The two-character punctuation items: <= <> >= && << >> /* */ != .. == := :: || ^^ -- ++
constexpr bool IsPair(char c, char Next) {
  switch (c) {
    case '<': return Next == '=' || Next == '>' || Next == '<';
    case '>': return Next == '=' || Next == '>';
    case ':': return Next == '=' || Next == ':';
    case '/': return Next == '*';
    case '*': return Next == '/';
    case '!':
    case '=': return Next == '=';
    case '&':
    case '.':
    case '|':
    case '^':
    case '-':
    case '+': return Next == c;
    default: return false;
  }
}

}  // namespace

void TLexer::ReadPunctuation(char c) {
  Lex.Item = I_Char;
  Lex.ITxt.push_back(c);
  ++Lex.LPos;
  const char Next = At(Lex.LPos);
  if (IsPair(c, Next)) {
    Lex.ITxt.push_back(Next);
    ++Lex.LPos;
    Lex.ICharCode = CharCode(c, Next);
  } else {
    Lex.ICharCode = CharCode(c);
  }
}

void TLexer::SkipToEndOfLine() {
  if (!Lex.SValid && (Lex.Item == I_EOL || Lex.Item == I_Null)) return;
  for (;;) {
    if (!Lex.SValid) {
      NextItem();
      Lex.SValid = true;
    }
    if (Lex.Item == I_EOL || Lex.Item == I_Null) break;
    Lex.SValid = false;
  }
  bEolPinned = true;
}

void TLexer::DiscardRestOfLine() {
  Lex.LPos = Lex.LEnd + 1;
  Lex.SValid = false;
}

void TLexer::ResetLexer() {
  Lex.Line = 0;
  Lex.LPos = 1;
  Lex.LEnd = 0;
  Lex.SValid = false;
  Lex.Item = I_Null;
  lTxt = {};
  bSkipping = false;
  bEolPinned = false;
  GetItem();
}

void TLexer::StartSource(int cSlot, const TSourceLines* Lines) {
  Sources[cSlot] = Lines;
  Lex.cSourceListPos = cSlot;
  Lex.Line = 0;
  Lex.LPos = 1;
  Lex.LEnd = 0;
  Lex.SValid = false;
  lTxt = {};
  bEolPinned = false;
}

void TLexer::ResetLexStacks() {
  Lex.pActiveMacro = 0;
  Lex.pParserParamStack = 0;
  IncludeDepth = 0;
  Lex.ITxt.clear();
  PendingText = nullptr;
  Lex.cSourceListPos = 0;
  // The stacks' entries are written whenever they are pushed and read only below their
  // depth, so emptying the depths is enough; clearing 768 saved positions every pass is not.
}

void TLexer::FreeLexer() {
  ResetLexStacks();
  for (auto& Entry : MacroStack) Entry.LocalParameterList.clear();
  lTxt = {};
  Sources.fill(nullptr);
  ItemCache.Clear();
}

void TLexer::RestoreLexPos(const TLexPos& Pos, bool RestoreParamStack) {
  const int32_t ParamDepth = Lex.pParserParamStack;
  Lex = Pos;
  PendingText = nullptr;
  if (!RestoreParamStack) Lex.pParserParamStack = ParamDepth;
  AttachCurrentLine();
}

void TLexer::RestoreLexPosKeepSegment(const TLexPos& Pos) {
  const int32_t ParamDepth = Lex.pParserParamStack;
  const int32_t Segment = Lex.pCurrSegment;
  Lex = Pos;
  PendingText = nullptr;
  Lex.pParserParamStack = ParamDepth;
  Lex.pCurrSegment = Segment;
  AttachCurrentLine();
}

void TLexer::RestoreLexPosKeepScope(const TLexPos& Pos) {
  std::string Prefix = std::move(Lex.ProcPrefix);
  const int32_t ParamDepth = Lex.pParserParamStack;
  const int32_t Segment = Lex.pCurrSegment;
  Lex = Pos;
  PendingText = nullptr;
  Lex.ProcPrefix = std::move(Prefix);
  Lex.pParserParamStack = ParamDepth;
  Lex.pCurrSegment = Segment;
  AttachCurrentLine();
}

std::string TLexer::ShowItem() const {
  switch (Lex.Item) {
    case I_Null: return "Null";
    case I_EOL: return "EOL";
    case I_TokenN: return "Token {" + std::string(ItemText()) + "}";
    case I_Ident: return "Ident {" + std::string(ItemText()) + "}";
    case I_Char: return "Char {" + std::string(ItemText()) + "}";
    case I_Integer: return "Integer {" + std::string(ItemText()) + "}";
    case I_Unknown: return "Unknown {" + std::string(ItemText()) + "}";
    case I_String: return "String \"" + std::string(ItemText()) + "\"";
    default: return "WTF ?";
  }
}

}  // namespace quor
