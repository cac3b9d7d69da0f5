/*
 * Collects the criteria of the administrative reports, reads the rows and passes them with a page
 * writer to reportar(). ReporteSaldos serves two reports, told apart by a Clase that supplies the
 * texts, the list of items, the reader and the writer. In both windows loaded() sets the dates and
 * fills the lists, and generar() later cuts codes out of the chosen texts.
 */
#include "movements/reportes/reportes.h"

#include "core/grupos.h"
#include "movements/cuentas/datos.h"
#include "movements/movimiento.h"
#include "output/paginas_cuentas.h"

namespace quimbara {

ReporteAdministrativo::ReporteAdministrativo(Sesion& sesion, const QString& nombre,
                                             const QString& titulo)
    : CriteriosConFechas(sesion, nombre, titulo) {
  formaDeError({.conNumero = false});
}

QString ReporteAdministrativo::tituloDeFechas() const {
  return "Fecha Desde : " + dateText(desde_.date()) + " Hasta: " + dateText(hasta_.date());
}

ReporteMovimientos::ReporteMovimientos(Sesion& sesion)
    : ReporteAdministrativo(sesion, "Form41", "Reporte de Movimientos Administrativos") {
  // The extra type is added only to this list, because kTiposEditables holds what an operator may
  // enter.
  tipo_.options(kTiposEditables + QStringList{"5.- Pago Cuota Diaria"});
  componer(ui::form({fechas(), vendedor_, tipo_}));
}

void ReporteMovimientos::loaded() {
  // The inherited step sets both dates, which would otherwise not start at the server's.
  CriteriosConFechas::loaded();
  vendedor_.options(itemsDeVendedoresSinJefe(sesion().rs_vendedores));
}

void ReporteMovimientos::generar() {
  // Only codes go to the procedure: "3.- Pago Couta Prestamo" is sent as "3", and a blank box as
  // an empty text, which stands for all.
  const QString vendedor = vendedor_.text();
  reportar(datos::movimientosAdministrativos(sesion(), desde_.date(), hasta_.date(),
                                             primerapalabra(vendedor), tipo_.text().left(1)),
           html::htmlrptmovadm, tituloDeFechas(),
           vendedor.isEmpty() ? QString() : "Vendedor: " + trimmedRight(vendedor));
}

ReporteSaldos::Clase ReporteSaldos::deCuentas() {
  // It captures nothing, so it converts to the plain function pointer that Clase holds; with a
  // capture it would not compile.
  const auto cuentas = [](Sesion& sesion) {
    return itemsDe(datos::cuentasBancarias(sesion), "codigo_cuenta", "banco_cuenta");
  };
  return {.nombre = "rptcuenta",
          .titulo = "Reporte de Consolidacion de saldos por Cuentas Bancarias",
          .sujeto = "Cuenta",
          .detallar = "Detallar el reporte",
          .empiezaEnElPrimero = true,
          .items = cuentas,
          .leer = datos::saldosDeCuentas,
          .escribir = html::htmlrptcuentas};
}

ReporteSaldos::Clase ReporteSaldos::deJugadaYGastos() {
  const auto vendedores = [](Sesion& sesion) {
    return itemsDe(sesion.rs_vendedores, "codvendedor", "nombre_vend");
  };
  return {.nombre = "rptgastojugada",
          .titulo = "Reporte de Consolidacion de Jugada/Gastos",
          .sujeto = "Vendedor",
          .detallar = "Detallar el reporte por fechas",
          .empiezaEnElPrimero = false,
          .items = vendedores,
          .leer = datos::saldosDeJugadaYGastos,
          .escribir = html::htmlrptconsolidacion};
}

// clase_ is a copy, so a temporary may be passed. It must stay declared before the boxes, whose
// captions are built from it.
ReporteSaldos::ReporteSaldos(Sesion& sesion, const Clase& clase)
    : ReporteAdministrativo(sesion, clase.nombre, clase.titulo), clase_(clase) {
  componer(ui::form({fechas(), primero_, ultimo_, detalle_}));
}

void ReporteSaldos::loaded() {
  CriteriosConFechas::loaded();
  const QStringList items = clase_.items(sesion());
  for (ui::ComboBox* extremo : {&primero_, &ultimo_}) {
    extremo->options(items);
    // value(0) yields an empty text when there are no items, where at(0) would be out of bounds.
    if (clase_.empiezaEnElPrimero) extremo->setText(items.value(0));
  }
}

void ReporteSaldos::generar() {
  const datos::TramoDeSaldos tramo{primerapalabra(primero_.text()), primerapalabra(ultimo_.text()),
                                   desde_.date(), hasta_.date(), detalle_.isChecked() ? "1" : "0"};
  // reportar() expects a writer of two arguments, so this one supplies the third, the detail mode.
  const auto escribir = [&](const db::Recordset& filas, const html::Rotulos& rotulos) {
    return clase_.escribir(filas, rotulos, tramo.detalle);
  };
  // The repeated %1 names the subject at both ends, as in "Desde Cuenta: A Hasta Cuenta: B".
  // Passing the three texts in one arg() call keeps a percent sign in a name from being taken for
  // a placeholder.
  const QString extremos =
      QString("Desde %1: %2 Hasta %1: %3")
          .arg(clase_.sujeto, trimmedRight(primero_.text()), trimmedRight(ultimo_.text()));
  reportar(clase_.leer(sesion(), tramo), escribir, tituloDeFechas(),
           primero_.text().isEmpty() ? QString() : extremos);
}

}  // namespace quimbara
