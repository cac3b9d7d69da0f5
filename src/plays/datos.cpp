#include "plays/datos.h"

#include "lotteries/horario.h"

namespace quimbara::datos {

db::Recordset catalogoDeJugadas(Sesion& sesion) {
  return sesion.procedimiento("LIST_JUG").timeout(3600).rows();
}

db::Recordset jugadasRestantes(Sesion& sesion) {
  return sesion.procedimiento("DSPJUG").with("0", "A").rows();
}

bool eliminarJugada(Sesion& sesion, const db::Record& jugada) {
  return sesion.procedimiento("ACTJUG")
      .with("3", jugada["especial"], jugada["desc_espec"])
      .run()
      .succeeded();
}

db::Recordset catalogoDeDetalles(Sesion& sesion) {
  return sesion.procedimiento("LIST_jugadeta").rows();
}

int grabarDetalleDeJugada(Sesion& sesion, Modo modo, const QString& especial,
                          const db::Record& detalle) {
  return sesion.procedimiento("ACTDETJUG")
      .with(xmodo(modo), detalle["jugada"], especial, detalle["desc_jugada"])
      .run()
      .returnValue;
}

int eliminarDetalleDeJugada(Sesion& sesion, const db::Record& detalle) {
  return sesion.procedimiento("elim_detjug")
      .with(detalle["especial"], detalle["jugada"])
      .run()
      .returnValue;
}

db::Recordset dupletas(Sesion& sesion) {
  return sesion.procedimiento("DSPDUPLETAS").with("0", "").rows();
}

bool grabarDupleta(Sesion& sesion, Modo modo, const db::Record& dupleta) {
  db::Command orden = sesion.procedimiento("Act_Dupleta");
  orden.with(dupleta["cod_dup"].text().trimmed(), dupleta["cod_lot1"], dupleta["cod_lot2"],
             trimmedRight(dupleta["desc_dup"].text()));
  for (const char* monto : {"factor", "limite", "comision", "minimo", "premio"}) {
    orden.with(dupleta[monto].decimal());
  }
  for (const QString& columna : columnasDeHorario()) orden.with(dupleta[columna]);
  return orden.with("A", "N", "0", xmodo(modo), sesion.codigo_operador)
      .timeout(0)
      .run()
      .succeeded();
}

bool eliminarDupleta(Sesion& sesion, const db::Record& dupleta) {
  return sesion.procedimiento("Elim_Dupleta")
      .with(dupleta["cod_dup"], dupleta["cod_lot1"], dupleta["cod_lot2"], dupleta["desc_dup"],
            sesion.codigo_operador)
      .run()
      .succeeded();
}

}  // namespace quimbara::datos
