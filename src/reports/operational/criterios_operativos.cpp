#include "reports/operational/criterios_operativos.h"

namespace quimbara {

ReporteDeUnDia::ReporteDeUnDia(Sesion& sesion, const QString& nombre, const QString& titulo,
                               const QString& rotuloDeFecha)
    : Criterios(sesion, nombre, titulo), fecha_(dateBox("Desdes", rotuloDeFecha)) {
  formaDeError({.conNumero = false});
}

void ReporteDeUnDia::loaded() { fecha_.setDate(sesion().fechaservidor().fecha()); }

ReporteDeUnPeriodo::ReporteDeUnPeriodo(Sesion& sesion, const QString& nombre, const QString& titulo)
    : CriteriosConFechas(sesion, nombre, titulo) {
  formaDeError({.conNumero = false});
}

QString ReporteDeUnPeriodo::periodo() const {
  return "Fecha Desde: " + dateText(desde_.date()) +
         "            Hasta: " + dateText(hasta_.date());
}

void ofrecerVendedores(ui::ComboBox& caja, const Sesion& sesion) {
  caja.options(itemsDe(sesion.rs_vendedores, "codvendedor", "nombre_vend"));
}

void ofrecerLoterias(ui::ComboBox& caja, const Sesion& sesion) {
  caja.options(itemsDe(sesion.rs_loterias, "COD_LOT", "desc_lot")).setText(caja.itemText(0));
}

}  // namespace quimbara
