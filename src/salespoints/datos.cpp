#include "salespoints/datos.h"

#include "platform/text.h"

namespace quimbara::datos {
namespace {

// ACTUSR, as far as the user's e-mail.
db::Command actusr(Sesion& sesion, const char* modo, const db::Record& usuario) {
  return sesion.procedimiento("ACTUSR").with(modo, usuario["codvendedor"], usuario["usuario"],
                                             usuario["nombre_usua"], usuario["direccion_usua"],
                                             usuario["telefono_usua"], usuario["clave_usua"],
                                             usuario["email_usua"]);
}

QString textoDe(const db::Recordset& filas, const char* columna) {
  return filas.isEmpty() ? QString() : filas[0][columna].text();
}

}  // namespace

db::Recordset usuariosDeTaquilla(Sesion& sesion) {
  return sesion.procedimiento("DSPUSR").with("0", "", "").rows();
}

bool grabarUsuario(Sesion& sesion, Modo modo, const db::Record& usuario) {
  return actusr(sesion, xmodo(modo), usuario)
      .with(usuario["estado_usua"], "", sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

bool eliminarUsuario(Sesion& sesion, const db::Record& usuario) {
  return actusr(sesion, "3", usuario).with("", "").run().succeeded();
}

QString permisosDeUsuario(Sesion& sesion, const db::Record& usuario) {
  return textoDe(
      sesion.procedimiento("DSPUSR").with("3", usuario["usuario"], usuario["codvendedor"]).rows(),
      "permisos");
}

bool grabarPermisosDeUsuario(Sesion& sesion, const db::Record& usuario, const QString& permisos) {
  return sesion.procedimiento("ACTUSR")
      .with("4", usuario["codvendedor"], usuario["usuario"], " ", " ", " ", " ", " ", " ", permisos)
      .timeout(900)
      .run()
      .succeeded();
}

QString permisosDeVendedor(Sesion& sesion, const QString& codigo) {
  return textoDe(sesion.procedimiento("DSPVEN").with("6", codigo).rows(), "permisovendedor");
}

bool grabarPermisosDeVendedor(Sesion& sesion, const QString& codigo, const QString& permisos) {
  return sesion.procedimiento("DSPVEN").with("7", codigo, permisos).timeout(900).run().succeeded();
}

db::Recordset seriales(Sesion& sesion) {
  return sesion.procedimiento("actseriales").with("1", "0", "0", "0").rows();
}

db::Recordset vendedoresParaSerial(Sesion& sesion) {
  return sesion.procedimiento("actseriales").with("4", "0", "0", "0").rows();
}

db::Recordset buscarParaSerial(Sesion& sesion, Busqueda busqueda, const QString& texto) {
  return sesion.procedimiento("dspserialven")
      .with(static_cast<int>(busqueda), trimmedRight(texto))
      .timeout(3600)
      .rows();
}

bool asignarSerial(Sesion& sesion, const db::Record& serial, const QString& vendedor) {
  return sesion.procedimiento("actseriales")
      .with("2", serial["serial"], serial["usuario"], vendedor, sesion.codigo_operador)
      .run()
      .succeeded();
}

bool eliminarSerial(Sesion& sesion, const QString& serial) {
  return sesion.procedimiento("actseriales").with("3", serial, "0", "0").run().succeeded();
}

}  // namespace quimbara::datos
