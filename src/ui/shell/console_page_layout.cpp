#include "shell/console_page_layout.h"

#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace quor::ui {

void LayOutConsolePage(QWidget& Page, QWidget* Consoles, QWidget* Side) {
  auto* Scroll = new QScrollArea;
  Scroll->setWidget(Consoles);
  Scroll->setWidgetResizable(true);
  auto* Split = new QSplitter(Qt::Horizontal);
  Split->addWidget(Scroll);
  Split->addWidget(Side);
  // The consoles keep their width; the side takes what is left.
  Split->setStretchFactor(0, 1);
  Split->setStretchFactor(1, 0);
  Split->setSizes({760, 240});
  auto* Layout = new QVBoxLayout(&Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(Split);
}

}  // namespace quor::ui
