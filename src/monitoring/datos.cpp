/*
 * Wraps the stored procedures behind the blocks and the monitors, so that the windows need not
 * know their argument lists. Saving and deleting a block share one procedure, told apart by its
 * first argument, and all monitor readings go through monitoronline(). The functions that change
 * data return only whether the run succeeded.
 */
#include "monitoring/datos.h"

#include "core/textos.h"

namespace quimbara::datos {
namespace {

constexpr int kEsperaDeRiesgo = 1500;

// Type and number are passed apart from the query because the risk readings replace them; the
// date, lottery, amount and seller come from the query in every case.
db::Command monitoronline(Sesion& sesion, const ConsultaMonitor& consulta, const QString& tipo,
                          const QString& numero) {
  return sesion.procedimiento("monitoronline")
      .with(consulta.fecha, tipo, primerapalabra(consulta.loteria), numero, consulta.monto,
            consulta.vendedor);
}

}  // namespace

db::Recordset bloqueos(Sesion& sesion) { return sesion.procedimiento("DSPbloqueados").rows(); }

bool grabarBloqueo(Sesion& sesion, const Bloqueo& bloqueo) {
  return sesion.procedimiento("actbloqueados")
      .with("1", bloqueo.numero.trimmed().toUpper(), bloqueo.monto.trimmed(), bloqueo.jugada,
            bloqueo.especial, "0", bloqueo.loterias)
      .timeout(900)
      .run()
      .succeeded();
}

bool eliminarBloqueo(Sesion& sesion, const db::Record& fila) {
  // The row's values go back as they were read, without the trimming and upper-casing done on
  // saving.
  return sesion.procedimiento("actbloqueados")
      .with("2", fila["numero_bloq"], fila["monto_bloq"], fila["jugada"], fila["especial"], "0",
            fila["cod_lot"])
      .run()
      .succeeded();
}

bool levantarBloqueos(Sesion& sesion) {
  return sesion.procedimiento("Desbloqueados").timeout(900).run().succeeded();
}

db::Recordset montosPorNumero(Sesion& sesion, const ConsultaMonitor& consulta) {
  return monitoronline(sesion, consulta, consulta.tipo, consulta.numero).rows();
}

db::Recordset riesgoPorAnimal(Sesion& sesion, const ConsultaMonitor& consulta) {
  return monitoronline(sesion, consulta, kTipoAnimalitos, "").timeout(kEsperaDeRiesgo).rows();
}

VentasDeAnimal ventasDeAnimal(Sesion& sesion, const ConsultaMonitor& consulta,
                              const QString& animal) {
  const db::Result ventas =
      monitoronline(sesion, consulta, kTipoAnimalitos, animal).timeout(kEsperaDeRiesgo).run();
  // The order of the result sets matters: the sellers come first, their ticket lines second.
  return {ventas.rows(0), ventas.rows(1)};
}

}  // namespace quimbara::datos
