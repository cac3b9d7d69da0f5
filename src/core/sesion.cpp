/*
 * Holds the session's connection, clock and rights checks. The connection is opened with the login
 * read from the installation folder, and dates come from the server.
 */
#include "core/sesion.h"

#include "platform/text.h"

namespace quimbara {

QString FechaServidor::fecha_servidor() const { return dateText(fecha()); }

QString FechaServidor::hora_servidor() const { return momento.toString("HH:mm:ss "); }

// The port is 1756 unless QUIMBARA_PORT is set.
Sesion::Sesion(const QString& carpeta)
    : carpeta(carpeta),
      instalacion(Instalacion::leer(carpeta)),
      puerto(qEnvironmentVariable("QUIMBARA_PORT", "1756")) {}

void Sesion::abrirconexion() { conexion.open(direccion(servidor, basedatos)); }

db::Address Sesion::direccion(const QString& host, const QString& base) const {
  // Without a user no connection is tried. As a ConnectError, it reaches the operator through
  // manejoerror() with this text as its cause.
  if (instalacion.usuario.isEmpty()) {
    throw db::ConnectError(
        Error(Fault::File, "No se pudo leer el acceso en " + archivo("instalacion.ini")));
  }
  return {host, puerto, base, instalacion.usuario, instalacion.clave};
}

FechaServidor Sesion::fechaservidor() {
  // The time starts at position 11: "2007-03-09 14:05:00" gives "14:05:00".
  const db::Value fecha = procedimiento("Retornafecha").rows()[0]["feCha"];
  // As UTC, so that the workstation's own daylight saving cannot move or void it.
  return {QDateTime(fecha.date(), QTime::fromString(fecha.raw().mid(11), Qt::ISODate), Qt::UTC)};
}

bool Sesion::validapermiso(const QString& opcion) const {
  // contains() is true for an empty string, so without the first test an empty option would be
  // granted to everyone.
  return !opcion.isEmpty() && permisos_operador.contains(opcion.left(2));
}

}  // namespace quimbara
