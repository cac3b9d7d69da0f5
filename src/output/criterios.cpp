/*
 * Carries a report from its criteria window to the viewer. A derived window lays out its criteria
 * with componer() and reads its rows in generar(), then hands them to reportar(), which stops with
 * a message if there are none.
 */
#include "output/criterios.h"

namespace quimbara {

Criterios::Criterios(Sesion& sesion, const QString& nombre, const QString& titulo)
    : Ventana(sesion, nombre, titulo),
      bordes_(checkBox("Bordes", "Ver Borde de Separacion del Reporte").ticked()),
      generar_(button("Command1", "Generar", [this] { generar(); }).primary()),
      regresar_(closeButton("Command2", "Regresar")) {
  closeOnEscape();
}

void Criterios::componer(const ui::Item& criterios) {
  bordes_.setMinimumWidth(440);  // so that the title bar has room for the report's name
  setContent(ui::column({ui::grow(criterios), bordes_}), {generar_, regresar_});
}

void Criterios::generarConEnter() {
  // Return clicks the button instead of calling generar(), so both take the same path.
  onKey(Qt::Key_Return, [this] { generar_.click(); });
}

void Criterios::reportar(const db::Recordset& filas, const Escritor& escritor,
                         const QString& titulo1, const QString& titulo2, AreaTicket area) {
  if (!hayDatos(filas)) return;
  // The lambda refers to this method's arguments, so it must run before the method returns.
  Visor::publicar(
      sesion(), [&] { return escritor(filas, rotulos(titulo1, titulo2)); }, area);
}

bool Criterios::hayDatos(const db::Recordset& filas, const QString& titulo) {
  if (!filas.isEmpty()) return true;
  rechazar("No hay datos Para Procesar con los parametros establecidos... Por favor verifique ",
           titulo);
  return false;
}

html::Rotulos Criterios::rotulos(const QString& titulo1, const QString& titulo2) const {
  return {sesion().nombre_banca, titulo1, titulo2, bordes_.isChecked() ? "1" : "0"};
}

void CriteriosConFechas::loaded() {
  // The day is read once, so both ends start equal even at midnight.
  const QDate hoy = sesion().fechaservidor().fecha();
  desde_.setDate(hoy);
  hasta_.setDate(hoy);
}

}  // namespace quimbara
