#include "reports/text/datos.h"

namespace quimbara::datos {
namespace {

db::Command conCriterios(Sesion& sesion, const QString& procedimiento,
                         const CriteriosDeResultados& criterios) {
  return sesion.procedimiento(procedimiento)
      .with(criterios.desde, criterios.hasta, criterios.primero, criterios.ultimo,
            criterios.loteria)
      .timeout(900);
}

}  // namespace

db::Recordset resultadosPorLoteria(Sesion& sesion, const CriteriosDeResultados& criterios) {
  return conCriterios(sesion, "rpt_res_ven_loteria", criterios).with(criterios.modo()).rows();
}

db::Recordset resultadosPorClase(Sesion& sesion, const CriteriosDeResultados& criterios) {
  return conCriterios(sesion, "calcularresultados", criterios).rows();
}

bool hayLineasEl(Sesion& sesion, QDate fecha) {
  return !sesion.sentencia("SELECT cod_lot FROM tickdeta WHERE fechaticket = $1 LIMIT 1")
              .with(fecha)
              .rows()
              .isEmpty();
}

db::Recordset loteriasDelReporte(Sesion& sesion, const QString& codigo) {
  return sesion
      .sentencia(
          "SELECT cod_lot, desc_lot FROM loterias WHERE $1 = '' OR cod_lot = loteria_de($1) "
          "ORDER BY cod_lot")
      .with(codigo)
      .rows();
}

db::Recordset vendedoresEntre(Sesion& sesion, const QString& primero, const QString& ultimo) {
  return sesion
      .sentencia(
          "SELECT codvendedor, nombre_vend FROM vendedor "
          "WHERE $2 <> '' AND vendedor_entre(codvendedor, $1, $2) ORDER BY codvendedor")
      .with(primero, ultimo)
      .rows();
}

}  // namespace quimbara::datos
