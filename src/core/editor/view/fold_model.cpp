#include "editor/view/fold_model.h"

#include <algorithm>

namespace quor {

void TFoldModel::Rebuild() {
  VisibleLines.clear();
  int32_t Previous = 0;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    TLine& Line = *Document.Line(L);
    Line.Flags &= static_cast<uint8_t>(~lfVisible);
    const bool bVisible = Depth(Line) <= FNestLvl || (Line.Flags & lfExpanded) != 0;
    if (!bVisible) {
      Line.VLineNo = 0;
      Line.NextV = 0;
      Line.PrevV = 0;
      continue;
    }
    Line.Flags |= lfVisible;
    VisibleLines.push_back(L);
    Line.VLineNo = static_cast<int32_t>(VisibleLines.size());
    Line.PrevV = Previous;
    Line.NextV = 0;
    if (Previous != 0) Document.Line(Previous)->NextV = L;
    Previous = L;
  }
  FnVisible = static_cast<int32_t>(VisibleLines.size());
  FDataV = FirstVisible();
}

bool TFoldModel::IsVisible(int32_t L) const {
  const TLine* Line = Document.Line(L);
  return Line && (Line->Flags & lfVisible) != 0;
}

int32_t TFoldModel::VLineNo(int32_t L) const {
  const TLine* Line = Document.Line(L);
  return Line ? Line->VLineNo : 0;
}

int32_t TFoldModel::GetVLine(int32_t N) const { return N >= 1 && N <= FnVisible ? VisibleLines[N - 1] : 0; }

int32_t TFoldModel::GetNextVLine(int32_t L) const {
  const auto Next = std::upper_bound(VisibleLines.begin(), VisibleLines.end(), L);
  return Next == VisibleLines.end() ? 0 : *Next;
}

int32_t TFoldModel::GetPrevVLine(int32_t L) const {
  const auto Next = std::lower_bound(VisibleLines.begin(), VisibleLines.end(), L);
  return Next == VisibleLines.begin() ? 0 : *(Next - 1);
}

int32_t TFoldModel::FirstVisibleAtOrAfter(int32_t L) const {
  const auto At = std::lower_bound(VisibleLines.begin(), VisibleLines.end(), L);
  return At == VisibleLines.end() ? 0 : *At;
}

void TFoldModel::SetNestLevel(int32_t N) {
  FNestLvl = N;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) Document.Line(L)->Flags &= static_cast<uint8_t>(~lfExpanded);
}

void TFoldModel::ExpandAll() {
  for (int32_t L = 1; L <= Document.FnLines(); ++L) Document.Line(L)->Flags |= lfExpanded;
}

void TFoldModel::Expand(int32_t L) {
  const TLine* Current = Document.Line(L);
  if (!Current) return;
  if (Current->Nesto < Current->Nesti) {
    // A closer: the fold's lines lie above it, down to the opener.
    const int32_t Level = Current->Nesti;
    for (int32_t cLine = L - 1; cLine >= 1; --cLine) {
      TLine& Line = *Document.Line(cLine);
      if (Line.Nesti < Level) break;
      if (Line.Nesti == Level || Line.Nesto == Level) Line.Flags |= lfExpanded;
    }
  } else if (Current->Nesto > Current->Nesti) {
    // An opener: the fold's lines follow it, up to the closer.
    const int32_t Level = Current->Nesto;
    for (int32_t cLine = L + 1; cLine <= Document.FnLines(); ++cLine) {
      TLine& Line = *Document.Line(cLine);
      if (Line.Nesto < Level) break;
      if (Line.Nesti == Level || Line.Nesto == Level) Line.Flags |= lfExpanded;
    }
  }
}

int32_t TFoldModel::Collapse(int32_t L) {
  const TLine* Current = Document.Line(L);
  if (!Current) return 0;
  int32_t First = L;
  if (Current->Nesti >= Current->Nesto) {
    while (First > 1 && Document.Line(First)->Nesti >= Current->Nesti) --First;
    if (Document.Line(First)->Nesti >= Current->Nesti) {
      // No fold holds the line: the whole document is the fold, and every fold in it closes.
      for (int32_t cLine = 1; cLine <= Document.FnLines(); ++cLine) {
        Document.Line(cLine)->Flags &= static_cast<uint8_t>(~lfExpanded);
      }
      return 1;
    }
  }
  // The first line stays as it is, so the folded block still shows where it is; everything
  // inside the fold, nested folds included, loses its expanded flag.
  const int32_t Level = Document.Line(First)->Nesto;
  for (int32_t cLine = First + 1; cLine <= Document.FnLines(); ++cLine) {
    TLine& Line = *Document.Line(cLine);
    if (Line.Nesto < Level) break;
    Line.Flags &= static_cast<uint8_t>(~lfExpanded);
  }
  return First;
}

void TFoldModel::Reveal(int32_t L) {
  TLine* Target = Document.Line(L);
  if (!Target || (Target->Flags & lfVisible) != 0) return;
  Target->Flags |= lfExpanded;
  RevealRun(L, -1);
  RevealRun(L, +1);
}

void TFoldModel::RevealRun(int32_t L, int32_t Step) {
  // Walking away from L, a line belongs to the folds that lead to L while it lies no deeper
  // than every line passed so far; deeper lines are the insides of other folds and stay hidden.
  int32_t Level = Depth(*Document.Line(L));
  for (int32_t cLine = L + Step; Document.IsValidLine(cLine); cLine += Step) {
    TLine& Line = *Document.Line(cLine);
    if ((Line.Flags & lfVisible) != 0) break;
    const int32_t LineDepth = Depth(Line);
    if (LineDepth <= Level) {
      Line.Flags |= lfExpanded;
      Level = LineDepth;
    }
  }
}

}  // namespace quor
