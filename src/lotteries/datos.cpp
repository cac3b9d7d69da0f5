/*
 * Wraps the stored procedures for lotteries and plays, so that the windows handle records and a
 * success flag instead of argument lists.
 */
#include "lotteries/datos.h"

#include "lotteries/loteria.h"

namespace quimbara::datos {

db::Recordset todasLasLoterias(Sesion& sesion) {
  return sesion.procedimiento("DSPLOT").with("0", "").rows();
}

db::Recordset juntas(Sesion& sesion) { return sesion.procedimiento("dspjuntas").rows(); }

db::Recordset operadoras(Sesion& sesion) { return sesion.procedimiento("dspoperadoras").rows(); }

bool grabarLoteria(Sesion& sesion, Modo modo, const db::Record& loteria) {
  db::Command orden = sesion.procedimiento("ACTLOT").with(xmodo(modo));
  // Arguments go by position, so the order of camposDeLoteria() is part of this call.
  for (const CampoDeLoteria& campo : camposDeLoteria()) orden.with(loteria[campo.columna]);
  return orden.with(loteria["codigo_junta"], loteria["codigo_operadora"], sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

bool eliminarLoteria(Sesion& sesion, const QString& codigo) {
  // The code is itself the first of the 47 fields, so 46 empty values fill the other places.
  const QList<db::Value> sinUso(camposDeLoteria().size() - 1);
  return sesion.procedimiento("ACTLOT").with("3", codigo).withAll(sinUso).run().succeeded();
}

bool grabarJugada(Sesion& sesion, Modo modo, const QString& codigo, const QString& nombre) {
  // The name loses only its trailing spaces; leading ones are stored.
  return sesion.procedimiento("ACTJUG")
      .with(xmodo(modo), codigo.trimmed(), trimmedRight(nombre))
      .run()
      .succeeded();
}

}  // namespace quimbara::datos
