#include "core/datos.h"

namespace quimbara::datos {

QString obtencionip(Sesion& sesion, const QString& enganche, const QString& nombre) {
  db::Connection registro(sesion.direccion(enganche, "master"));
  const db::Result respuesta = db::Command(registro, "obternerip").with(nombre, "0").run();
  return respuesta.outputs["dir_ipdevuelta"].text().trimmed();
}

db::Result validarOperador(Sesion& sesion, const QString& codigo, const QString& clave) {
  return sesion.procedimiento("VLDUSRB33").with("", codigo, clave).timeout(900).run();
}

namespace {

QStringList textos(const db::Recordset& filas) {
  QStringList todos;
  for (const db::Record& fila : filas) todos << fila["texto"].text();
  return todos;
}

}  // namespace

QStringList archivosAplicados(Sesion& sesion) {
  return textos(
      sesion.sentencia("SELECT archivo || ' ' || suma AS texto FROM cambios_aplicados").rows());
}

QStringList procedimientosCargados(Sesion& sesion) {
  return textos(
      sesion.sentencia("SELECT huella AS texto FROM procedimientos_cargados ORDER BY orden DESC")
          .rows());
}

void leerListasCompartidas(Sesion& sesion) {
  sesion.rs_loterias = sesion.procedimiento("xDSPLOT").with("4", "A").timeout(0).rows();
  sesion.rs_jugadeta = sesion.procedimiento("DSPjugadeta").timeout(0).rows();
  sesion.rs_vendedores = vendedores(sesion);
  sesion.rs_animales = sesion.procedimiento("listar_animales").timeout(0).rows();
}

db::Recordset vendedores(Sesion& sesion) {
  return sesion.procedimiento("dspven2").with("5").timeout(0).rows();
}

void limpiarVentas(Sesion& sesion) { sesion.procedimiento("limpiar_ventas").timeout(900).run(); }

db::Recordset operadores(Sesion& sesion) {
  return sesion.procedimiento("DSPOPR").with("0", "").rows();
}

bool grabarOperador(Sesion& sesion, Modo modo, const db::Record& operador) {
  return sesion.procedimiento("ACTOPR")
      .with(xmodo(modo), operador["operador"].text().trimmed(),
            trimmedRight(operador["nombreope"].text()), operador["clave"], "",
            sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

int eliminarOperador(Sesion& sesion, const QString& codigo) {
  return sesion.procedimiento("ACTOPR")
      .with("3", codigo, "", "", "", sesion.codigo_operador)
      .run()
      .returnValue;
}

QString permisosDeOperador(Sesion& sesion, const QString& codigo) {
  const auto operador = sesion.procedimiento("DSPOPR").with("3", codigo).rows().first();
  return operador ? (*operador)["permisooperador"].text() : QString();
}

int grabarPermisosDeOperador(Sesion& sesion, const QString& codigo, const QString& permisos) {
  return sesion.procedimiento("ACTOPR")
      .with("4", codigo, "", "", permisos)
      .timeout(900)
      .run()
      .returnValue;
}

db::Recordset destinatarios(Sesion& sesion) {
  return sesion.procedimiento("DSPVEN").with("4", "00000", sesion.codigo_operador).rows();
}

bool enviarMensaje(Sesion& sesion, const QString& vendedor, const QString& texto) {
  return sesion.procedimiento("mensajessp1").with(vendedor, texto, "*****", "0").run().succeeded();
}

db::Recordset jugadasEspeciales(Sesion& sesion) {
  return sesion.procedimiento("DSPjugadase").rows();
}

}  // namespace quimbara::datos
