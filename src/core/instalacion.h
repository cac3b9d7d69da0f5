#pragma once

#include <QString>

namespace quimbara {

// What an installation supplies in instalacion.ini, in the program folder. The program only
// reads it. An address that is not set is empty: none is built in.
struct Instalacion {
  static Instalacion leer(const QString& carpeta);

  QString usuario;  // the database login, decoded
  QString clave;
  QString servidorFijo;  // shown at login in place of the last server used
  QString ipEnganche;    // the look-up server, for a settings file that names none
  QString descargas;     // the site of the server list, such as https://example.com
};

// The two steps that decode the stored login: "98/100/102/" gives "bdf", which gives "abc".
QString codigosacadena(const QString& codigos);
QString restarposicion(QString texto);

}  // namespace quimbara
