#include "prizes/datos.h"

namespace quimbara::datos {

db::Recordset sorteosDelCatalogo(Sesion& sesion, QDate fecha, int filtro) {
  return sesion.procedimiento("premiappalWEB").with(fecha, filtro).rows();
}

db::Recordset animalesDelSorteo(Sesion& sesion, const QString& especial) {
  return sesion.procedimiento("listar_animales_especiales").with(especial).rows();
}

db::Recordset especialesPorPremiar(Sesion& sesion, const QString& loteria) {
  return sesion
      .sentencia(
          "SELECT especial, desc_espec FROM lotespec LEFT JOIN jugadas USING (especial) "
          "WHERE cod_lot = loteria_de($1) ORDER BY especial")
      .with(loteria)
      .rows();
}

db::Recordset detallesPorPremiar(Sesion& sesion, const QString& especial) {
  return sesion
      .sentencia(
          "SELECT jugada, desc_jugada FROM jugadeta WHERE especial = especial_de($1) "
          "ORDER BY jugada")
      .with(especial)
      .rows();
}

bool grabarPremios(Sesion& sesion, QDate fecha, const QString& loteria, const db::Record& resultado,
                   const std::optional<QString>& operador) {
  db::Command llamada = sesion.procedimiento("Grabapremios").with("0", fecha).timeout(900);
  for (const char* columna :
       {"pri_triple", "seg_triple", "ter_triple", "pri_terminal", "seg_terminal", "ter_terminal",
        "prem_digito", "triple_especial", "terminal_especial", "especial", "jugada", "premio_para",
        "premio_parb", "premio_simple"}) {
    llamada.with(resultado.has(columna) ? resultado[columna].text().trimmed() : QString(""));
  }
  llamada.with(loteria);
  if (operador) llamada.with(*operador);
  return llamada.run().succeeded();
}

int procesarPremios(Sesion& sesion, QDate fecha, const QStringList& loterias) {
  db::Connection conexion2(sesion.direccion(sesion.servidor, sesion.basedatos));
  const db::Value lista = loterias.isEmpty() ? db::Value() : db::Value(loterias.join(""));
  return db::Command(conexion2, "Procesepremios2")
      .with(fecha, lista, sesion.codigo_operador)
      .timeout(3600)
      .run()
      .returnValue;
}

db::Result saldosDelDia(Sesion& sesion, const QString& loteria, const FechaServidor& ahora) {
  return sesion.procedimiento("calcular_saldos_del_dia")
      .with(loteria, ahora.fecha(), ahora.hora_servidor())
      .run();
}

}  // namespace quimbara::datos
