#include "gnu_messages.h"

#include <algorithm>

namespace quor::cli {

namespace {

std::string_view KindText(TMessageKind Kind) {
  switch (Kind) {
    case TMessageKind::mkError: return "error";
    case TMessageKind::mkWarning: return "warning";
    case TMessageKind::mkNote: break;
  }
  return "note";
}

}  // namespace

std::string TGnuMessages::Line(const TReportMessage& Message) {
  TMessageKind Kind = Message.Kind;
  if (Message.Line == 0) {
    Kind = TMessageKind::mkNote;
  } else {
    cLastSlot = Message.cSourceListPos;
    LastLine = Message.Line;
  }
  // The report's own texts may start with " - " to follow "Warning!"; here they stand alone.
  std::string_view Text = Message.Text;
  Text.remove_prefix(std::min(Text.find_first_not_of(" -"), Text.size()));
  return FileOfSlot(cLastSlot) + ":" + std::to_string(LastLine) + ": " + std::string(KindText(Kind)) + ": " +
         std::string(Text);
}

}  // namespace quor::cli
