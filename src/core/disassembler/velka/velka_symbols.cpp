/*
 * Keeps the symbols in a vector and threads each one, by index, onto two singly linked chains: one
 * for an 8-bit hash of its value and one for an 8-bit hash of its name, with the chain heads in
 * two 256-entry arrays where -1 means empty. Add links a symbol in at the head of both chains, the
 * finders walk one chain from its head, and Clear resets every head.
 */
#include "disassembler/velka/velka_symbols.h"

namespace quor {

// Only the two low bytes count: for 0x1234 the result is 0x12 ^ 0x34 = 0x26.
uint8_t TDissSymbols::ValueHash(int32_t Value) {
  const auto V = static_cast<uint32_t>(Value);
  return static_cast<uint8_t>((V >> 8) ^ V);
}

uint8_t TDissSymbols::NameHash(std::string_view Name) {
  // The seed is the length modulo 256; each byte then gives Hash = Ch + (Hash ^ Ch), so names
  // differing only in case hash apart.
  auto Hash = static_cast<uint8_t>(Name.size());
  for (const char c : Name) {
    const auto Ch = static_cast<uint8_t>(c);
    Hash = static_cast<uint8_t>(Ch + (Hash ^ Ch));
  }
  return Hash;
}

void TDissSymbols::Clear() {
  Symbols.clear();
  ValueHeads.fill(-1);
  NameHeads.fill(-1);
}

TSymbolAdd TDissSymbols::Add(std::string_view Name, int32_t Val, TDissLabelType Sort) {
  // The duplicate test comes first, so a repeated name reports saDuplicate even when the table is
  // full.
  if (FindName(Name) != nullptr) return TSymbolAdd::saDuplicate;
  if (Symbols.size() >= MaxSymbols) return TSymbolAdd::saFull;
  const auto Index = static_cast<int32_t>(Symbols.size());
  // The heads are array entries, not vector elements, so these references survive the push_back
  // below.
  int32_t& ValueHead = ValueHeads[ValueHash(Val)];
  int32_t& NameHead = NameHeads[NameHash(Name)];
  Symbols.push_back(TDissSymbol{std::string(Name), Val, true, Sort, ValueHead, NameHead});
  ValueHead = Index;
  NameHead = Index;
  return TSymbolAdd::saAdded;
}

const TDissSymbol* TDissSymbols::FindName(std::string_view Name) const {
  for (int32_t i = NameHeads[NameHash(Name)]; i >= 0; i = Symbols[i].NextWithSameNameHash) {
    if (Symbols[i].Name == Name) return &Symbols[i];
  }
  return nullptr;
}

const TDissSymbol* TDissSymbols::FindValue(int64_t Val, TDissLabelType Sort) const {
  // A value outside the 32-bit range cannot be stored, so it is refused before the cast could wrap
  // it onto another value.
  if (Val < INT32_MIN || Val > INT32_MAX) return nullptr;
  const auto Value = static_cast<int32_t>(Val);
  // One chain mixes sorts and colliding values, so both must match.
  for (int32_t i = ValueHeads[ValueHash(Value)]; i >= 0; i = Symbols[i].NextWithSameHash) {
    if (Symbols[i].Val == Value && Symbols[i].Sort == Sort) return &Symbols[i];
  }
  return nullptr;
}

}  // namespace quor
