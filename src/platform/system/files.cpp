#include "platform/system/files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/error.h"

namespace quimbara::sys {
namespace {

// Bytes 0x80 to 0x9F, the only ones in which the code page differs from Latin-1.
constexpr QStringView kAnsiExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

}  // namespace

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  return utf8.hasError() ? fromAnsi(bytes) : text;
}

void writeFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit()) {
    throw Error(Fault::File, path + ": " + file.errorString());
  }
}

QByteArray toAnsi(const QString& text) {
  QByteArray bytes = text.toLatin1();
  for (qsizetype at = bytes.indexOf('?'); at >= 0; at = bytes.indexOf('?', at + 1)) {
    const qsizetype extra = kAnsiExtras.indexOf(text[at]);
    if (extra >= 0) bytes[at] = static_cast<char>(0x80 + extra);
  }
  return bytes;
}

QString fromAnsi(const QByteArray& bytes) {
  QString text = QString::fromLatin1(bytes.constData(), bytes.size());
  for (QChar& c : text) {
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = kAnsiExtras[c.unicode() - 0x80];
  }
  return text;
}

}  // namespace quimbara::sys
