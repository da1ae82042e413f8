/*
 * The page row wraps one tab widget and a list that pairs pages with optional command handlers,
 * and the base TPageCommands declines every command. PageOf climbs the parent chain to find the
 * tab a widget lies on, CommandsOf looks a page up in the list, and DeletePages drops both
 * together.
 */
#include "shell/page_row.h"

#include <QTabWidget>
#include <algorithm>

namespace quor::ui {

bool TPageCommands::NewOnPage(QWidget&) { return false; }

bool TPageCommands::OpenOnPage(QWidget&) { return false; }

std::optional<bool> TPageCommands::SaveOnPage(QWidget&, bool) { return std::nullopt; }

QPlainTextEdit* TPageCommands::FindMemoOnPage(QWidget&) { return nullptr; }

TPageRow::TPageRow() : Row(new QTabWidget) { Row->setObjectName(QStringLiteral("pcMainApp")); }

void TPageRow::Add(QWidget* Page, const QString& Title, TPageCommands* Commands) {
  Row->addTab(Page, Title);
  // Pages without commands are not listed, so CommandsOf returns null for them.
  if (Commands) PageCommands.emplace_back(Page, Commands);
}

void TPageRow::Show(QWidget* Page) { Row->setCurrentWidget(Page); }

bool TPageRow::Shows(const QWidget* Page) const { return Row->currentWidget() == Page; }

QWidget* TPageRow::Current() const { return Row->currentWidget(); }

void TPageRow::SetVisible(QWidget* Page, bool bVisible) { Row->setTabVisible(Row->indexOf(Page), bVisible); }

QWidget* TPageRow::PageOf(const QWidget& Part) const {
  // The walk starts at Part itself, so a page passed in is its own page.
  for (const QWidget* Widget = &Part; Widget; Widget = Widget->parentWidget()) {
    const int Index = Row->indexOf(Widget);
    if (Index >= 0) return Row->widget(Index);
  }
  return nullptr;
}

TPageCommands* TPageRow::CommandsOf(const QWidget* Page) const {
  const auto Found =
      std::find_if(PageCommands.begin(), PageCommands.end(), [Page](const auto& Entry) { return Entry.first == Page; });
  return Found == PageCommands.end() ? nullptr : Found->second;
}

void TPageRow::DeletePages() {
  // Deleting the tab widget deletes the pages it holds; the list is cleared so no entry points at
  // a deleted page.
  delete Row;
  Row = nullptr;
  PageCommands.clear();
}

}  // namespace quor::ui
