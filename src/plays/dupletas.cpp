#include "plays/dupletas.h"

#include "plays/datos.h"

namespace quimbara {
namespace {

// Shows the record's two lotteries, each as "code - name".
void mostrarLoterias(const db::Record& dupleta, ui::TextBox& primera, ui::TextBox& segunda) {
  primera.display(dupleta.isEmpty() ? QString() : itemDe(dupleta, "cod_lot1", "desc_lot1"));
  segunda.display(dupleta.isEmpty() ? QString() : itemDe(dupleta, "cod_lot2", "desc_lot2"));
}

}  // namespace

MaestroDupletas::MaestroDupletas(Sesion& sesion)
    : MaestroDeSorteos(sesion, "DUP00001", "Actualizaciòn de Dupletas de Loterias", "cod_dup",
                       "desc_dup") {
  const ui::Item venta =
      ui::form({monto("limites", "Limite de Ventas", "limite"),
                monto("minimo", "Monto Minimo de Juego", "minimo"),
                monto("comision", "Comision  Vta", "comision"), monto("premio", "Premio", "premio"),
                monto("factor", "Factor", "factor")});
  disponer({ui::table({{ui::group("Loteria Primer Sorteo", primera_),
                        ui::group("Loteria Segundo Sorteo", segunda_)},
                       {ui::group("< Venta >", venta), horario_.marco()}})});
}

db::Recordset MaestroDupletas::leer() { return datos::dupletas(sesion()); }

void MaestroDupletas::mostrarDetalle(const db::Record& dupleta) {
  display(dupleta);
  mostrarLoterias(dupleta, primera_, segunda_);
}

void MaestroDupletas::editar(const Edicion& edicion) {
  crear<EditorDupleta>(edicion).presentModal();
}

bool MaestroDupletas::borrar(const db::Record& dupleta) {
  return datos::eliminarDupleta(sesion(), dupleta);
}

EditorDupleta::EditorDupleta(Sesion& sesion, const Edicion& edicion)
    : EditorDeSorteos(sesion, "dup00002", {}, edicion) {
  setWindowTitle(agrega() ? "Agregando Dupletas" : "Modificando Dupletas");
  codigo_.column("cod_dup").limit(6);
  nombre_.column("desc_dup");
  // It is neither loaded nor saved: a dupleta's tax is always stored as 0. It still takes every
  // key and refuses at the save what is no rate, as every rate box does.
  ui::TextBox& impuesto = textBox("Text33", "% Imp. Operadora").holdsAmount().percentage().chars(6);
  const ui::Item montos =
      ui::form({venta("limite", "Limite Número"), venta("minimo", "Monto Minimo de Juego"),
                tasa("comision", "Comision  Vta", "comision").noSelectOnFocus(),
                venta("premio", "Premio"), venta("factor", "Factor", "1")});
  const ui::Items loterias =
      agrega() ? ui::Items{primera_, segunda_} : ui::Items{primeraFija_, segundaFija_};
  componer(ui::column({ui::row({codigo_, ui::grow(nombre_), impuesto}),
                       ui::table({{ui::grow(ui::group("Loteria Nro 1", loterias[0])),
                                   ui::grow(ui::group("Loteria Nro 2", loterias[1]))},
                                  {ui::group("< Venta >", montos), horario_.marco()}})}));
}

ui::TextBox& EditorDupleta::venta(const QString& columna, const QString& etiqueta,
                                  const QString& siVacio) {
  return monto(columna, etiqueta, columna, siVacio).noSelectOnFocus();
}

void EditorDupleta::loaded() {
  EditorDeSorteos::loaded();
  if (!agrega()) return mostrarLoterias(registro(), primeraFija_, segundaFija_);
  const QStringList loterias = itemsDe(datos::todasLasLoterias(sesion()), "cod_lot", "desc_lot");
  primera_.options(loterias);
  segunda_.options(loterias);
}

bool EditorDupleta::grabar(const db::Record& /*valores*/) {
  // Only a new code is checked: a stored one cannot be changed, however short it is.
  if (agrega() && codigo_.text().size() < 3) return rechazarCodigo();
  if (agrega() && primera_.text() == segunda_.text()) {
    rechazar("No se puede Formar una Dupleta con la Misma Loteria. Verifique por favor");
    primera_.setFocus();
    return false;
  }
  codigo_.setText(codigo_.text().toUpper());
  nombre_.setText(nombre_.text().toUpper());
  rellenarMontos();

  db::Record dupleta = values();
  dupleta.set("cod_lot1", primerapalabra(agrega() ? primera_.text() : primeraFija_.text()));
  dupleta.set("cod_lot2", primerapalabra(agrega() ? segunda_.text() : segundaFija_.text()));
  return informarResultado(datos::grabarDupleta(sesion(), modo(), dupleta));
}

}  // namespace quimbara
