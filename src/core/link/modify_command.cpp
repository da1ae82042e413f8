// m address [data ...]: one write per data item, each sent when the previous one has been
// acknowledged, with strings, repeat groups [ ... ] count, new addresses and "." to end.
#include <algorithm>

#include "common/text.h"
#include "link/tandor_link.h"

namespace quor {

void TTandorLink::StartModify() {
  RepeatStack.clear();
  ModPending.clear();
  if (ReadModifyAddress()) ContinueModify();
}

// The address an m item starts: without one the byte at the address is shown and the
// command ends (false).
bool TTandorLink::ReadModifyAddress() {
  Eval.LookItem();
  if (Eval.IsIdent("m")) Eval.GetItem();
  if (!Eval.Evaluate()) {
    ShowModifiedByte();
    return false;
  }
  ModAddr = static_cast<uint32_t>(Eval.Result());
  return true;
}

// Reads items until one sends a write (whose acknowledgement comes back here) or the
// command ends.
void TTandorLink::ContinueModify() {
  for (;;) {
    if (!ModPending.empty()) {
      const size_t Length = std::min<size_t>(ModPending.size(), ChunkSize);
      const std::string Piece = ModPending.substr(0, Length);
      ModPending.erase(0, Length);
      ModifyWrite({reinterpret_cast<const uint8_t*>(Piece.data()), Piece.size()});
      return;
    }
    Eval.LookItem();
    if (Eval.Item() == eiEOL) {
      ShowModifiedByte();
      return;
    }
    if (Eval.IsChar(".")) return;
    if (Eval.IsIdent("m")) {
      if (!ReadModifyAddress()) return;
      continue;
    }
    if (Eval.IsChar("[")) {
      if (RepeatStack.size() == RepeatStackCapacity) {
        ModifyError("too many repeat groups");
        return;
      }
      Eval.GetItem();
      RepeatStack.push_back({Eval.Index(), 0, false});
      continue;
    }
    if (Eval.IsChar("]") && !RepeatStack.empty()) {
      Eval.GetItem();
      if (!Eval.Evaluate()) {
        ModifyError("missing repeat count");
        return;
      }
      TRepeatGroup& Group = RepeatStack.back();
      // A pass that wrote nothing would write nothing the next time either.
      if (++Group.Counter < Eval.Result() && Group.bWrote) {
        Group.bWrote = false;
        Eval.SetIndex(Group.Position);
      } else {
        RepeatStack.pop_back();
      }
      continue;
    }
    if (Eval.Item() == eiString && Eval.ItemError() == eeNone) {
      ModPending = Eval.ItemText();
      Eval.GetItem();
      continue;
    }
    const int32_t Start = Eval.ItemIndex();
    if (!Eval.Evaluate()) {
      Eval.SetIndex(Start);
      std::string Description;
      Eval.ShowItem(Description);
      ModifyError("wanted data and had unexpected " + Description);
      return;
    }
    const uint8_t Byte = static_cast<uint8_t>(Eval.Result());
    ModifyWrite({&Byte, 1});
    return;
  }
}

void TTandorLink::ModifyWrite(std::span<const uint8_t> Bytes) {
  for (TRepeatGroup& Group : RepeatStack) Group.bWrote = true;
  const uint32_t Addr = ModAddr;
  ModAddr += static_cast<uint32_t>(Bytes.size());
  WriteMem(Addr, Bytes, laContinueModify, laNothing);
}

void TTandorLink::ShowModifiedByte() { ReadMem(ModAddr, 1, laShowModified, laNothing); }

void TTandorLink::ModifyError(std::string_view Text) {
  WriteTerminal("MODIFY ERROR! ");
  WriteTerminal(Text);
  WriteTerminal("\r\n");
}

void TTandorLink::ShowModified() {
  if (ReplyAddr != ModAddr || ReplyData.empty()) return;
  WriteTerminal("\r\x1Bm " + HexText(ModAddr, 6) + " " + HexText(ReplyData.front(), 2));
}

}  // namespace quor
