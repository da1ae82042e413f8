#pragma once
// The layout of a page of consoles (the emulator's, the Tandor link's): the consoles in a
// scroll area at the left, the page's other controls at the right, a splitter between.
class QWidget;

namespace quor::ui {

// Lays out Page with Consoles and Side; the page takes both.
void LayOutConsolePage(QWidget& Page, QWidget* Consoles, QWidget* Side);

}  // namespace quor::ui
