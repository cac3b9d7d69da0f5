/*
 * Builds the two pages about expired tickets. One groups the rows by seller with a subtotal after
 * each group and a grand total at the end; the other is a flat table with totals of sales and
 * prizes.
 */
#include "output/paginas_tickets.h"

#include <QHash>

#include "core/textos.h"

namespace quimbara::html {
namespace {

// Both modes read the same six columns and differ only in their headings. The seller's cell stays
// blank because the name stands in a row of its own above the group.
Tabla tablaDeCaducos(bool detallada) {
  const auto segun = [=](const char* detalle, const char* resumen) {
    return detallada ? detalle : resumen;
  };
  return {.ancho = porciento(5),
          .columnas = {{"VENDEDOR", [](const db::Record&) { return QString(); }, menudo},
                       {segun("NROTICKET", "-"), texto(1), menudo},
                       {segun("FECHA", "-"), texto(2), menudo},
                       {segun("ESTATUS", "-"), texto(3), menudo},
                       {segun("MONTO Bs.", "Cantidad"), monto(4), menudo},
                       {segun("PREMIO Bs.", "Monto Bs."), monto(5), menudo}},
          .blancos = 1};
}

}  // namespace

Pagina htmlrptcaducos(const db::Recordset& filas, const Rotulos& rotulos, const QString& modo,
                      const QStringList& vendedores) {
  QHash<QString, QList<db::Record>> grupos;
  // Rows keep the query's order within a group. The hash itself has no order, so the groups follow
  // that of vendedores.
  for (const db::Record& fila : filas) grupos[fila["Vendedor"].text()] << fila;

  const Tabla tabla = tablaDeCaducos(modo == u"0");
  const QString vacia = menudo(tabla.ancho, {});
  Pagina pagina("Serventa");
  pagina.encabezado("Serventa  < TICKETS CADUCOS >", rotulos.banca)
      .linea(rotulos.titulo1)
      .abrirTabla(tabla, rotulos.bordes);
  Decimal total;
  for (const QString& vendedor : vendedores) {
    const QString codigo = primerapalabra(vendedor);
    // Skips a seller without rows, who would otherwise get a heading and a zero subtotal.
    if (!grupos.contains(codigo)) continue;
    pagina.fila({dato(tabla.ancho, codigo + " - " + vendedor.mid(codigo.size()))});
    Decimal subtotal;
    for (const db::Record& fila : grupos[codigo]) {
      pagina.fila(tabla, fila);
      subtotal += fila[5].decimal();
    }
    // Four blank cells put the label in the fifth column and the subtotal under the prizes it adds
    // up.
    pagina.fila({vacia, vacia, vacia, vacia, menudo(tabla.ancho, "Total Bs."),
                 menudo(tabla.ancho, subtotal.grouped())});
    // Rows of sellers who are not in vendedores are neither shown nor counted.
    total += subtotal;
  }
  return pagina.cerrarTabla().total("TOTAL BS: ", total).pie();
}

Pagina reportecaducados(const db::Recordset& filas, const Rotulos& rotulos) {
  const Tabla tabla{.ancho = porciento(filas.columns().size(), 1),
                    .columnas = {{"Ticket #", texto(0)},
                                 {"Usuario", texto(1)},
                                 {"Fecha", texto(2)},
                                 {"Hora Tick", texto(3)},
                                 {"Monto Venta Bs.", monto(4), menudo},
                                 {"Monto Premio Bs.", monto(5), menudo}}};
  return Pagina("Quimbara 2007")
      .encabezado("Quimbara 2007  < REPORTE DE TICKETS CADUCADOS >", rotulos.banca)
      .linea(rotulos.titulo1)
      .linea(rotulos.titulo2)
      .tabla(tabla, filas, rotulos.bordes)
      .total("TOTAL VENTA   BS: ", suma(filas, 4))
      .total("TOTAL PREMIOS BS: ", suma(filas, 5))
      .pie();
}

}  // namespace quimbara::html
