#pragma once
// The source lexer: turns the lines of the project's sources into items, one current item
// at a time, and carries the item-level machinery of macros (parameter substitution and
// saved reading positions). It reads lines in place; it never reads files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/item_cache.h"
#include "assembler/keyword_table.h"
#include "assembler/lex_position.h"
#include "image/source_provider.h"

namespace quor {

// What the lexer asks of the assembler around it.
class TLexerHost {
 public:
  // An error of the current statement; the rest of the line is not skipped.
  virtual void LexError(int Code) = 0;
  virtual void LexFatalError(int Code) = 0;
  // A number with a leading zero read as octal, while leading-zero warnings are on.
  virtual void LexLeadingZeroWarning(std::string_view NumberText) = 0;
  // Evaluates a full expression for the "\" keyword construction; true when the result
  // is a string, which is then in Text.
  virtual bool LexEvaluateKeywordText(std::string& Text) = 0;

 protected:
  ~TLexerHost() = default;
};

class TLexer {
 public:
  static constexpr int MacroStackSize = 255;
  static constexpr int ParamStackSize = 255;

  TLexer(const TKeywordTable& Keywords, TLexerHost& Host) : Keywords(Keywords), Host(Host) {}

  // lexer.cpp
  void SetSource(int cSlot, const TSourceLines* Lines) { Sources[cSlot] = Lines; }
  const TSourceLines* Source(int cSlot) const { return Sources[cSlot]; }
  bool GetLine();
  void NextItem();
  void LookItem() {
    if (!Lex.SValid) {
      NextItem();
      Lex.SValid = true;
    }
    while (MultiLineDepth >= 1 && Lex.Item == I_EOL && !bEolPinned) {
      Lex.SValid = false;
      NextItem();
      Lex.SValid = true;
    }
  }
  void GetItem() {
    if (!Lex.SValid) NextItem();
    Lex.SValid = false;
    bEolPinned = false;
  }
  // Consumes the items of the current line, leaving its end as the unconsumed look-ahead
  // that an expression spanning lines may not read past.
  void SkipToEndOfLine();
  // Drops the rest of the current line's text unread (comment lines).
  void DiscardRestOfLine();
  void ResetLexer();
  // Goes on reading at the first line of another source (INCLUDE).
  void StartSource(int cSlot, const TSourceLines* Lines);
  // Replaying items read before instead of reading the lines again: on (or off) for a new
  // assembly, starting with nothing read.
  void StartItemReplay(bool bOn);
  // The lines of a source were read again: what was read from the old ones is forgotten.
  void ForgetSourceItems(int cSlot) { ItemCache.ForgetSource(cSlot); }
  bool ReplayingItems() const { return bReplayItems; }
  // How many items were read so far whose reading depended on a setting (the radix, quotes
  // read as numbers, string escapes) or built a keyword: a statement that read none reads
  // the same whatever the settings.
  uint32_t SettingDependentReads() const { return nSettingDependentReads; }
  // Goes on reading at position LPos of the current line, with no item looked at; LPos is
  // after the current item (a statement's operand skipped).
  void ResumeAt(int32_t LPos) {
    Lex.LPos = LPos;
    Lex.SValid = false;
    if (bReplayItems) ItemCache.SkipTo(Lex.cSourceListPos, Lex.Line, LPos);
  }
  void ResetLexStacks();
  void FreeLexer();
  void SaveLexPos(TLexPos& Pos) const {
    Pos = Lex;
    if (PendingText) Pos.ITxt.assign(PendingText, PendingLength);
  }
  void RestoreLexPos(const TLexPos& Pos, bool RestoreParamStack);
  void RestoreLexPosKeepSegment(const TLexPos& Pos);
  void RestoreLexPosKeepScope(const TLexPos& Pos);
  // The current item's text. A replayed item's text is read from its line only when asked
  // for, so its ITxt is left empty: read the text through here.
  std::string_view ItemText() const {
    return PendingText ? std::string_view(PendingText, PendingLength) : std::string_view(Lex.ITxt);
  }
  // Whether that text stands in a source line, where it stays while further items are read.
  bool ItemTextIsInLine() const { return PendingText != nullptr; }
  // A description of the current item for the detailed report.
  std::string ShowItem() const;
  // Whether the current item is the punctuation Text (one or two characters).
  bool IsChar(std::string_view Text) const {
    return Lex.Item == I_Char && Lex.ICharCode == CharCode(Text[0], Text.size() > 1 ? Text[1] : '\0');
  }
  bool IsToken(TToken Token) const { return Lex.Item == I_TokenN && Lex.ITokVal == Token; }
  // Reading a macro body, or an argument of an active call (which is read at the calling
  // line's position and depth).
  bool InMacroExpansion() const { return Lex.pActiveMacro >= 1 || Lex.pParserParamStack >= 1; }

