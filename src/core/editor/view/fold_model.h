#pragma once
// Which lines of a document are shown. A line is hidden when its fold depth is deeper than the
// fold level and it is not expanded; the shown lines are chained in order and numbered.
#include <cstdint>
#include <vector>

#include "editor/document/document.h"

namespace quor {

class TFoldModel {
 public:
  explicit TFoldModel(TEditorDocument& Document) : Document(Document) {}

  // Decides every line's visibility and links the visible lines (after the depths have been
  // propagated).
  void Rebuild();

  bool IsVisible(int32_t L) const;
  int32_t VLineNo(int32_t L) const;
  int32_t GetVLine(int32_t N) const;      // the N-th visible line, 0 when there is none
  int32_t GetNextVLine(int32_t L) const;  // the first visible line after L, 0 when none
  int32_t GetPrevVLine(int32_t L) const;  // the last visible line before L, 0 when none
  int32_t FirstVisibleAtOrAfter(int32_t L) const;
  int32_t FirstVisible() const { return VisibleLines.empty() ? 0 : VisibleLines.front(); }
  int32_t LastVisible() const { return VisibleLines.empty() ? 0 : VisibleLines.back(); }

  // The fold commands change the lines' expanded flags only; the caller rebuilds.
  void SetNestLevel(int32_t N);
  void ExpandAll();
  // Shows the lines directly inside the fold that line L opens or closes.
  void Expand(int32_t L);
  // Hides the inside of the fold that holds line L (or that L opens); returns the fold's first
  // line. Outside every fold, every fold of the document closes and line 1 is returned.
  int32_t Collapse(int32_t L);
  // Shows a hidden line and the hidden lines around it that lead to it through the folds that
  // hold it, as far as the nearest visible lines.
  void Reveal(int32_t L);

  int32_t FNestLvl = 0;  // lines deeper than this are hidden unless expanded
  int32_t FDataV = 0;    // the first visible line
  int32_t FnVisible = 0;

 private:
  // How deep in folds a line lies: an opener or closer belongs to the fold around it.
  static int32_t Depth(const TLine& Line) { return Line.Nesti < Line.Nesto ? Line.Nesti : Line.Nesto; }
  void RevealRun(int32_t L, int32_t Step);

  TEditorDocument& Document;
  std::vector<int32_t> VisibleLines;  // in order
};

}  // namespace quor
