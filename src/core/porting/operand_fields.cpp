/*
 * Converts an operand one field at a time. SplitOperandFields cuts the operand at top-level
 * commas. ConvertOperandFields then peels each field's addressing prefixes and closing bracket,
 * keeps register fields, and hands the rest to ConvertExpression, collecting the names it reports.
 * The first expression that fails ends the whole conversion with its problem, and Joined puts the
 * fields back together with bare commas.
 */
#include "porting/operand_fields.h"

#include <algorithm>

#include "common/text.h"
#include "porting/character_constants.h"
#include "porting/quor_names.h"

namespace quor::porting {

namespace {

// X, X+, X++, -X, --X and the registers of lists and accumulator offsets.
bool IsRegisterField(std::string_view Field) {
  while (!Field.empty() && Field.front() == '-') Field.remove_prefix(1);
  while (!Field.empty() && Field.back() == '+') Field.remove_suffix(1);
  // Auto-increment and auto-decrement marks are stripped first, so "--Y" and "X++" both test as
  // registers.
  return IsRegisterName(Field);
}

// The 6309's registers are no keywords while the 6809 is selected, so a 6809 program may
// have labels of those names: a bare E, F, W or V that the program renames is a label.
bool IsRenamedLabel(std::string_view Field, const TExpressionContext& Context) {
  static constexpr std::string_view Only6309[] = {"E", "F", "W", "V", "e", "f", "w", "v"};
  const bool b6309 = std::find(std::begin(Only6309), std::end(Only6309), Field) != std::end(Only6309);
  // Only these eight spellings can be taken as labels; every other register name is always read as
  // a register.
  return b6309 && Context.Renames && Context.Renames->contains(std::string(Field));
}

// A register written in mixed case is no Quor keyword: upper case it.
std::string RegisterField(std::string_view Field) {
  std::string Text(Field);
  bool bLower = false, bUpper = false;
  for (const char c : Text) {
    bLower |= c >= 'a' && c <= 'z';
    bUpper |= c >= 'A' && c <= 'Z';
  }
  // Only mixed case is changed: "Pcr" becomes "PCR", while "pcr" and "PCR" stay as they are.
  if (bLower && bUpper) {
    for (char& c : Text) c = UpperAscii(c);
  }
  return Text;
}

}  // namespace

std::vector<std::string_view> SplitOperandFields(std::string_view Operand) {
  std::vector<std::string_view> Fields;
  size_t Start = 0;
  int Depth = 0;
  size_t Pos = 0;
  while (Pos < Operand.size()) {
    const char c = Operand[Pos];
    if (c == '\'') {
      Pos += ReadCharConstant(Operand, Pos).Length;
      continue;
    }
    if (c == '"') {
      const size_t Close = Operand.find('"', Pos + 1);
      Pos = Close == std::string_view::npos ? Operand.size() : Close + 1;
      continue;
    }
    if (c == '(') ++Depth;
    if (c == ')') --Depth;
    if (c == ',' && Depth == 0) {
      Fields.push_back(Operand.substr(Start, Pos - Start));
      Start = Pos + 1;
    }
    ++Pos;
  }
  // The last field is pushed even when it is empty, so there is always at least one field: "0,X"
  // gives "0" and "X", ",X+" gives "" and "X+", and "(1,2),Y" gives "(1,2)" and "Y".
  Fields.push_back(Operand.substr(Start));
  return Fields;
}

std::string TConvertedOperand::Joined() const {
  std::string Text;
  for (size_t i = 0; i < Fields.size(); ++i) {
    if (i > 0) Text += ',';
    Text += Fields[i];
  }
  return Text;
}

TConvertedOperand ConvertOperandFields(std::string_view Operand, bool bRegisters, const TExpressionContext& Context,
                                       TLineChanges& Changes) {
  TConvertedOperand Result;
  for (std::string_view Field : SplitOperandFields(Operand)) {
    std::string Prefix, Suffix;
    // Any run of #, [, < and > is peeled off. "[<$10,X]" gives a first field with prefix "[<" and
    // expression "$10", then "X]", which becomes register X with suffix "]".
    while (!Field.empty() && std::string_view("#[<>").find(Field.front()) != std::string_view::npos) {
      Prefix += Field.front();
      Field.remove_prefix(1);
    }
    if (!Field.empty() && Field.back() == ']') {
      Suffix = "]";
      Field.remove_suffix(1);
    }
    // An empty field, such as the one before ",X", stays empty, and register fields skip
    // expression conversion.
    if (Field.empty() || (bRegisters && IsRegisterField(Field) && !IsRenamedLabel(Field, Context))) {
      Result.Fields.push_back(Prefix + RegisterField(Field) + Suffix);
      continue;
    }
    TConvertedExpression Expression = ConvertExpression(Field, Context, Changes);
    if (!Expression.bOk) {
      Result.Problem = std::move(Expression.Problem);
      return Result;
    }
    Result.Names.insert(Result.Names.end(), Expression.Names.begin(), Expression.Names.end());
    Result.Fields.push_back(Prefix + Expression.Text + Suffix);
  }
  Result.bOk = true;
  return Result;
}

}  // namespace quor::porting
