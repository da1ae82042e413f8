#pragma once
// Velka's names: code labels (addresses that start a line) and data labels (values that
// name bytes and addresses), found by name and by value through two tables of 256 hash
// chains. A new name goes to the head of both chains, so of several names with one value
// the one defined last is found first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum TDissLabelType : uint8_t { ltVoid, ltCode, ltData };

struct TDissSymbol {
  std::string Name;
  int32_t Val = 0;
  bool bDefined = false;
  TDissLabelType Sort = ltVoid;
  int32_t NextWithSameHash = -1;      // the next symbol of this value hash, -1 at the end
  int32_t NextWithSameNameHash = -1;  // the next symbol of this name hash, -1 at the end
};

enum class TSymbolAdd : uint8_t { saAdded, saDuplicate, saFull };

class TDissSymbols {
 public:
  static constexpr size_t MaxSymbols = 65990;

  TDissSymbols() { Clear(); }

  static uint8_t ValueHash(int32_t Value);
  static uint8_t NameHash(std::string_view Name);

  void Clear();
  // Refuses a name that exists (exact comparison) and a symbol beyond MaxSymbols.
  TSymbolAdd Add(std::string_view Name, int32_t Val, TDissLabelType Sort);
  const TDissSymbol* FindName(std::string_view Name) const;
  // The first symbol of this sort and value in the value's chain.
  const TDissSymbol* FindValue(int64_t Val, TDissLabelType Sort) const;

  // In the order of definition.
  const std::vector<TDissSymbol>& All() const { return Symbols; }

 private:
  std::vector<TDissSymbol> Symbols;
  std::array<int32_t, 256> ValueHeads{};
  std::array<int32_t, 256> NameHeads{};
};

}  // namespace quor
