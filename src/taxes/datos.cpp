/*
 * Holds the queries and procedure calls behind the tax windows: regions, municipalities, taxes,
 * their assignment to sellers and the stored daily balances. The functions keep no state and take
 * the session as their first argument. Values are bound as parameters, not written into the SQL
 * text. The readers give back rows, the writers a plain yes or no, and procesarImpuestos the
 * return code of its procedure.
 */
#include "taxes/datos.h"

namespace quimbara::datos {

db::Recordset listaDeRegiones(Sesion& sesion) {
  return sesion.procedimiento("DSPGBR").with("0", "").rows();
}

// The inner join leaves out a municipality whose region code has no match.
db::Recordset listaDeAlcaldias(Sesion& sesion) {
  return sesion
      .sentencia(R"(SELECT codigo_alcaldia, descripcion_alcaldia, descripcion_gobernacion
                    FROM alcaldia JOIN gobernacion USING (codigo_gobernacion)
                    ORDER BY codigo_alcaldia)")
      .rows();
}

db::Recordset listaDeImpuestos(Sesion& sesion) {
  return sesion.sentencia("SELECT * FROM Impuesto ORDER BY Codigo_impuesto").rows();
}

// The order of the columns matters: the grid in ImpuestosVendedor takes them by position, as code,
// description and percentage.
db::Recordset impuestosDeVendedor(Sesion& sesion, const QString& vendedor) {
  return sesion
      .sentencia(R"(SELECT Codigo_impuesto, Descri_impuesto AS Descripcionimp, Porcentaje_impuesto
                    FROM Vend_imp JOIN Impuesto USING (Codigo_impuesto)
                    WHERE Codvendedor = $1 ORDER BY Codigo_impuesto)")
      .with(vendedor)
      .rows();
}

bool asignarImpuesto(Sesion& sesion, const QString& vendedor, const QString& impuesto,
                     const db::Value& porcentaje) {
  return sesion.procedimiento("asignar_impuesto")
      .with(vendedor, impuesto, porcentaje, sesion.codigo_operador)
      .run()
      .succeeded();
}

// True only when a row went away, so a tax that was already removed gives false.
bool quitarImpuesto(Sesion& sesion, const QString& vendedor, const QString& impuesto) {
  return sesion.sentencia("DELETE FROM Vend_imp WHERE codvendedor = $1 AND codigo_impuesto = $2")
             .with(vendedor, impuesto)
             .run()
             .affected > 0;
}

int procesarImpuestos(Sesion& sesion, QDate fecha) {
  // Local to the call: the connection closes when the function returns.
  db::Connection propia(sesion.direccion(sesion.servidor, sesion.basedatos));
  return db::Command(propia, "Proceseimpuestos").with(fecha).timeout(3600).run().returnValue;
}

// Balances are summed by seller and date before the names are joined, so two rows of 100 and 50
// for one seller and day come out as one of 150. Both ends of the range are included, and coalesce
// turns a null end into an infinite one. The left join keeps a seller without a municipality,
// while a balance whose seller is not in vendedor is dropped.
db::Recordset saldosFiscales(Sesion& sesion, const db::Value& desde, const db::Value& hasta) {
  return sesion
      .sentencia(
          R"(SELECT s.fecha, s.vendedor, v.nombre_vend, a.descripcion_alcaldia, s.total_venta,
                           s.premios
                    FROM (SELECT vendedor, fecha, sum(total_venta) AS total_venta,
                                 sum(premios) AS premios
                          FROM saldosdias
                          WHERE fecha BETWEEN coalesce($1::date, '-infinity')
                                          AND coalesce($2::date, 'infinity')
                          GROUP BY vendedor, fecha) s
                    JOIN vendedor v ON v.codvendedor = s.vendedor
                    LEFT JOIN alcaldia a USING (codigo_alcaldia)
                    ORDER BY s.vendedor, s.fecha)")
      .with(desde, hasta)
      .rows();
}

}  // namespace quimbara::datos
