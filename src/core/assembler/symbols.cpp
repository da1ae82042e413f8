/*
 * Implements the symbol table's storage and its value rules. DeclareHashed finds a name by probing
 * the slot array; otherwise it appends a record to the deque and fills the empty slot, doubling
 * the slots once records exceed half of them. The define and set functions are static rules on one
 * record. Each treats a null record as success and gives an Undef symbol a kind; otherwise each
 * confirms, moves or rejects the value based on the kind, the read-only flag and the pass in which
 * the value was last set. They return an outcome and leave counting and messages to the caller.
 */
#include "assembler/symbols.h"

#include "common/crc32.h"

namespace quor {

// Only the low seven bits select a name, so 0x83 gives "Integer"; kinds 8 and above give an empty
// string.
const char* SymbolKindName(int Mode) {
  static constexpr const char* Names[] = {"Undef", "Addr",   "Var",   "Integer",
                                          "String", "Float", "Macro", "Segment"};
  const int Kind = Mode & 0x7F;
  return Kind < 8 ? Names[Kind] : "";
}

TSymbolTable::TSymbolTable() { ClearSymbols(); }

// pLastLab is cleared because the record it pointed to has just been removed.
void TSymbolTable::ClearSymbols() {
  Records.clear();
  Slots.assign(InitialSlots, TSlot{});
  pLastLab = nullptr;
}

// Each old entry is reinserted by its stored hash with linear probing, so no name is hashed again
// and no record moves. The mask needs a power-of-two slot count, which doubling 4096 keeps.
void TSymbolTable::Grow() {
  std::vector<TSlot> Old(Slots.size() * 2);
  Old.swap(Slots);
  const size_t Mask = Slots.size() - 1;
  for (const TSlot& Slot : Old) {
    if (!Slot.Symbol) continue;
    size_t c = Slot.Hash & Mask;
    while (Slots[c].Symbol) c = (c + 1) & Mask;
    Slots[c] = Slot;
  }
}

TRec* TSymbolTable::DeclareHashed(uint32_t Hash, std::string_view Prefix, std::string_view Name,
                                  int32_t nPass, int32_t Line, int32_t SourceID) {
  // Probe returns either the name's slot or the empty slot where the name belongs; a new symbol is
  // stored in that same slot below.
  int32_t c = Probe(Hash, Prefix, Name);
  // An existing symbol is returned as it is: its Line, SourceID and LastPass are not updated.
  if (Slots[c].Symbol) return pLastLab = Slots[c].Symbol;

  // Appending to a deque keeps earlier records at their addresses, so the pointers held in slots
  // stay valid.
  TRec& Symbol = Records.emplace_back();
  Symbol.Name.reserve(Prefix.size() + Name.size());
  Symbol.Name.append(Prefix).append(Name);
  Symbol.Len = static_cast<int32_t>(Symbol.Name.size());
  Symbol.CRC = static_cast<int32_t>(Hash);
  Symbol.LastPass = nPass;
  Symbol.Line = Line;
  Symbol.SourceID = SourceID;
  Slots[c] = TSlot{Hash, &Symbol};
  // The check runs after storing: with 4096 slots, the 2049th record (2049 × 2 = 4098) doubles
  // them to 8192.
  if (Records.size() * 2 > Slots.size()) Grow();  // keep probe runs short
  return pLastLab = &Symbol;
}

namespace {

// The value rule of labels and variables: an equal value is confirmed; a different one is
// an error within one pass and a move from one pass to the next.
TSymbolOutcome ConfirmOrMove(TRec* S, int32_t V, int32_t nPass) {
  // For example, a label at 100 defined again as 104 in the same pass gives soRedefined and keeps
  // 100; defined as 104 in the next pass, it stores 104 and gives soMoved.
  if (V != S->IntValue) {
    if (S->LastPass == nPass) return TSymbolOutcome::soRedefined;
    S->IntValue = V;
    S->LastPass = nPass;
    return TSymbolOutcome::soMoved;
  }
  S->LastPass = nPass;
  return TSymbolOutcome::soOk;
}

}  // namespace

TSymbolOutcome TSymbolTable::DefineLabel(TRec* S, int32_t V, int32_t nPass) {
  if (!S) return TSymbolOutcome::soOk;
  // The flag is recomputed on each definition; it is set again only for an Addr symbol whose value
  // moved or clashed.
  S->bRedefined = false;
  switch (S->Mode) {
    case VarType::Undef:
      S->Mode = VarType::Addr;
      S->IntValue = V;
      S->LastPass = nPass;
      return TSymbolOutcome::soOk;
    case VarType::Addr: {
      const TSymbolOutcome Outcome = ConfirmOrMove(S, V, nPass);
      S->bRedefined = Outcome != TSymbolOutcome::soOk;
      return Outcome;
    }
    // Defining a label whose name is a macro changes nothing and reports success.
    case VarType::Macro:
      return TSymbolOutcome::soOk;
    default:
      return TSymbolOutcome::soWrongKind;
  }
}

TSymbolOutcome TSymbolTable::DefineVar(TRec* S, int32_t V, int32_t nPass) {
  if (!S) return TSymbolOutcome::soOk;
  switch (S->Mode) {
    case VarType::Undef:
      S->Mode = VarType::Var;
      // A new variable starts with VarSize 0.
      S->VarSize = 0;
      S->IntValue = V;
      S->LastPass = nPass;
      return TSymbolOutcome::soOk;
    case VarType::Var:
      return ConfirmOrMove(S, V, nPass);
    default:
      return TSymbolOutcome::soWrongKind;
  }
}

namespace {

// Stores a result of any kind; the symbol takes the result's kind.
TSymbolOutcome StoreResult(TRec* S, const TExpRes& R) {
  switch (R.Sort) {
    case erInteger:
      S->Mode = VarType::Integer;
      S->IntValue = R.Int;
      return TSymbolOutcome::soOk;
    case erString:
      S->Mode = VarType::String;
      S->StrValue = R.Str;
      return TSymbolOutcome::soOk;
    case erFloat:
      S->Mode = VarType::Float;
      S->FltValue = static_cast<double>(R.Float);
      return TSymbolOutcome::soOk;
    // An error result leaves the symbol's kind unchanged and is reported as the wrong kind.
    case erError:
      break;
  }
  return TSymbolOutcome::soWrongKind;
}

bool SameValue(const TRec* S, const TExpRes& R) {
  switch (S->Mode) {
    case VarType::Integer: return R.Sort == erInteger && R.Int == S->IntValue;
    case VarType::String: return R.Sort == erString && R.Str == S->StrValue;
    // Float values are compared at double precision, the precision FltValue stores.
    case VarType::Float: return R.Sort == erFloat && static_cast<double>(R.Float) == S->FltValue;
    default: return false;
  }
}

}  // namespace

TSymbolOutcome TSymbolTable::SetSymbolValue(TRec* S, const TExpRes& R, bool ReadOnly, int32_t nPass) {
  if (!S) return TSymbolOutcome::soOk;
  switch (S->Mode) {
    // An Undef symbol takes its read-only flag from this call, and later calls keep that flag.
    case VarType::Undef:
      S->LastPass = nPass;
      S->bReadOnly = ReadOnly;
      return StoreResult(S, R);
    case VarType::Integer:
    case VarType::String:
    case VarType::Float:
      S->LastPass = nPass;
      // A read-only symbol accepts only the same kind and value again. A writable one may change
      // kind; for example, an Integer set to a string becomes a String.
      if (S->bReadOnly) return SameValue(S, R) ? TSymbolOutcome::soOk : TSymbolOutcome::soWrongKind;
      return StoreResult(S, R);
    default:
      return TSymbolOutcome::soWrongKind;
  }
}

TSymbolOutcome TSymbolTable::SetSymbolString(TRec* S, std::string_view Text, int32_t nPass) {
  if (!S) return TSymbolOutcome::soOk;
  if (S->Mode == VarType::Undef) {
    S->Mode = VarType::String;
    // Unlike in SetSymbolFloat, LastPass is set only when the symbol is created; assigning a new
    // string to an existing symbol leaves it unchanged.
    S->LastPass = nPass;
  } else if (S->Mode != VarType::String) {
    return TSymbolOutcome::soWrongKind;
  }
  S->StrValue.assign(Text);
  return TSymbolOutcome::soOk;
}

TSymbolOutcome TSymbolTable::SetSymbolFloat(TRec* S, double Value, int32_t nPass) {
  if (!S) return TSymbolOutcome::soOk;
  if (S->Mode == VarType::Undef) {
    S->Mode = VarType::Float;
  } else if (S->Mode != VarType::Float) {
    return TSymbolOutcome::soWrongKind;
  }
  S->FltValue = Value;
  // LastPass is updated on every successful call, for new and existing symbols alike.
  S->LastPass = nPass;
  return TSymbolOutcome::soOk;
}

}  // namespace quor
