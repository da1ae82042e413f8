#pragma once
// The crossings between the core's 8-bit text and $BBGGRR colours and Qt's strings and colours.
#include <QColor>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::ui {

inline QString ToQString(std::string_view Text) {
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Characters outside Latin-1 become "?".
inline std::string ToLatin1(const QString& Text) {
  const QByteArray Bytes = Text.toLatin1();
  return std::string(Bytes.constData(), static_cast<size_t>(Bytes.size()));
}

// File names keep the platform's own bytes (UTF-8 on POSIX), so that every file can be opened
// whatever characters its name holds.
inline std::string ToFileName(const QString& Name) { return QFile::encodeName(Name).toStdString(); }
inline QString FromFileName(std::string_view Name) {
  return QFile::decodeName(QByteArray(Name.data(), static_cast<qsizetype>(Name.size())));
}

inline QColor ToQColor(uint32_t BBGGRR) {
  return QColor(static_cast<int>(BBGGRR & 0xFF), static_cast<int>(BBGGRR >> 8 & 0xFF),
                static_cast<int>(BBGGRR >> 16 & 0xFF));
}

inline uint32_t FromQColor(const QColor& Color) {
  return static_cast<uint32_t>(Color.red()) | static_cast<uint32_t>(Color.green()) << 8 |
         static_cast<uint32_t>(Color.blue()) << 16;
}

}  // namespace quor::ui
