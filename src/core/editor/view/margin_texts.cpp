/*
 * Turns a line's marker, error message, time stamp, session, number and author into the short
 * texts that the margin fields and the line's end show. Each function formats one value and
 * returns an empty string where there is nothing to show.
 */
#include "editor/view/margin_texts.h"

#include <cstdio>
#include <ctime>

#include "editor/document/packed_time.h"

namespace quor {

std::string MarkerText(uint8_t Mark) {
  if (Mark == MarkNone) return {};
  if (Mark == MarkGeneral) return "M";
  if (Mark == MarkerCode(0)) return "0";
  // Only the low four bits choose the digit, so a mark of 0x1A shows "A".
  return std::string(1, "0123456789ABCDEF"[Mark & 0xF]);
}

std::string ErrorKindText(const TLine& Line) {
  if (Line.ErrorMsg.empty()) return {};
  if (Line.ErrorMsg == Line.ErrorMsgIgnore) return "I";
  return Line.ErrorMsg.substr(0, 1);
}

std::string ErrorLineText(const TLine& Line) {
  if (Line.ErrorMsg.empty() || Line.ErrorMsg == Line.ErrorMsgIgnore) return {};
  return Line.ErrorMsg.substr(1);
}

std::string StampDateText(uint32_t Stamp) {
  std::tm Local{};
  if (!UnpackDosDateTime(Stamp, Local)) return "xx-xx-xxxx";
  char Text[48];
  // The std::tm fields count months from 0 and years from 1900, hence the two offsets.
  std::snprintf(Text, sizeof Text, "%02d/%02d/%04d", Local.tm_mday, Local.tm_mon + 1, Local.tm_year + 1900);
  return Text;
}

std::string StampTimeText(uint32_t Stamp) {
  std::tm Local{};
  if (!UnpackDosDateTime(Stamp, Local)) return "xx-xx-xx";
  char Text[48];
  std::snprintf(Text, sizeof Text, "%02d:%02d:%02d", Local.tm_hour, Local.tm_min, Local.tm_sec);
  return Text;
}

std::string SessionText(int32_t Session) {
  char Text[48];
  std::snprintf(Text, sizeof Text, "%3d", Session);
  return Text;
}

std::string LineNumberText(int32_t L) {
  char Text[48];
  std::snprintf(Text, sizeof Text, "%5d", L);
  return Text;
}

std::string AuthorText(const std::string& Author) {
  char Text[48];
  // The width pads a shorter name with spaces to 8 characters, and the precision cuts a longer one
  // after 11.
  std::snprintf(Text, sizeof Text, "%-8.11s", Author.c_str());
  return Text;
}

}  // namespace quor
