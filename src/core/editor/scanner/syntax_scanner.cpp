/*
 * Scans one line into its block-comment depth, fold depth, marker and, in full mode, colouring
 * stream. TScanner walks Text from Position, handing each character to a reader chosen by its
 * class, and each reader advances Position. Comment-coloured text only grows PendingComment, which
 * is flushed as one record before any other record and at the end, so adjacent comment pieces
 * merge. Depth starts at ComLi and Fold at Nesti; in quick mode nothing is written to Data.
 * Compress copies the result into the line.
 */
#include "editor/scanner/syntax_scanner.h"

#include <algorithm>

#include "common/text.h"
#include "editor/scanner/scan_constants.h"

namespace quor {

namespace {

// X digits are accepted as binary digits, matching ScanInteger, which reads them as 0.
bool IsBinaryDigit(char Ch) { return Ch == '0' || Ch == '1' || Ch == 'x' || Ch == 'X'; }

class TScanner {
 public:
  TScanner(std::string_view Text, int32_t ComLi, int32_t Nesti, bool bQuick, const TEditorCharClasses& Classes,
           const TTokenClassifier& Classifier)
      : Text(Text), Classes(Classes), Classifier(Classifier), bQuick(bQuick), Depth(ComLi), Nesti(Nesti), Fold(Nesti) {}

  TScanResult Run();

 private:
  // Depth above zero means a block comment carried in through ComLi or opened on this line is
  // still open.
  bool InComment() const { return Depth > 0; }
  bool Is(const TCharSet& Class, size_t At) const {
    return At < Text.size() && Class[static_cast<unsigned char>(Text[At])];
  }
  // A binary prefix at Position followed, past blanks and dots, by a binary digit.
  bool BinaryFollows() const;

  // The colouring stream.
  void PutByte(uint32_t Value) { Result.Data += static_cast<char>(Value & 0xFF); }
  void PutWord(uint32_t Value) {
    PutByte(Value);
    PutByte(Value >> 8);
  }
  void PutLong(uint32_t Value) {
    PutWord(Value);
    PutWord(Value >> 16);
  }
  void FlushComment();
  void Comment(size_t Length) { PendingComment += Length; }
  void CountedRun(TScanRecord Kind, size_t Length);  // blanks, errors, comment: word counts
  void Error(size_t Length);
  void Character(char Ch);
  void Identifier(size_t Length);

  void Blanks();
  void IdentifierOrToken();
  void Number();
  void Binary();
  void Hexadecimal();
  void CharacterConstant();
  void StringConstant();
  void SymbolOrCharacter();
  void Token(const TTokenMatch& Match);
  // The constant Text[Position, End) of a kind: its value, or an error run when it does not parse.
  void Constant(TScanRecord Kind, size_t End);

