#pragma once

#include "core/sesion.h"
#include "monitoring/consulta.h"

namespace quimbara::datos {

struct Bloqueo {
  QString numero;
  QString monto;
  QString jugada;
  QString especial;
  QString loterias;  // their codes, joined without a separator; "*" for all
};

db::Recordset bloqueos(Sesion& sesion);
bool grabarBloqueo(Sesion& sesion, const Bloqueo& bloqueo);
// Takes a row of bloqueos().
bool eliminarBloqueo(Sesion& sesion, const db::Record& fila);
bool levantarBloqueos(Sesion& sesion);

struct VentasDeAnimal {
  db::Recordset vendedores;
  db::Recordset lineas;
};

db::Recordset montosPorNumero(Sesion& sesion, const ConsultaMonitor& consulta);
// These two ignore the query's play type and number.
db::Recordset riesgoPorAnimal(Sesion& sesion, const ConsultaMonitor& consulta);
VentasDeAnimal ventasDeAnimal(Sesion& sesion, const ConsultaMonitor& consulta,
                              const QString& animal);

}  // namespace quimbara::datos
