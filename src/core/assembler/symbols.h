#pragma once
// The symbol table of one assembly: labels, variables, constants, macros and segments.
// Names are compared case-sensitively. Look-ups hash the name (optionally in two parts,
// prefix and rest) and probe an open-addressed slot array that holds each symbol's hash,
// so a look-up touches one symbol record only when the hash matches and never allocates.
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/expression_result.h"
#include "assembler/lex_position.h"
#include "common/crc32.h"

namespace quor {

enum class VarType : uint8_t { Undef, Addr, Var, Integer, String, Float, Macro, Segment };

// What only a macro symbol carries: where its body starts and its formal parameters.
struct TMacroDefinition {
  TLexPos StartLex;
  std::vector<TMacroParam> pMacroParams;
};

struct TRec {
  std::string Name;      // full name including any procedure prefix
  int32_t Len = 0;
  int32_t CRC = 0;
  int32_t Line = 0;      // line where the symbol was created
  int32_t SourceID = 0;  // source where the symbol was created
  int32_t LastPass = 0;  // pass in which the value was last set or confirmed
  VarType Mode = VarType::Undef;
  bool bReadOnly = false;
  int32_t IntValue = 0;
  double FltValue = 0;
  std::string StrValue;
  int32_t VarSize = 0;
  std::unique_ptr<TMacroDefinition> pMacro;  // a macro's body and parameters
  bool bInternal = false;
  // Look-ups are counted in a table that results share too (the breakpoint language's):
  // counting is no change of what the table holds.
  mutable int32_t ReferenceCount = 0;
  bool bRedefined = false;
};

// What a value-setting rule decided; the caller counts and reports.
enum class TSymbolOutcome : uint8_t {
  soOk,
  soMoved,       // the value differs from the previous pass: count a redefinition
  soRedefined,   // a second, different definition in one pass: "Label Redefined"
  soWrongKind,   // the symbol's kind does not take this value: "Syntax Error"
};

const char* SymbolKindName(int Mode);

class TSymbolTable {
 public:
  TSymbolTable();

  void ClearSymbols();
  TRec* FindSymbol(std::string_view Name, bool CountReference) {
    return FindSymbol({}, Name, CountReference);
  }
  // Looks up Prefix followed by Name without building the joined text.
  TRec* FindSymbol(std::string_view Prefix, std::string_view Name, bool CountReference) {
    return FindHashed(NameHash(Prefix, Name), Prefix, Name, CountReference);
  }
  // With the name's hash already known (NameHash of Prefix and Name).
  TRec* FindHashed(uint32_t Hash, std::string_view Prefix, std::string_view Name, bool CountReference) {
    TRec* Symbol = Slots[Probe(Hash, Prefix, Name)].Symbol;
    if (!Symbol) return nullptr;
    if (CountReference) ++Symbol->ReferenceCount;
    return Symbol;
  }
  // The same look-ups in a table that is only read (the one an assembly's result holds).
  const TRec* FindSymbol(std::string_view Name, bool CountReference) const {
    const TRec* Symbol = Slots[Probe(NameHash({}, Name), {}, Name)].Symbol;
    if (Symbol && CountReference) ++Symbol->ReferenceCount;
    return Symbol;
  }
  // Finds or creates the symbol (kind Undef); either way it becomes pLastLab.
  TRec* DeclareLabel(std::string_view Prefix, std::string_view Name, int32_t nPass, int32_t Line,
                     int32_t SourceID) {
    return DeclareHashed(NameHash(Prefix, Name), Prefix, Name, nPass, Line, SourceID);
  }
  TRec* DeclareLabel(std::string_view Name, int32_t nPass, int32_t Line, int32_t SourceID) {
    return DeclareLabel({}, Name, nPass, Line, SourceID);
  }
  TRec* DeclareHashed(uint32_t Hash, std::string_view Prefix, std::string_view Name, int32_t nPass,
                      int32_t Line, int32_t SourceID);

  static TSymbolOutcome DefineLabel(TRec* Symbol, int32_t Value, int32_t nPass);
  static TSymbolOutcome DefineVar(TRec* Symbol, int32_t Value, int32_t nPass);
  static TSymbolOutcome SetSymbolValue(TRec* Symbol, const TExpRes& Result, bool ReadOnly,
                                       int32_t nPass);
  static TSymbolOutcome SetSymbolString(TRec* Symbol, std::string_view Text, int32_t nPass);
  static TSymbolOutcome SetSymbolFloat(TRec* Symbol, double Value, int32_t nPass);

  // Every symbol in creation order (the order of every listing and report).
  const std::deque<TRec>& Symbols() const { return Records; }
  std::deque<TRec>& Symbols() { return Records; }
  size_t Count() const { return Records.size(); }

  TRec* pLastLab = nullptr;

 private:
  struct TSlot {
    uint32_t Hash = 0;
    TRec* Symbol = nullptr;  // none for an empty slot
  };
  static constexpr size_t InitialSlots = 4096;

  static bool NameEquals(const std::string& Full, std::string_view Prefix, std::string_view Name) {
    if (Full.size() != Prefix.size() + Name.size()) return false;
    const char* Text = Full.data();
    return (Prefix.empty() || std::memcmp(Text, Prefix.data(), Prefix.size()) == 0) &&
           std::memcmp(Text + Prefix.size(), Name.data(), Name.size()) == 0;
  }
  // The slot of the name, or the empty slot where it would go.
  int32_t Probe(uint32_t Hash, std::string_view Prefix, std::string_view Name) const {
    const size_t Mask = Slots.size() - 1;
    for (size_t c = Hash & Mask;; c = (c + 1) & Mask) {
      const TSlot& Slot = Slots[c];
      if (!Slot.Symbol) return static_cast<int32_t>(c);
      if (Slot.Hash == Hash && NameEquals(Slot.Symbol->Name, Prefix, Name)) return static_cast<int32_t>(c);
    }
  }
  void Grow();

  std::vector<TSlot> Slots;
  std::deque<TRec> Records;  // stable addresses: symbols are never deleted during an assembly
};

}  // namespace quor