  std::string_view Text;
  const TEditorCharClasses& Classes;
  const TTokenClassifier& Classifier;
  const bool bQuick;
  int Depth;
  const int Nesti;
  int Fold;
  size_t Position = 0;
  size_t PendingComment = 0;
  TScanResult Result;
};

TScanResult TScanner::Run() {
  // Order matters: an identifier start wins over a digit and binary is tried before a hex prefix;
  // each reader moves Position by at least one character, so the loop ends.
  while (Position < Text.size()) {
    const char Ch = Text[Position];
    if (Ch == ' ') Blanks();
    else if (Is(Classes.FIdent1, Position)) IdentifierOrToken();
    else if (IsDigit(Ch)) Number();
    else if (BinaryFollows()) Binary();
    else if (Is(Classes.FHexPfx, Position) && Position + 1 < Text.size() && IsHexDigit(Text[Position + 1]))
      Hexadecimal();
    else if (Classes.FChrPfx && Ch == Classes.FChrPfx) CharacterConstant();
    else if (Is(Classes.FStrPfx, Position)) StringConstant();
    else SymbolOrCharacter();
  }
  FlushComment();
  Result.ComLo = Depth;
  // The fold depth after the line stays within one of Nesti: Nesti 3 with two openers gives Fold
  // 5, stored as 4.
  Result.Nesto = std::clamp(Fold, Nesti - 1, Nesti + 1);
  return Result;
}

bool TScanner::BinaryFollows() const {
  if (!Classes.FBinPfx || Text[Position] != Classes.FBinPfx) return false;
  // Blanks and dots may sit between the prefix and the first digit.
  size_t At = Position + 1;
  while (At < Text.size() && (Text[At] == ' ' || Text[At] == '.')) ++At;
  return At < Text.size() && IsBinaryDigit(Text[At]);
}

void TScanner::FlushComment() {
  if (PendingComment == 0) return;
  const size_t Length = PendingComment;
  PendingComment = 0;
  CountedRun(srComment, Length);
}

void TScanner::CountedRun(TScanRecord Kind, size_t Length) {
  // A pending comment is flushed first so records stay in text order; a comment run itself must
  // not flush, since FlushComment calls back here.
  if (Kind != srComment) FlushComment();
  if (bQuick) return;
  while (Length > 0) {
    // Word counts hold at most 65535, so 70000 blanks become runs of 65535 and 4465.
    const size_t Part = std::min<size_t>(Length, 0xFFFF);
    PutByte(Kind);
    PutWord(static_cast<uint32_t>(Part));
    Length -= Part;
  }
}

void TScanner::Error(size_t Length) {
  // Inside a block comment a failed constant is plain comment text.
  if (InComment()) Comment(Length);
  else CountedRun(srError, Length);
  Position += Length;
}

// One character of its own; the record codes themselves could not stand for characters.
void TScanner::Character(char Ch) {
  if (InComment()) {
    Comment(1);
    return;
  }
  // Bytes equal to record codes 1 to 8 would be misread as records, so such a character is written
  // as a one-character error run.
  if (static_cast<unsigned char>(Ch) >= srBlanks && static_cast<unsigned char>(Ch) <= srToken) {
    CountedRun(srError, 1);
    return;
  }
  FlushComment();
  if (!bQuick) PutByte(static_cast<unsigned char>(Ch));
}

void TScanner::Identifier(size_t Length) {
  if (InComment()) {
    Comment(Length);
    return;
  }
  FlushComment();
  if (bQuick) return;
  for (size_t Done = 0; Done < Length;) {
    // A length byte holds 255, so longer identifiers are split into several records, each followed
    // by its characters.
    const size_t Part = std::min<size_t>(Length - Done, 0xFF);
    PutByte(srIdentifier);
    PutByte(static_cast<uint32_t>(Part));
    Result.Data.append(Text.substr(Position + Done, Part));
    Done += Part;
  }
}

void TScanner::Blanks() {
  const size_t End = std::min(Text.find_first_not_of(' ', Position), Text.size());
  if (InComment()) Comment(End - Position);
  else CountedRun(srBlanks, End - Position);
  Position = End;
}

void TScanner::IdentifierOrToken() {
  size_t End = Position + 1;
  while (Is(Classes.FIdentN, End)) ++End;
  // The alternate register pair of other processors keeps its apostrophe.
  const std::string_view Word = Text.substr(Position, End - Position);
  // Only exactly "af" or "AF" take the apostrophe, before the classifier sees the word.
  if ((Word == "af" || Word == "AF") && End < Text.size() && Text[End] == '\'') ++End;
  const TTokenMatch Match =
      Classifier.FindIdentifier(Text, static_cast<int>(Position), static_cast<int>(End - Position));
  // The match length may differ from the identifier length; Token advances by the match.
  if (Match.Length > 0) {
    Token(Match);
    return;
  }
  Identifier(End - Position);
  Position = End;
}

void TScanner::Number() {
  size_t End = Position;
  TScanRecord Kind = srInteger;
  if (Text[End] == '0' && End + 1 < Text.size() && (Text[End + 1] == 'x' || Text[End + 1] == 'X')) {
    End += 2;
    while (End < Text.size() && IsHexDigit(Text[End])) ++End;
    if (End == Position + 2) {  // "0x" alone
      Error(2);
      return;
    }
    Constant(srInteger, End);
    return;
  }
  while (End < Text.size() && IsDigit(Text[End])) ++End;
  // A dot makes a float that needs digits after it and, after an exponent letter and optional
  // sign, digits again: "12." is an error of three characters, "1.5e-3" a float of six.
  if (End < Text.size() && Text[End] == '.') {
    Kind = srFloat;
    ++End;
    if (End >= Text.size() || !IsDigit(Text[End])) {
      Error(End - Position);
      return;
    }
    while (End < Text.size() && IsDigit(Text[End])) ++End;
    if (End < Text.size() && (Text[End] == 'e' || Text[End] == 'E')) {
      ++End;
      if (End < Text.size() && (Text[End] == '+' || Text[End] == '-')) ++End;
      if (End >= Text.size() || !IsDigit(Text[End])) {
        Error(End - Position);
        return;
      }
      while (End < Text.size() && IsDigit(Text[End])) ++End;
    }
  }
  Constant(Kind, End);
}

void TScanner::Binary() {
  size_t End = Position + 1;
  while (End < Text.size() && (Text[End] == ' ' || Text[End] == '.' || IsBinaryDigit(Text[End]))) ++End;
  Constant(srInteger, End);
}

void TScanner::Hexadecimal() {
  size_t End = Position + 1;
  while (End < Text.size() && IsHexDigit(Text[End])) ++End;
  Constant(srInteger, End);
}

void TScanner::CharacterConstant() {
  const char Delimiter = Text[Position];
  for (size_t At = Position + 1; At < Text.size(); ++At) {
    if (Text[At] != Delimiter) continue;
    if (At + 1 < Text.size() && Text[At + 1] == Delimiter) {
      ++At;  // doubled: the delimiter itself
      continue;
    }
    Constant(srInteger, At + 1);
    return;
  }
  // No closing delimiter: the rest of the line is one error run.
  Error(Text.size() - Position);
}

void TScanner::StringConstant() {
  const char Delimiter = Text[Position];
  // A backslash hides the next character from the end test whether or not strings are formatted.
  for (size_t At = Position + 1; At < Text.size(); ++At) {
    if (Text[At] == '\\') {
      ++At;  // the next character cannot end the string
    } else if (Text[At] == Delimiter) {
      Constant(srString, At + 1);
      return;
    }
  }
  Error(Text.size() - Position);
}

void TScanner::SymbolOrCharacter() {
  // The classifier gets all the text left on the line and reports how much of it is a symbol.
  const TTokenMatch Match = Classifier.FindSymbol(Text.substr(Position));
  if (Match.Length > 0) {
    Token(Match);
    return;
  }
  Character(Text[Position]);
  ++Position;
}

void TScanner::Token(const TTokenMatch& Match) {
  // The match is clipped to the text left, so Position never passes the end.
  const size_t Length = std::min<size_t>(Match.Length, Text.size() - Position);
  const bool bCommentColour = Match.Value & TokenCommentColour;
  const TTokenKind Kind = TokenKindOf(Match.Value);
  auto Emit = [&] {
    // Tokens with the comment-colour bit join the pending comment run.
    if (bCommentColour) {
      Comment(Length);
      return;
    }
    FlushComment();
    if (bQuick) return;
    PutByte(srToken);
    // The record's length byte is capped at 255 while Position still moves by the full length.
    PutByte(static_cast<uint32_t>(std::min<size_t>(Length, 0xFF)));
    PutLong(Match.Value);
  };
  // An opener deepens the nesting; the closer that brings Depth to zero is written as a token, any
  // other counts as comment.
  if (InComment()) {
    // Inside a block comment only openers and closers count.
    if (Kind == tkCommentOpener) ++Depth;
    if (Kind == tkCommentCloser && --Depth == 0) Emit();
    else Comment(Length);
  } else {
    switch (Kind) {
      case tkLineComment:
        Comment(Text.size() - Position);
        Position = Text.size();
        return;
      case tkCommentOpener:
        ++Depth;
        Emit();
        break;
      case tkCommentCloser:  // no comment to close
        Error(Length);
        return;
      case tkFoldOpener:
        ++Fold;
        Emit();
        break;
      case tkFoldCloser:
        if (Fold > 0) --Fold;
        Emit();
        break;
      case tkMarker:
        // The low four bits plus one, so 0 still means no marker; a later marker on the line
        // replaces an earlier one.
        Result.SMark = static_cast<uint8_t>((Match.Value & 0xF) + 1);
        Emit();
        break;
      default: Emit(); break;
    }
  }
  Position += Length;
}

void TScanner::Constant(TScanRecord Kind, size_t End) {
  const size_t Length = End - Position;
  if (InComment()) {
    Comment(Length);
    Position = End;
    return;
  }
  if (bQuick) {
    // No stream to write, and whether the constant parses changes no depth: leave it unparsed.
    FlushComment();
    Position = End;
    return;
  }
  const std::string_view Run = Text.substr(Position, Length);
  // The length byte limits a recorded constant to 255 characters; a longer one is an error run.
  bool bParsed = Length <= 0xFF;
  std::string Record;
  // The value goes into Record first, so a constant that fails to parse leaves no partial bytes in
  // the stream.
  auto Append = [&Record](const void* Bytes, size_t Count) { Record.append(static_cast<const char*>(Bytes), Count); };
  if (bParsed && Kind == srInteger) {
    // A constant starting with the character-constant delimiter is read as packed characters.
    const bool bCharacters = Classes.FChrPfx && Run.front() == Classes.FChrPfx;
    const auto Value =
        bCharacters ? ScanCharacters(Run, Classes.FHexPfx) : ScanInteger(Run, Classes.FHexPfx, Classes.FBinPfx);
    bParsed = Value.has_value();
    if (bParsed) {
      const uint8_t Bytes[4] = {static_cast<uint8_t>(*Value), static_cast<uint8_t>(*Value >> 8),
                                static_cast<uint8_t>(*Value >> 16), static_cast<uint8_t>(*Value >> 24)};
      Append(Bytes, 4);
    }
  } else if (bParsed && Kind == srFloat) {
    const auto Value = ScanFloat(Run);
    bParsed = Value.has_value();
    if (bParsed) Append(&*Value, sizeof(double));  // the host is little-endian, as the stream is
  } else if (bParsed) {
    const auto Value = ScanString(Run, Classes.FbFormattedStrings, Classes.FHexPfx);
    // A parsed string is stored with a one-byte size, so one longer than 255 characters is an
    // error.
    bParsed = Value && Value->size() <= 0xFF;
    if (bParsed) {
      Record += static_cast<char>(Value->size());
      Record += *Value;
    }
  }
  if (!bParsed) {
    Error(Length);
    return;
  }
  FlushComment();
  PutByte(Kind);
  PutByte(static_cast<uint32_t>(Length));
  Result.Data += Record;
  Position = End;
}

}  // namespace

TScanResult ScanLine(std::string_view Text, int32_t ComLi, int32_t Nesti, bool bQuick,
                     const TEditorCharClasses& Classes, const TTokenClassifier& Classifier) {
  return TScanner(Text, ComLi, Nesti, bQuick, Classes, Classifier).Run();
}

void TSyntaxLineScanner::Compress(int32_t, TLine& Line, TScanMode Mode) {
  // Only full mode replaces Data; a quick scan leaves the line's previous stream in place.
  TScanResult Result = ScanLine(Line.Text, Line.ComLi, Line.Nesti, Mode == smQuick, Classes, Classifier);
  Line.ComLo = Result.ComLo;
  Line.Nesto = Result.Nesto;
  Line.SMark = Result.SMark;
  if (Mode == smFull) Line.Data = std::move(Result.Data);
}

}  // namespace quor
