/*
 * Writes the results by lottery as one table: a line for each row with its lottery, seller and
 * four amounts, then a closing line with the sums of those amounts.
 */
#include "reports/results/pagina_resultados.h"

namespace quimbara::html {
namespace {

// Column positions in the rows; the three after kVentas follow as 7, 8 and 9.
enum { kVentas = 6, kComision, kPremios, kTotal };

// The name must stand right after its code: conNombre(2) joins columns 2 and 3.
Contenido conNombre(int codigo) {
  return [codigo](const db::Record& fila) {
    return fila[codigo].text() + " - " + fila[codigo + 1].text();
  };
}

}  // namespace

Pagina htmlrptloterias(const db::Recordset& filas, const Rotulos& rotulos) {
  const Tabla tabla{porciento(8),
                    {{"LOTERIA", conNombre(0), dato, porciento(4)},
                     {"VENDEDOR", conNombre(2), dato, porciento(4)},
                     {"VENTAS", monto(kVentas)},
                     {"COMISION", monto(kComision)},
                     {"PREMIOS", monto(kPremios)},
                     {"TOTAL", monto(kTotal)}}};
  Pagina pagina("Quimbara 2007");
  pagina.encabezado("Quimbara 2007  < REPORTE DE RESULTADOS POR LOTERIA >", rotulos.banca)
      .linea(rotulos.titulo1)
      .linea(rotulos.titulo2)
      .abrirTabla(tabla, rotulos.bordes);
  for (const db::Record& fila : filas) pagina.fila(tabla, fila);

  // Two label cells stand under the lottery and seller columns, so that the sums fall under their
  // amounts.
  QStringList general{titulo(tabla.ancho, "TOTAL GENERAL"),
                      negritaPegada(tabla.ancho, "===========>")};
  for (const int columna : {kVentas, kComision, kPremios, kTotal}) {
    general << negrita(tabla.ancho, suma(filas, columna).grouped());
  }
  return pagina.fila(general).cerrarTabla().pie();
}

}  // namespace quimbara::html
