/*
 * Serves two read-only lists with one window, the regions or the municipalities. The level given
 * at construction picks the name, title and columns, and later the query that each activation runs
 * again.
 */
#include "taxes/territorio.h"

#include "taxes/datos.h"

namespace quimbara {

ListaTerritorial::ListaTerritorial(Sesion& sesion, Nivel nivel)
    : Ventana(sesion, nivel == Regiones ? "mastergobernacion" : "masteralcaldia",
              nivel == Regiones ? "Actualizaciòn de Informaciòn de Regiones"
                                : "Actualizaciòn de Informaciòn de Alcadias"),
      nivel_(nivel) {
  // Columns go by position, so they must keep the order of the queries in taxes/datos.cpp; the
  // municipalities have the region's name as a third one.
  QList<ui::Column> columnas{{0, "Código", 1100}, {1, "Descripción", 5200}};
  if (nivel == Alcaldias) columnas.append({2, "Región", 3000});
  setContent(ui::grow(lista_.columns(columnas)), {closeButton("Salir", "&Regresar")});
  closeOnEscape();
}

void ListaTerritorial::activated() {
  lista_.setRows(
      nivel_ == Regiones ? datos::listaDeRegiones(sesion()) : datos::listaDeAlcaldias(sesion()),
      lista_.currentRow());
}

}  // namespace quimbara
