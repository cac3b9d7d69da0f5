#pragma once

#include <QStringList>
#include <optional>

// Whether a house holds the schema and the procedures that this program was built for. scripts/db
// records both as it creates or upgrades a house, from a db/ folder like the one the build read.
namespace quimbara::version {

// "file checksum" for each file of db/schema/, as cambios_aplicados holds them.
const QStringList& archivosDelPrograma();
// The fingerprint of db/procedures/, as procedimientos_cargados holds it.
const QString& procedimientosDelPrograma();

// Why the program may not work on the house `base` with these schema files applied; nothing when
// they are its own.
std::optional<QString> segunArchivos(const QStringList& aplicados, const QString& base);
// The same for the procedures loaded in that house, the last one first.
std::optional<QString> segunProcedimientos(const QStringList& cargados, const QString& base);

}  // namespace quimbara::version
