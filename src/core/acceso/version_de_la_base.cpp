#include "core/acceso/version_de_la_base.h"

#include <QSet>

namespace quimbara::version {
namespace {

QString anterior(const QString& base) {
  return QString(
             "La base de datos %1 es anterior a este programa: actualícela con "
             "scripts/db upgrade %1.")
      .arg(base);
}

QString posterior(const QString& base) {
  return QString("La base de datos %1 es más nueva que este programa: use un programa más nuevo.")
      .arg(base);
}

QSet<QString> nombres(const QStringList& archivos) {
  QSet<QString> todos;
  for (const QString& archivo : archivos) todos << archivo.section(' ', 0, 0);
  return todos;
}

}  // namespace

std::optional<QString> segunArchivos(const QStringList& aplicados, const QString& base) {
  const QStringList& propios = archivosDelPrograma();
  if (QSet(aplicados.begin(), aplicados.end()) == QSet(propios.begin(), propios.end())) return {};
  // A file that the program does not know came with a later release; one it knows that the house
  // lacks, or holds changed, is applied by the upgrade, or refused by it with the reason.
  if (!nombres(propios).contains(nombres(aplicados))) return posterior(base);
  return anterior(base);
}

std::optional<QString> segunProcedimientos(const QStringList& cargados, const QString& base) {
  const QString& propios = procedimientosDelPrograma();
  if (cargados.value(0) == propios) return {};
  if (cargados.contains(propios)) return posterior(base);
  return anterior(base);
}

}  // namespace quimbara::version
