/*
 * Writes the connections report: one row per seller with its number of connections, then the total
 * of them all.
 */
#include "reports/output/paginas_operativas.h"

namespace quimbara::html {

Pagina htmlrptconexiones(const db::Recordset& filas, const Rotulos& rotulos) {
  const auto vendedor = [](const db::Record& fila) {
    return fila[0].text() + u'-' + fila["nombre_vend"].text();
  };
  // Column 4 feeds both the cells and the total below, so the two must change together.
  const Tabla tabla{
      .ancho = porciento(2),
      .columnas = {{"VENDEDOR", vendedor, menudo}, {"# Conexiones", monto(4), negritaCentrada}},
      .cabecera = tituloCentrado,
      .blancos = 1};
  return Pagina("Quimbara ")
      .encabezado("Quimbara   < REPORTE DE CONEXIONES >", rotulos.banca)
      .linea(rotulos.titulo1)
      .tabla(tabla, filas, rotulos.bordes)
      .total("TOTAL CONEXIONES: ", suma(filas, 4))
      .pie();
}

}  // namespace quimbara::html
