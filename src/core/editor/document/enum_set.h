/*
 * Stores a set of enumeration members as one 32-bit word, with the member of value n at bit n.
 * Testing, adding and removing a member are then single mask operations, and two sets are equal
 * when their words are.
 */
#pragma once
// A set of the members of a small enumeration whose values are 0, 1, 2, ... (at most 32).
#include <cstdint>
#include <initializer_list>

namespace quor {

template <typename TEnum>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<TEnum> Members) {
    for (TEnum Member : Members) Include(Member);
  }

  constexpr bool Has(TEnum Member) const { return (Bits & Bit(Member)) != 0; }
  constexpr void Include(TEnum Member) { Bits |= Bit(Member); }
  constexpr void Exclude(TEnum Member) { Bits &= ~Bit(Member); }
  constexpr void Set(TEnum Member, bool bOn) { bOn ? Include(Member) : Exclude(Member); }
  constexpr bool Empty() const { return Bits == 0; }
  constexpr bool operator==(const TEnumSet&) const = default;

 private:
  // Member values must lie in 0-31, because shifting a 32-bit 1 by 32 or more is undefined. For
  // example, member 3 gives mask 8.
  static constexpr uint32_t Bit(TEnum Member) { return uint32_t{1} << static_cast<unsigned>(Member); }

  uint32_t Bits = 0;
};

}  // namespace quor
