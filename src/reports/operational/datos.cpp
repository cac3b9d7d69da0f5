#include "reports/operational/datos.h"

namespace quimbara::datos {

db::Recordset ticketsDePuntoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                    const QString& vendedor, const QString& estado) {
  return sesion.procedimiento("rptptovta").with(desde, vendedor, estado, hasta).timeout(900).rows();
}

db::Recordset totalesPorGrupoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                     const QString& vendedor, const db::Value& grupo) {
  return sesion.procedimiento("rpttaquillatotalesGRUPO")
      .with(desde, hasta, vendedor, grupo)
      .timeout(900)
      .rows();
}

db::Recordset listaDeNumeros(Sesion& sesion, QDate fecha, const QString& tipo,
                             const QString& loteria, const QString& vendedor) {
  return sesion.procedimiento("rptlistas").with(fecha, tipo, loteria, "", "", vendedor).rows();
}

db::Value cupoDeTerminales(Sesion& sesion, const QString& vendedor, const QString& loteria) {
  const auto fila =
      sesion.procedimiento("dspvenlot").with(vendedor).rows().find("COD_LOT", loteria);
  return fila ? (*fila)[3] : db::Value();
}

db::Recordset resumenPorMeses(Sesion& sesion, const QString& anio, const QString& desde,
                              const QString& hasta, const QString& meses) {
  return sesion.procedimiento("devuelvegraficar")
      .with(anio, desde, hasta, meses, "12345")
      .timeout(900)
      .rows();
}

db::Recordset premiosPorNumero(Sesion& sesion, const NumeroBuscado& buscado, QDate fecha,
                               const QString& vendedor) {
  return sesion.procedimiento("reportepremionumero")
      .with(buscado.loteria, buscado.numero, buscado.jugada, buscado.especial, fecha, vendedor)
      .timeout(900)
      .rows();
}

db::Recordset detallesParaReporte(Sesion& sesion) {
  return sesion.procedimiento("DSPjugadeta").rows();
}

db::Recordset ventasSinResultado(Sesion& sesion, QDate desde, QDate hasta,
                                 const QString& vendedor) {
  return sesion.procedimiento("Rpt_lot_no_premiadas")
      .with(desde, hasta, vendedor)
      .timeout(0)
      .rows();
}

db::Recordset conexiones(Sesion& sesion) { return sesion.procedimiento("RPTCONEX").rows(); }

db::Recordset bitacora(Sesion& sesion, QDate desde, QDate hasta, const QString& operador) {
  return sesion.procedimiento("dspbita").with(desde, hasta, operador).timeout(900).rows();
}

db::Recordset actividadDeAgencias(Sesion& sesion, QDate fecha) {
  return sesion.procedimiento("Revisar_actividades").with(fecha).rows();
}

db::Result asistencias(Sesion& sesion, QDate fecha) {
  return sesion.procedimiento("Revisar_actividad").with(fecha).run();
}

}  // namespace quimbara::datos
