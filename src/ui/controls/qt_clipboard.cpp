/*
 * Connects the editor's clipboard to Qt's application clipboard, converting between Latin-1 bytes
 * and QString on each read and write.
 */
#include "controls/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "controls/qt_text.h"

namespace quor::ui {

bool TQtClipboard::HasText() const {
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  // A clipboard with no MIME data counts as having no text.
  return Data && Data->hasText();
}

std::string TQtClipboard::GetText() const { return ToLatin1(QGuiApplication::clipboard()->text()); }

void TQtClipboard::SetText(std::string_view Text) { QGuiApplication::clipboard()->setText(ToQString(Text)); }

}  // namespace quor::ui
