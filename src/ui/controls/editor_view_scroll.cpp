// The editor's own scroll bars: the vertical one runs over the visible lines (folded lines
// do not count), the horizontal one over 1024 columns (more when the view stands further
// right). Moving either moves the view, not the caret.
#include <QScrollBar>
#include <algorithm>

#include "controls/editor_view.h"
#include "controls/scroll_bar_style.h"

namespace quor::ui {
namespace {

constexpr int HorizontalColumns = 1024;

}  // namespace

void TEditorView::CreateScrollBars() {
  VerticalBar = new QScrollBar(Qt::Vertical, this);
  HorizontalBar = new QScrollBar(Qt::Horizontal, this);
  // Made after the bars, so that it is freed after them.
  BarStyle = new TScrollBarStyle;
  BarStyle->setParent(this);
  for (QScrollBar* Bar : {VerticalBar, HorizontalBar}) {
    Bar->setStyle(BarStyle);
    Bar->setFocusPolicy(Qt::NoFocus);
    Bar->setCursor(Qt::ArrowCursor);
  }
  connect(VerticalBar, &QScrollBar::valueChanged, this, [this](int Value) { VerticalScrolled(Value); });
  connect(HorizontalBar, &QScrollBar::valueChanged, this, [this](int Value) { HorizontalScrolled(Value); });
  LayoutScrollBars();
}

void TEditorView::LayoutScrollBars() {
  const QRect Area = TextArea();
  VerticalBar->setGeometry(Area.right() + 1, 0, TScrollBarStyle::Extent, Area.height());
  HorizontalBar->setGeometry(0, Area.bottom() + 1, Area.width(), TScrollBarStyle::Extent);
}

void TEditorView::SyncScrollBars() {
  bSyncingBars = true;
  const TViewGeometry& Geometry = Core.View.Geometry;
  const TUndoViewRec& View = Core.View.FView;
  VerticalBar->setRange(1, std::max(Core.Folds.FnVisible, 1));
  VerticalBar->setPageStep(std::max(Geometry.nRows, 1));
  VerticalBar->setValue(View.VTop);
  HorizontalBar->setRange(1, std::max(HorizontalColumns, View.Left));
  HorizontalBar->setPageStep(std::max(Geometry.nColumns, 1));
  HorizontalBar->setValue(View.Left);
  bSyncingBars = false;
}

void TEditorView::VerticalScrolled(int Value) {
  if (bSyncingBars) return;
  const int32_t L = Core.GetVLine(Value);
  if (L != 0) Core.SetFirstSLine(L);
  Refresh();
}

void TEditorView::HorizontalScrolled(int Value) {
  if (bSyncingBars) return;
  Core.View.FView.Left = std::max(Value, 1);
  Refresh();
}

}  // namespace quor::ui
