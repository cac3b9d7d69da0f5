#include "core/instalacion.h"

#include <QStringList>

#include "platform/system/ini_file.h"

namespace quimbara {

Instalacion Instalacion::leer(const QString& carpeta) {
  const auto valor = [ruta = carpeta + "/instalacion.ini"](const char* seccion, const char* clave) {
    return sys::readIni(ruta, seccion, clave).trimmed();
  };
  return {.usuario = restarposicion(codigosacadena(valor("Acceso", "usuario"))),
          .clave = restarposicion(codigosacadena(valor("Acceso", "clave"))),
          .servidorFijo = valor("Direcciones", "servidor_fijo"),
          .ipEnganche = valor("Direcciones", "ip_enganche"),
          .descargas = valor("Direcciones", "descargas")};
}

QString codigosacadena(const QString& codigos) {
  QStringList partes = codigos.split(u'/');
  partes.removeLast();  // what follows the last "/" is no code
  QString texto;
  for (const QString& parte : partes) texto += QChar(parte.toUShort());
  return texto;
}

QString restarposicion(QString texto) {
  char16_t posicion = 0;
  for (QChar& letra : texto) letra.unicode() -= ++posicion;
  return texto;
}

}  // namespace quimbara