  // Live state: the current reading position and item.
  TLexPos Lex;
  long double IFltVal = 0;
  std::string_view lTxt;

  // Flags that steer the lexer, set by the statements.
  bool bSkipping = false;
  bool bQuoteIsNumber = true;
  bool bRadixSet = false;
  int32_t Radix = 8;
  const int32_t* pSupportStringEscapes = &OptionOff;
  const int32_t* pWarnLeadingZero = &OptionOff;
  void ClearOptionSources() { pSupportStringEscapes = pWarnLeadingZero = &OptionOff; }
  int32_t MultiLineDepth = 0;  // open parentheses of the expression being evaluated

  // The last "," or ")" item read.
  int32_t TermLine = 0, TermPos = 0, TermSrc = 0;

  // Macro calls and parameter substitution (the macro statements fill the call stack).
  std::array<TMacroStackEntry, MacroStackSize + 1> MacroStack;
  std::array<TParserParamPtr, ParamStackSize + 1> ParamStack;

  // The include stack: the position to resume when an included source ends.
  struct TSourceRef {
    TLexPos ReturnLexPos;
  };
  std::array<TSourceRef, 256> IncludeStack;
  int32_t IncludeDepth = 0;

 private:
  static constexpr int32_t OptionOff = 0;

  // lexer.cpp
  void AttachCurrentLine();
  void BeginItem();
  void StartNextLine(TItem Previous);
  // Everything but the common replayed item; never inlined, so that NextItem stays short.
  [[gnu::noinline]] void ReadNextItem();
  void ReadItem(char c);
  void FinishItem();
  void ReadIdentifier();
  bool SubstituteParameter();
  void ReadKeywordFromExpression();
  void AfterTerminator();
  void ReadPunctuation(char c);
  // lexer_replay.cpp
  bool ReplayPlainItem();
  bool ReplayItem();
  bool ReadUnderSameSettings(const TItemRecord& Record) const {
    return !(Record.Bits & ifDependencyFlags) || ReadUnderSettingsNow(Record);
  }
  bool ReadUnderSettingsNow(const TItemRecord& Record) const;
  void RememberItem(int32_t TextStart);
  void RememberLineEnd();
  void RememberBackslash(int32_t TextStart);
  void StoreRecord(const TItemRecord& Record);
  int32_t RadixKey() const { return bRadixSet ? Radix : 0; }
  // lexer_numbers.cpp
  void ReadNumber();
  bool ReadPlainDecimal();
  void ReadHexAfterPrefix(int32_t DigitsStart);
  void ReadRoman(int32_t DigitsStart);
  void ReadInRadix();
  void ReadBinaryPercent();
  void ReadDecimalFraction();
  // lexer_strings.cpp
  void ReadQuoted(char Quote);

  // Where the item about to be read starts.
  void NoteReadingPoint() {
    Lex.LastLPos = Lex.LPos;
    Lex.LastLEnd = Lex.LEnd;
    Lex.LastLine = Lex.Line;
    Lex.LastSource = Lex.cSourceListPos;
  }
  char At(int32_t Pos) const { return (Pos >= 1 && Pos <= Lex.LEnd) ? lTxt[Pos - 1] : '\0'; }

  const TKeywordTable& Keywords;
  TLexerHost& Host;
  std::array<const TSourceLines*, MaxSources> Sources{};
  bool bEolPinned = false;
  // What reading the current item found besides the item (TItemFlags): the reports it
  // owes and the settings it depends on.
  uint16_t ScanFlags = 0;
  bool bReplayItems = false;
  // The text of a replayed current item, where it stands in its line (ITxt then is empty).
  const char* PendingText = nullptr;
  uint32_t PendingLength = 0;
  TItemCache ItemCache;
  uint32_t ReplayKeywordGeneration = 0;  // the keyword table the cached items were read with
  uint32_t nSettingDependentReads = 0;
};

// Applies the escape sequences of strings (\n, \x41, \101, \z ...) in place.
void ApplyStringEscapes(std::string& Text);
// Value of quoted text read as a number: each character shifts in 8 bits, modulo 2^32.
int32_t CharacterConstantValue(std::string_view Text);
// Value of decimal digits with one decimal point.
long double DecimalValue(std::string_view Text);

}  // namespace quor
