#pragma once
// The information fields of an editor's left margin: which are shown, the settings string
// that stores the choice, and where each field lies (from text widths the view measures in
// its current font).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/enum_set.h"

namespace quor {

enum TVisibleField : uint8_t {
  vfMarkers,
  vfTime,
  vfDate,
  vfLine,
  vfError,
  vfChars,  // the text area
  vfVoid,   // no field
  vfSession,
  vfAuthor,
  vfUser,
  vfDebug,
  vfUser2,
  vfNone,  // no field
};

using TVisibleFields = TEnumSet<TVisibleField>;

// The fields as letters: A author, M markers, T time, D date, S session, L line, E error,
// U user, 2 second user field, Z debug, in that order; a single blank when none is shown.
std::string GetSettingsString(TVisibleFields Fields);
// Exactly the fields whose letters appear, in any order.
TVisibleFields FieldsFromSettingsString(std::string_view Text);

struct TMarginMetrics {
  std::function<int(std::string_view)> TextWidth;  // pixels of a text in the margin's font
  int UserWidthChars = 0;                          // the user field, in widths of "W"
  int User2Width = 0;                              // the second user field, in pixels
  std::string DebugSample = "WWWWWWWWWWW";         // the owner's debug text, when it has one
};

struct TMarginField {
  TVisibleField Field = vfNone;
  int Left = 0;
  int Width = 0;
};

struct TMarginLayout {
  std::vector<TMarginField> Fields;  // left to right
  int Width = 0;                     // all fields and 2 pixels, or 0 when none is shown
};

// The shown fields from left to right: author, markers, date, time, session, line, error,
// user, debug, second user field.
TMarginLayout LayoutMargin(TVisibleFields Fields, const TMarginMetrics& Metrics);

// The field at a pixel column of the margin, or vfChars right of it.
TVisibleField FieldAt(const TMarginLayout& Layout, int X);

}  // namespace quor
