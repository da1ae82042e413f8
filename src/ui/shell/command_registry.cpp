/*
 * Creates the application's menus on the given menu bar in a fixed order and adds named actions to
 * them. Each action's object name comes from Name, and a shortcut is set only when a non-empty one
 * is given. The & in a title marks its mnemonic letter.
 */
#include "shell/command_registry.h"

#include <QMenu>
#include <QMenuBar>

namespace quor::ui {

TCommandRegistry::TCommandRegistry(QMenuBar& Bar) {
  const QString Titles[] = {QStringLiteral("&File"),
                            QStringLiteral("&Edit"),
                            QStringLiteral("&Assemble"),
                            QStringLiteral("E&mulator"),
                            QStringLiteral("Data Breakpoints"),
                            QStringLiteral("&Velka"),
                            QStringLiteral("&View")};
  // Titles has seven entries and the loop runs over Menus.size(), so the two counts must stay
  // equal.
  for (size_t c = 0; c < Menus.size(); ++c) Menus[c] = Bar.addMenu(Titles[c]);
}

QAction* TCommandRegistry::Add(QMenu& Menu, const char* Name, const QString& Text, const QKeySequence& Shortcut) {
  QAction* Added = Menu.addAction(Text);
  Added->setObjectName(QString::fromLatin1(Name));
  // An empty key sequence leaves the action without a shortcut.
  if (!Shortcut.isEmpty()) Added->setShortcut(Shortcut);
  return Added;
}

void TCommandRegistry::AddSeparator(TMenu Which) { Menu(Which).addSeparator(); }

}  // namespace quor::ui
