/*
 * Builds the Code page: two hex panes, each a settings row over a hex view with its own scroll
 * bar, above the memory-flag listing and its Update button. Each pane keeps its scroll bar in
 * lines and its view start in bytes, tied by start = bar value x bytes per line. Moves of the
 * settings and the bar flow into the view. The view's own moves flow back into the bar with the
 * bar's signals blocked, so they do not loop. Layout changes are applied here first, then emitted
 * so the owner can keep them.
 */
#include "shell/code_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "controls/hex_panel_view.h"

namespace quor::ui {

TCodePage::TCodePage(QWidget* Parent) : QWidget(Parent), CodeMemo(new QPlainTextEdit), ShowFlags(new QCheckBox) {
  setObjectName(QStringLiteral("tsCode"));
  auto* Hex = new QWidget;
  auto* HexLayout = new QHBoxLayout(Hex);
  HexLayout->setContentsMargins(0, 0, 0, 0);
  // Pane 0 is the left one and pane 1 the right one, with equal stretch.
  HexLayout->addWidget(BuildPane(0), 1);
  HexLayout->addWidget(BuildPane(1), 1);

  CodeMemo->setObjectName(QStringLiteral("mCode"));
  CodeMemo->setReadOnly(true);
  CodeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  ShowFlags->setText(QStringLiteral("Show the memory flags in the Quor Code tab..."));
  auto* UpdateButton = new QPushButton(QStringLiteral("Update"));
  connect(UpdateButton, &QPushButton::clicked, this, &TCodePage::UpdateClicked);
  auto* Listing = new QWidget;
  auto* Bar = new QHBoxLayout;
  Bar->addWidget(ShowFlags);
  Bar->addStretch(1);
  Bar->addWidget(UpdateButton);
  auto* ListingLayout = new QVBoxLayout(Listing);
  ListingLayout->setContentsMargins(0, 0, 0, 0);
  ListingLayout->addLayout(Bar);
  ListingLayout->addWidget(CodeMemo, 1);

  auto* Split = new QSplitter(Qt::Vertical);
  Split->addWidget(Hex);
  Split->addWidget(Listing);
  // The hex panes start with two thirds of the height and the listing with one third.
  Split->setStretchFactor(0, 2);
  Split->setStretchFactor(1, 1);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(Split);
}

QWidget* TCodePage::BuildPane(int PaneID) {
  auto* Group = new QGroupBox(PaneID == 0 ? QStringLiteral("Code Hex display LHS") : QStringLiteral("Code Hex display RHS"));
  auto* Settings = new QHBoxLayout;
  auto* Width = new QSpinBox;
  Width->setRange(1, 64);
  // The range is 1 to 64 and the default of 16 matches the TCodePanelLayout default, so a new pane
  // and a default layout agree.
  Width->setValue(16);
  auto* Address = new QCheckBox(QStringLiteral("Show Address"));
  auto* Text = new QCheckBox(QStringLiteral("Show Text"));
  Address->setChecked(true);
  Text->setChecked(true);
  Settings->addWidget(new QLabel(QStringLiteral("Bytes per line")));
  Settings->addWidget(Width);
  Settings->addWidget(Address);
  Settings->addWidget(Text);
  Settings->addStretch(1);
  BytesPerLine[static_cast<size_t>(PaneID)] = Width;
  ShowAddress[static_cast<size_t>(PaneID)] = Address;
  ShowText[static_cast<size_t>(PaneID)] = Text;
  // Any of the three controls rebuilds the whole layout from the current widget values and applies
  // it. Applying sets the same values again under blockers, then the layout is emitted once.
  auto Changed = [this, PaneID] {
    const TCodePanelLayout Layout = LayoutOf(PaneID);
    ApplyLayout(PaneID, Layout);
    emit LayoutChanged(PaneID, Layout);
  };
  connect(Width, &QSpinBox::valueChanged, this, Changed);
  connect(Address, &QCheckBox::toggled, this, Changed);
  connect(Text, &QCheckBox::toggled, this, Changed);

  auto* View = new THexPanelView;
  View->setObjectName(PaneID == 0 ? QStringLiteral("pnxHexLeft") : QStringLiteral("pnxHexRight"));
  auto* Scroll = new QScrollBar(Qt::Vertical);
  // The bar counts lines, so the farthest start it can reach grows with the line width: 33024 x 16
  // = 528384 bytes at 16 bytes per line. One page step is 16 lines.
  Scroll->setRange(0, ScrollMaximum);
  Scroll->setPageStep(ScrollPage);
  Panels[static_cast<size_t>(PaneID)] = View;
  Bars[static_cast<size_t>(PaneID)] = Scroll;
  connect(Scroll, &QScrollBar::valueChanged, this, [View](int Position) {
    // For example, position 10 at 16 bytes per line starts the view at address 160.
    View->SetDataStartAddr(static_cast<uint32_t>(Position * View->Model().DataBytesPerLine()));
  });
  // Keys, drags and the wheel move the panel; the bar follows as far as it reaches.
  connect(View, &THexPanelView::StartChanged, this, [Scroll, View](uint32_t Start) {
    const QSignalBlocker Quiet(Scroll);
    // The division truncates: a start of 165 at 16 bytes per line puts the bar at 10. QScrollBar
    // clamps to its range, so past the maximum the bar stays at its end.
    Scroll->setValue(static_cast<int>(Start / static_cast<uint32_t>(View->Model().DataBytesPerLine())));
  });
  connect(View, &THexPanelView::ByteDoubleClicked, this, &TCodePage::ByteDoubleClicked);
  auto* Row = new QHBoxLayout;
  Row->setSpacing(0);
  Row->addWidget(View, 1);
  Row->addWidget(Scroll);
  auto* Layout = new QVBoxLayout(Group);
  Layout->addLayout(Settings);
  Layout->addLayout(Row, 1);
  return Group;
}

TCodePanelLayout TCodePage::LayoutOf(int PaneID) const {
  const auto c = static_cast<size_t>(PaneID);
  return {BytesPerLine[c]->value(), ShowAddress[c]->isChecked(), ShowText[c]->isChecked()};
}

void TCodePage::SetDataProvider(THexDataProvider& Provider) {
  for (THexPanelView* View : Panels) View->SetDataProvider(Provider);
}

void TCodePage::ApplyLayout(int PaneID, const TCodePanelLayout& Layout) {
  // Any id other than 1 selects pane 0 here, whereas SetBaseAddr ignores ids other than 0 and 1.
  const auto c = static_cast<size_t>(PaneID == 1 ? 1 : 0);
  {
    // The blockers keep these set calls from running the Changed lambda and emitting LayoutChanged
    // a second time.
    const QSignalBlocker QuietWidth(BytesPerLine[c]);
    const QSignalBlocker QuietAddress(ShowAddress[c]);
    const QSignalBlocker QuietText(ShowText[c]);
    BytesPerLine[c]->setValue(Layout.BytesPerLine);
    ShowAddress[c]->setChecked(Layout.bShowAddr);
    ShowText[c]->setChecked(Layout.bShowText);
  }
  THexPanelView& View = *Panels[c];
  View.SetLayout(Layout.BytesPerLine, Layout.bShowAddr, Layout.bShowText);
  View.SetDataStartAddr(static_cast<uint32_t>(Bars[c]->value() * Layout.BytesPerLine));
}

void TCodePage::SetBaseAddr(int PaneID, uint32_t Address) {
  if (PaneID != 0 && PaneID != 1) return;
  THexPanelView& View = *Panels[static_cast<size_t>(PaneID)];
  View.SetDataStartAddr(Address);
  const QSignalBlocker Quiet(Bars[static_cast<size_t>(PaneID)]);
  // The bar is set after the view's start, from the view's current bytes per line; an address
  // between line starts rounds down to its line.
  Bars[static_cast<size_t>(PaneID)]->setValue(static_cast<int>(Address / static_cast<uint32_t>(View.Model().DataBytesPerLine())));
}

void TCodePage::Refresh() {
  // Redraws both panes from their data provider, without moving them.
  for (THexPanelView* View : Panels) View->Refresh();
}

}  // namespace quor::ui
