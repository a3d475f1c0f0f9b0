/*
 * Converts between game texts held as Windows-1252 bytes and Qt strings, one character per byte
 * each way, and between Qt and file system paths through QFile's file-name encoding.
 */
#include "platform/qt/game_text.h"

#include <QFile>

#include "platform/text_encoding.h"

QString fromGameText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Every 1252 character lies in the Basic Multilingual Plane: one UTF-16 unit each.
  for (const char c : bytes) text.append(QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)))));
  return text;
}

std::string toGameText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // Walks code points rather than UTF-16 units, so a character outside the 1252 set, even one
  // taking two units, becomes a single '?'.
  for (const char32_t codePoint : text.toUcs4()) {
    const int byte = codePointToCp1252(codePoint);
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

QString buttonCaption(std::string_view bytes) { return fromGameText(bytes).replace(u'&', QStringLiteral("&&")); }

std::filesystem::path pathFromQt(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

QString pathToQt(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }
