/*
 * Reads and writes the workstation's settings and splits the text of a server list. The login
 * window calls leer when it loads and escribir after a good login. Values from the installation
 * can complete or replace what the file says.
 */
#include "core/acceso/ajustes.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/system/ini_file.h"

namespace quimbara {
namespace {

const char* const kArchivo = "QUIMBA.INI";
const char* const kComunicaciones = "Comunicaciones";
constexpr int kLargoDeValor = 254;

// A file that cannot be written is no reason to refuse the login that it would only remember.
void recordarEnganche(const QString& ruta, const QString& enganche) {
  try {
    escribirini(ruta, kComunicaciones, "ip_enganche", enganche);
  } catch (const Error&) {
  }
}

}  // namespace

QString leerini(const QString& ruta, const QString& seccion, const QString& clave) {
  return sys::readIni(ruta, seccion, clave).left(kLargoDeValor);
}

void escribirini(const QString& ruta, const QString& seccion, const QString& clave,
                 const QString& valor) {
  sys::writeIni(ruta, seccion, clave, valor);
}

std::optional<Ajustes> Ajustes::leer(const Sesion& sesion, QDate hoy) {
  const QString ruta = sesion.archivo(kArchivo);
  if (!QFile::exists(ruta)) return std::nullopt;
  Ajustes ajustes{
      .basedatos = leerini(ruta, kComunicaciones, "BDONLine"),
      .servidor = leerini(ruta, kComunicaciones, "DIRIP_1"),
      .usuario = leerini(ruta, "Usuario Actual", "Usuario"),
      .ipEnganche = leerini(ruta, kComunicaciones, "ip_enganche").trimmed(),
      .demostracion = leerini(ruta, kComunicaciones, "imprimelocal").trimmed().toUpper() == u"S"};

  const Instalacion& instalacion = sesion.instalacion;
  // The file's own value wins. When it is blank, the installation's value is used and written
  // back, so later reads find it in the file.
  if (ajustes.ipEnganche.isEmpty() && !instalacion.ipEnganche.isEmpty()) {
    ajustes.ipEnganche = instalacion.ipEnganche;
    recordarEnganche(ruta, ajustes.ipEnganche);
  }
  // From this day on, a fixed server set in the installation replaces the saved one.
  if (hoy >= QDate(2018, 8, 1) && !instalacion.servidorFijo.isEmpty()) {
    ajustes.servidor = instalacion.servidorFijo;
  }
  return ajustes;
}

void Ajustes::escribir(const Sesion& sesion) const {
  const QString ruta = sesion.archivo(kArchivo);
  // ip_enganche and imprimelocal are not written, so the caller may leave those two members at
  // their defaults.
  escribirini(ruta, "Config_banca", "PATH_TAQUILLA", sesion.carpeta);
  escribirini(ruta, kComunicaciones, "BDONLine", basedatos);
  escribirini(ruta, kComunicaciones, "DIRIP_1", servidor);
  escribirini(ruta, "Usuario Actual", "Usuario", usuario);
}

QStringList servidoresDe(const QString& contenido) {
  // A quote that is never closed runs to the end of its line.
  static const QRegularExpression item(R"re([ \t]*(?:"([^"\r\n]*)"?[^,\r\n]*|([^,\r\n]+)))re");
  QStringList servidores;
  for (const QRegularExpressionMatch& hallado : item.globalMatch(contenido)) {
    // At most one of the two captures holds text, so joining them gives the item. The line "uno,
    // dos",tres yields two servers, because a comma inside quotes does not split. Quoted text
    // keeps its blanks, unquoted text is trimmed, and empty items are dropped.
    const QString servidor = hallado.captured(1) + hallado.captured(2).trimmed();
    if (!servidor.isEmpty()) servidores << servidor;
  }
  return servidores;
}

}  // namespace quimbara
