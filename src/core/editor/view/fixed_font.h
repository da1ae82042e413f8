#pragma once
// The text attributes of an editor as plain data: the font and its twelve colour overrides.
// The view turns them into platform fonts and pens; colours are $BBGGRR.
#include <array>
#include <cstdint>
#include <string>

namespace quor {

struct TColorOverride {
  uint32_t OColor = 0;
  bool OBold = false;
  bool OUnderline = false;
  bool OParentClr = false;  // use the font's colour instead of OColor

  friend bool operator==(const TColorOverride&, const TColorOverride&) = default;
};

// The overrides, in the font's order.
enum TOverride : uint8_t {
  OvIdent,
  OvToken,
  OvError,
  OvConstant,
  OvComment,
  OvMarker,
  OvTime,
  OvSession,
  OvLineNo,
  OvUser,
  OvUser2,
  OvOverlay,
  OverrideCount,
};

struct TFixedFont {
  std::string FName = "Courier New";
  int FSize = 12;
  uint32_t FColor = 0x000000;
  uint32_t FSelColor = 0xFFFFFF;  // the platform's highlight colours replace these
  uint32_t FSelBkGnd = 0x800000;
  std::array<TColorOverride, OverrideCount> Overrides{};

  // The colour an override draws in.
  uint32_t ColorOf(TOverride Override) const {
    const TColorOverride& O = Overrides[Override];
    return O.OParentClr ? FColor : O.OColor;
  }

  friend bool operator==(const TFixedFont&, const TFixedFont&) = default;
};

}  // namespace quor
