/*
 * Converts one Motorola line into Quor's dialect: it splits the line into fields, converts the
 * label, operation, operand and comment one at a time, and rebuilds the line from the collected
 * edits. TLineConversion holds the line's fields, the pending edits and the first problem found.
 * Run decides what kind of line it is, Statement sends each operation kind to its operand handler,
 * and Finish applies the edits through RebuildLine. Each handler records what it changed in the
 * result's change list; when a handler fails, Keep drops those changes and returns the original
 * line with the port mark and the problem. DefinedLabel and IncludedName reuse the same split for
 * the passes over every source.
 */
#include "porting/line_converter.h"

#include <algorithm>
#include <vector>

#include "common/text.h"
#include "porting/field_layout.h"
#include "porting/label_renamer.h"
#include "porting/motorola_line.h"
#include "porting/operand_fields.h"
#include "porting/operations.h"
#include "porting/text_operand.h"

namespace quor::porting {

namespace {

// Inherent instructions take no operand, so everything after them is comment; FCC, FCS and FCN
// read a delimited string; every other kind reaching here reads one blank-free field.
TOperandShape ShapeOf(TOperationKind Kind) {
  switch (Kind) {
    case TOperationKind::Inherent: return TOperandShape::None;
    case TOperationKind::Text: return TOperandShape::Delimited;
    default: return TOperandShape::Field;
  }
}

bool HasUpper(std::string_view Text) {
  return std::any_of(Text.begin(), Text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The operation as Quor spells it, in the source's case where the source used one case.
std::string QuorOperation(std::string_view Source, const TOperation& Operation) {
  // An instruction has no Quor spelling and keeps its source word. A source word with no capital
  // letter gives all lower case, and any other gives all upper case: "bsz" gives "zmb", and "Fcs"
  // gives "FCC".
  std::string Word(Operation.Quor.empty() ? Source : Operation.Quor);
  const bool bLower = !HasUpper(Source);
  for (char& c : Word) c = bLower ? LowerAscii(c) : UpperAscii(c);
  return Word;
}

// Strips one pair of matching single or double quotes, so "'lib.asm'" gives lib.asm; a lone quote
// or a mismatched pair is left as it is.
std::string Unquoted(std::string_view Name) {
  if (Name.size() >= 2 && (Name.front() == '"' || Name.front() == '\'') && Name.back() == Name.front()) {
    return std::string(Name.substr(1, Name.size() - 2));
  }
  return std::string(Name);
}

// Only FCS and FCN, in any case, change how the string ends; FCC and every other word is plain.
TTextKind TextKindOf(std::string_view Operation) {
  std::string Upper(Operation);
  for (char& c : Upper) c = UpperAscii(c);
  if (Upper == "FCS") return TTextKind::LastBitSet;
  if (Upper == "FCN") return TTextKind::ZeroEnded;
  return TTextKind::Plain;
}

class TLineConversion {
 public:
  TLineConversion(std::string_view Text, const TLineContext& Context, TConvertedLine& Result)
      : Text(Text), Context(Context), Result(Result), Line(SplitLabelAndOperation(Text)) {}

  void Run() {
    Result.Text = std::string(Text);
    if (Line.Shape == TLineShape::Blank) return;
    if (Line.Shape == TLineShape::Comment) {
      CommentLine();
      return;
    }
    // A line the port kept before stays as it is (its mark may hold anything).
    if (Text.find(PortMark) != std::string_view::npos) {
      Changes().Add(pcNotConverted, "marked " + std::string(PortMark) + " before");
      return;
    }
    // A failing statement leaves Problem set, and Keep then discards every edit in favour of the
    // marked original.
    if (!Statement()) Keep();
  }

 private:
  std::string_view Text;
  const TLineContext& Context;
  TConvertedLine& Result;
  TMotorolaLine Line;
  // Edits are pushed in the order the fields are handled (label, operand, operation, comment), not
  // in column order; Finish sorts them.
  std::vector<TFieldEdit> Edits;
  std::string Problem;
  std::string_view QuorSpelling;  // the operation as the operand decided it, if it did

  TLineChanges& Changes() { return Result.Changes; }

  // Quor takes "*/" at the start of a statement as the end of a block comment.
  void CommentLine() {
    const std::string_view Comment = Line.Comment.Of(Text);
    if (!Comment.starts_with("*/")) return;
    Result.Text = std::string(Text.substr(0, Line.Comment.Start)) + ";" + std::string(Comment);
    Changes().Add(pcComment, "\"*/\" starts the line");
  }

  void Keep() {
    // Edits and changes made before the failure are dropped because the line is not converted at
    // all, so the report shows only the reason.
    Result.Changes.List.clear();
    Result.Text = std::string(Text) + " " + std::string(PortMark) + " " + Problem;
    Changes().Add(pcNotConverted, Problem);
  }

  bool Fail(std::string Why) {
    Problem = std::move(Why);
    return false;
  }

  // A field whose new text equals the old one makes no edit, so a line that needs no change is
  // rebuilt with its original spacing.
  void Replace(TSpan Span, std::string NewText) {
    if (NewText != Span.Of(Text)) Edits.push_back(TFieldEdit{Span, std::move(NewText)});
  }

  // bNeedsColon is set for a label standing alone or before a listing directive, and such a label
  // gets a colon; otherwise a colon stays only if the source had one. The span includes the
  // source's colon, so name and colon are replaced together: "LOOP.1" alone may become "LOOP_1:".
  // Expects Context.Expression.Renames to point at a map.
  void Label(bool bNeedsColon) {
    if (Line.Label.Empty()) return;
    const std::string Source(Line.Label.Of(Text));
    std::string Name = Source;
    if (const auto Found = Context.Expression.Renames->find(Source); Found != Context.Expression.Renames->end()) {
      Name = Found->second;
      Changes().Add(pcLabelRenamed, Source + " -> " + Name);
    }
    const bool bColon = Line.bLabelColon || bNeedsColon;
    if (bColon && !Line.bLabelColon) Changes().Add(pcLabelColon, Name + ":");
    Replace(TSpan{Line.Label.Start, Line.Label.End + (Line.bLabelColon ? 1 : 0)}, Name + (bColon ? ":" : ""));
  }

  void Comment() {
    if (Line.Comment.Empty()) return;
    const std::string_view Comment = Line.Comment.Of(Text);
    // A comment that already starts with ";" stays as it is; any other text after the operand is
    // free text and gets a ";" in front.
    if (Comment.starts_with(';')) return;
    Changes().Add(pcFreeComment, std::string(Comment));
    Replace(Line.Comment, ";" + std::string(Comment));
  }

  bool Statement() {
    if (Line.Operation.Empty()) {  // a label alone, perhaps with a comment
      Label(true);
      Comment();
      Finish();
      return true;
    }
    const std::string_view OperationText = Line.Operation.Of(Text);
    const TOperation Operation = FindOperation(OperationText);
    if (Operation.Kind == TOperationKind::Unknown) {
      return Fail("unknown operation " + std::string(OperationText));
    }
    // The listing directive and everything after it become one comment, so "  TTL demo" becomes "
    // ;TTL demo"; its label, if any, gets a colon.
    if (Operation.Kind == TOperationKind::Listing) {
      Label(true);
      Changes().Add(pcListingDirective, std::string(OperationText) + " becomes a comment");
      Replace(TSpan{Line.Operation.Start, Text.size()}, ";" + std::string(Text.substr(Line.Operation.Start)));
      Finish();
      return true;
    }
    Label(false);
    SplitOperand(Text, ShapeOf(Operation.Kind), Line);
    if (!Operand(Operation, OperationText)) return false;
    // The operation is replaced after the operand because a text operand may choose the
    // operation's spelling; otherwise the table's spelling is used, or for an instruction its own
    // word.
    Replace(Line.Operation, QuorOperation(OperationText, TOperation{Operation.Kind, QuorSpelling.empty() ? Operation.Quor : QuorSpelling}));
    Comment();
    Finish();
    return true;
  }

  bool Operand(const TOperation& Operation, std::string_view OperationText) {
    const std::string_view Operand = Line.Operand.Of(Text);
    switch (Operation.Kind) {
      case TOperationKind::Inherent: return true;
      case TOperationKind::Text: {
        const TTextKind Kind = TextKindOf(OperationText);
        TConvertedText Converted = ConvertTextOperand(Operand, Kind, Context.Expression, Changes());
        if (!Converted.bOk) return Fail(Converted.Problem);
        QuorSpelling = Converted.Operation;
        if (Kind != TTextKind::Plain) {
          Changes().Add(pcDirective, std::string(OperationText) + " -> " + std::string(QuorSpelling));
        }
        Replace(Line.Operand, Converted.Operand);
        return true;
      }
      case TOperationKind::Fill: return Fill(Operand);
      case TOperationKind::End: return End(Operand);
      case TOperationKind::Include: return Include(Operand, OperationText);
      case TOperationKind::ZeroBlock:
      case TOperationKind::Set:
        Changes().Add(pcDirective, std::string(OperationText) + " -> " + std::string(Operation.Quor));
        // BSZ and SET are first recorded as renamed directives and then converted like any other
        // operand list.
        [[fallthrough]];
      default: {
        if (Operand.empty()) return true;
        // Only instructions have an empty Quor spelling, so only their fields may be read as
        // registers; directive fields are always expressions.
        const bool bInstruction = Operation.Quor.empty();
        TConvertedOperand Converted = ConvertOperandFields(Operand, bInstruction, Context.Expression, Changes());
        if (!Converted.bOk) return Fail(Converted.Problem);
        Replace(Line.Operand, Converted.Joined());
        return true;
      }
    }
  }

  bool Fill(std::string_view Operand) {
    TConvertedOperand Converted = ConvertOperandFields(Operand, false, Context.Expression, Changes());
    if (!Converted.bOk) return Fail(Converted.Problem);
    if (Converted.Fields.size() != 2) return Fail("FILL needs value,count");
    // The fields are converted first and then swapped: "FILL 255,16", if conversion leaves both
    // fields unchanged, gives "DS 16,255".
    const std::string Quor = Converted.Fields[1] + "," + Converted.Fields[0];
    Changes().Add(pcFill, "FILL " + std::string(Operand) + " -> DS " + Quor);
    Replace(Line.Operand, Quor);
    return true;
  }

  // END's operand is optional: a word that names no label of the program is a comment.
  bool End(std::string_view Operand) {
    if (Operand.empty()) return true;
    // Changes go to a trial list and are copied over only when the operand is kept as an address,
    // so a comment word leaves no conversion changes behind.
    TLineChanges Trial;
    TConvertedOperand Converted = ConvertOperandFields(Operand, false, Context.Expression, Trial);
    // An operand that names nothing, such as a plain number, counts as an address because all_of
    // holds on an empty list; any undefined name turns the whole rest of the line into a comment.
    // Expects Context.Labels to be set.
    const bool bAddress = Converted.bOk && Converted.Fields.size() == 1 &&
                          std::all_of(Converted.Names.begin(), Converted.Names.end(),
                                      [&](const std::string& Name) { return Context.Labels->IsDefined(Name); });
    if (!bAddress) {
      // The operand and any existing comment merge into one comment, which Comment then marks with
      // ";".
      Line.Comment = TSpan{Line.Operand.Start, Text.size()};
      Line.Operand = TSpan{};
      return true;
    }
    for (auto& Change : Trial.List) Changes().Add(Change.first, std::move(Change.second));
    Replace(Line.Operand, Converted.Joined());
    return true;
  }

  bool Include(std::string_view Operand, std::string_view OperationText) {
    if (Operand.empty()) return Fail("INCLUDE without a name");
    const std::string Name = Unquoted(Operand);
    std::string NewName = Name;
    if (Context.IncludeNames) {
      if (const auto Found = Context.IncludeNames->find(Name); Found != Context.IncludeNames->end()) {
        NewName = Found->second;
      }
    }
    const std::string Quor = "\"" + NewName + "\"";
    // A change is reported unless the operand already is the quoted new name and the source wrote
    // INCLUDE in upper case; USE, or include in lower case, is always reported.
    if (Quor != Operand || QuorOperation(OperationText, TOperation{}) != "INCLUDE") {
      Changes().Add(pcInclude, std::string(OperationText) + " " + std::string(Operand) + " -> INCLUDE " + Quor);
    }
    Replace(Line.Operand, Quor);
    return true;
  }

  void Finish() {
    // RebuildLine needs edits in column order; every span comes from a different field, so sorting
    // by start puts them in that order.
    std::sort(Edits.begin(), Edits.end(),
              [](const TFieldEdit& a, const TFieldEdit& b) { return a.Span.Start < b.Span.Start; });
    Result.Text = RebuildLine(Text, Edits);
  }
};

}  // namespace

TConvertedLine ConvertLine(std::string_view Text, const TLineContext& Context) {
  TConvertedLine Result;
  TLineConversion(Text, Context, Result).Run();
  return Result;
}

// Only a statement line can define a label; a label standing alone still counts, and its colon is
// not part of the span.
std::string_view DefinedLabel(std::string_view Text) {
  const TMotorolaLine Line = SplitLabelAndOperation(Text);
  return Line.Shape == TLineShape::Statement ? Line.Label.Of(Text) : std::string_view{};
}

// The operand is read as a plain field, and only for INCLUDE or USE, so "USE 'lib.asm'" gives
// lib.asm.
std::string IncludedName(std::string_view Text) {
  TMotorolaLine Line = SplitLabelAndOperation(Text);
  if (Line.Shape != TLineShape::Statement || Line.Operation.Empty()) return {};
  if (FindOperation(Line.Operation.Of(Text)).Kind != TOperationKind::Include) return {};
  SplitOperand(Text, TOperandShape::Field, Line);
  return Unquoted(Line.Operand.Of(Text));
}

}  // namespace quor::porting
