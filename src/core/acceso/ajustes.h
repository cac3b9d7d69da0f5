#pragma once

#include <QStringList>
#include <optional>

#include "core/sesion.h"

namespace quimbara {

// A value is read to its 254th character at most.
QString leerini(const QString& ruta, const QString& seccion, const QString& clave);
void escribirini(const QString& ruta, const QString& seccion, const QString& clave,
                 const QString& valor);

// The workstation's settings file, QUIMBA.INI.
struct Ajustes {
  // Nothing when there is no file.
  static std::optional<Ajustes> leer(const Sesion& sesion, QDate hoy);
  // Writes what the login window's boxes hold.
  void escribir(const Sesion& sesion) const;

  QString basedatos;
  QString servidor;
  QString usuario;
  QString ipEnganche;
  bool demostracion = false;
};

// The items of a server list: separated by commas or line ends, optionally in double quotes.
QStringList servidoresDe(const QString& contenido);

}  // namespace quimbara
