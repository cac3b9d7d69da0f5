/*
 * Gathers the criteria of the results report and runs it. loaded() keeps the full seller list, and
 * the group box filters it for the two range boxes whenever its choice or text changes. generar()
 * turns the boxes into criteria, queries by them, filters the rows by the same group rule and
 * hands them to the page writer with a description of the choice. The fiscal variant differs in
 * its name, its title and an added box for the play type.
 */
#include "reports/results/resultados_vendedores.h"

#include "core/datos.h"
#include "core/grupos.h"
#include "reports/results/pagina_resultados.h"
#include "reports/text/datos.h"

namespace quimbara {

ResultadosVendedores::ResultadosVendedores(Sesion& sesion, Variante variante)
    : CriteriosConFechas(
          sesion, variante == Fiscal ? "reporfiscal" : "Form25",
          variante == Fiscal ? "Reporte Fiscal Comercializdora" : "Resultados de Vendedores") {
  comboBox("TIPORPT");
  comboBox("Combo2");
  grupo_.onPicked([this] { ofrecerVendedores(); }).onEdited([this] { ofrecerVendedores(); });
  ui::Items seleccion{grupo_, primero_, ultimo_, loteria_};
  if (variante == Fiscal) {
    seleccion << tipoDeJugada_.options({"1.- Triples", "2.- Terminales", "3.- Digito",
                                        "4.- Trip. Especial", "5.- Term. Especial"});
  }
  componer(ui::column({ui::group("Defina el Rango de Fechas para el Reporte", fechas()),
                       ui::group({}, ui::form(seleccion))}));
}

void ResultadosVendedores::loaded() {
  CriteriosConFechas::loaded();
  // The list must be in place before ofrecerVendedores() filters it.
  vendedores_ = datos::vendedores(sesion());
  grupo_.options(itemsDeVendedoresSinJefe(vendedores_));
  ofrecerVendedores();
  loteria_.options(itemsDe(sesion().rs_loterias, "COD_LOT", "desc_lot"));
  if (sesion().rs_loterias.isEmpty()) {
    rechazar("Debe existir por lo menos una Loteria para poder ver Reportes", kBackOffice);
  }
}

void ResultadosVendedores::ofrecerVendedores() {
  const QStringList items =
      itemsDe(delGrupo(vendedores_, "codvendedor"), "codvendedor", "nombre_vend");
  primero_.options(items);
  ultimo_.options(items);
}

db::Recordset ResultadosVendedores::delGrupo(const db::Recordset& filas,
                                             const char* columnaDelCodigo) const {
  const QString jefe = primerapalabra(grupo_.text().trimmed());
  if (jefe.isEmpty()) return filas;
  db::Recordset suyas(filas.columns());
  for (const db::Record& fila : filas) {
    // The first test takes in the head of the group, the second its members, so once a group is
    // chosen the rows need the perteneceal column as well as the code column.
    if (sameCode(fila[columnaDelCodigo].text(), jefe) ||
        sameCode(fila["perteneceal"].text(), jefe)) {
      suyas.append(fila.values());
    }
  }
  return suyas;
}

CriteriosDeResultados ResultadosVendedores::criterios() const {
  // The codes are cut from the start of the box texts, up to five characters for a seller and
  // three for a lottery. The play type goes whole, as modo() takes its first character itself.
  return {desde_.date(),
          hasta_.date(),
          primero_.text().left(5).trimmed(),
          ultimo_.text().left(5).trimmed(),
          loteria_.text().left(3).trimmed(),
          tipoDeJugada_.text()};
}

QString ResultadosVendedores::describirSeleccion() const {
  // The boxes are held by reference, and only those with text are named: group 12 and lottery 003
  // give "Grupo: 12, Loteria: 003".
  const std::pair<const char*, const ui::ComboBox&> cajas[] = {{"Grupo: ", grupo_},
                                                               {"Vendedor Desde: ", primero_},
                                                               {"Vendedor Hasta: ", ultimo_},
                                                               {"Loteria: ", loteria_},
                                                               {"Jugada: ", tipoDeJugada_}};
  QStringList partes;
  for (const auto& [rotulo, caja] : cajas) {
    if (!isBlank(caja.text())) partes << rotulo + caja.text();
  }
  return partes.isEmpty() ? "Todos los Vendedores y Loterias" : partes.join(", ");
}

void ResultadosVendedores::generar() {
  // A range of codes can take in sellers of other groups.
  reportar(delGrupo(datos::resultadosPorLoteria(sesion(), criterios()), "vendedor"),
           html::htmlrptloterias, describirSeleccion(),
           "Fecha Desde: " + dateText(desde_.date()) + " Hasta: " + dateText(hasta_.date()));
}

}  // namespace quimbara
