#include "platform/system/ini_file.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/system/files.h"

namespace quimbara::sys {
namespace {

QStringList linesOf(const QString& path) {
  QStringList lines = readText(path).remove(u'\r').split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool sameName(const QString& written, const QString& name) {
  return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

struct Place {
  qsizetype key = -1;         // the key's line
  qsizetype sectionEnd = -1;  // the last line of its section that is not blank
};

Place locate(const QStringList& lines, const QString& section, const QString& key) {
  Place place;
  bool inside = false;
  for (qsizetype at = 0; at < lines.size() && place.key < 0; ++at) {
    const QString line = lines[at].trimmed();
    if (line.startsWith(u'[')) inside = sameName(line.mid(1).section(u']', 0, 0), section);
    if (!inside || line.isEmpty()) continue;
    place.sectionEnd = at;
    if (line.contains(u'=') && sameName(line.section(u'=', 0, 0), key)) place.key = at;
  }
  return place;
}

}  // namespace

QString readIni(const QString& path, const QString& section, const QString& key) {
  const QStringList lines = linesOf(path);
  const Place place = locate(lines, section, key);
  if (place.key < 0) return {};
  // Trailing blanks stay: values are stored as they were typed.
  static const QRegularExpression upToValue("^[^=]*=\\s*");
  return QString(lines[place.key]).remove(upToValue);
}

void writeIni(const QString& path, const QString& section, const QString& key,
              const QString& value) {
  QStringList lines = linesOf(path);
  const QString line = QString(key + u'=' + value).replace(u'\r', u' ').replace(u'\n', u' ');
  const Place place = locate(lines, section, key);
  if (place.key >= 0) {
    lines[place.key] = line;
  } else if (place.sectionEnd >= 0) {
    lines.insert(place.sectionEnd + 1, line);
  } else {
    lines << u'[' + section + u']' << line;
  }
  writeFile(path, (lines.join("\r\n") + "\r\n").toUtf8());
}

}  // namespace quimbara::sys
