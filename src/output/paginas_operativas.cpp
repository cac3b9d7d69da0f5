/*
 * Builds the pages of the operational reports from query results. Each function chains calls on
 * one Pagina: header and title lines first, then a table, the totals and the foot. Where a row
 * maps directly to cells, a Tabla pairs each heading with a function that takes its text from the
 * record. Where cells depend on flags, on neighbouring records or on a grid, the table is opened
 * by hand, filled row by row and closed before the totals. Columns are mostly read by position, so
 * the order of each query's columns is part of the contract.
 */
#include "output/paginas_operativas.h"

#include "core/textos.h"

namespace quimbara::html {
namespace {

const QString kTotalVenta = "TOTAL VENTA   BS: ";
const QString kTotalPremios = "TOTAL PREMIOS BS: ";

// Gives a function that joins two columns of whichever record it is later called with: unidas(0, "
// - ", 1) on "12" and "ANA" gives "12 - ANA". It captures by value, because the table calls it
// long after the arguments are gone.
Contenido unidas(int primera, const QString& separador, int segunda) {
  return [=](const db::Record& fila) {
    return fila[primera].text() + separador + fila[segunda].text();
  };
}

// The code is read by position but the name by its column name, so a result used with this must
// carry "nombre_vend" as well as have the code first.
QString vendedor(const db::Record& fila) {
  return fila[0].text() + u'-' + fila["nombre_vend"].text();
}

// All of the result's columns share the page, also those that are not shown.
QString anchoSegun(const db::Recordset& filas, int entero = 100) {
  return porciento(static_cast<int>(filas.columns().size()), 1, entero);
}

// Gives a page with its header and two title lines but no table yet, for the caller to go on
// chaining. Both title lines are written whatever they hold; a report that leaves one out builds
// its Pagina itself.
Pagina empezar(const QString& titulo, const QString& encabezado, const Rotulos& rotulos,
               Comillas comillas = Comillas::Dobles) {
  return Pagina(titulo, comillas)
      .encabezado(encabezado, rotulos.banca)
      .linea(rotulos.titulo1)
      .linea(rotulos.titulo2);
}

QString celdaDeEstado(const QString& ancho, const db::Record& ticket, bool conAnulacion) {
  const QString estado = ticket[4].text();
  // A state other than "ELI" or "ACT" leaves the cell blank.
  if (estado != u"ELI") return menudo(ancho, estado == u"ACT" ? "ACTIVO" : "");
  QStringList lineas{"ANULADO"};
  // Columns 8 and 9 are read only here, so the query has to supply them only when conAnulacion is
  // set.
  if (conAnulacion) lineas << ticket[8].text() + " - " + ticket[9].text();
  return menudoEnPartes(ancho, lineas);
}

// How the lists report names a number: a combo by its animals, a special one with its play.
QList<Columna> columnasDeNumero(bool especial) {
  const auto numero = [](const db::Record& fila) {
    // Up to three characters are a single number and stay as they came. A longer text is a combo
    // of two-digit halves: "0512" becomes the animal of "05", a slash and the animal of "12". The
    // explicit QString keeps both returns of the lambda the same type.
    QString texto = fila[0].text();
    if (texto.trimmed().size() <= 3) return texto;
    return QString(nombreanimal(texto.left(2)) + u'/' + nombreanimal(texto.mid(2, 2)));
  };
  const auto detalle = [](const db::Record& fila) { return fila[6].text().left(3); };
  if (especial) return {{"Núm", texto(0)}, {"Jug", detalle}};
  return {{"Núm", numero}};
}

// The two cells stand outside any table.
void contarAgencias(Pagina& pagina, const QString& ancho, const QString& rotulo, int cuantas) {
  pagina.marcado(negritaPegada(ancho, rotulo))
      .marcado(negritaPegada(ancho, Decimal(cuantas).grouped()));
}

// One row for each agency: its opening record, completed by the closing one that follows.
QList<QStringList> filasDeAsistencia(const db::Recordset& registros, const QString& ancho) {
  // An opening starts a row of four cells and the closing adds two more, which fills the six
  // headings of the attendance table. Pairing goes by position alone, so the query must put each
  // closing right after its agency's opening. An agency that has not closed keeps four cells, and
  // a closing before the first opening is dropped.
  QList<QStringList> filas;
  for (const db::Record& registro : registros) {
    const QStringList ticket{dato(ancho, registro[5].text()), dato(ancho, registro[10].text())};
    if (registro[0].text() == u"Apertura") {
      // Of all this page's cells, the agency's alone is quoted with apostrophes.
      const QString agencia = dato("40%", unidas(1, "-", 2)(registro), Comillas::Simples);
      filas << QStringList{agencia, dato(ancho, registro[3].text())} + ticket;
    } else if (registro[0].text() == u"Cierre" && !filas.isEmpty()) {
      filas.last() << ticket;
    }
  }
  return filas;
}

}  // namespace

Pagina reportepuntoventa(const db::Recordset& filas, const Rotulos& rotulos, bool conAnulacion) {
  const QString ancho = anchoSegun(filas);
  Pagina pagina = empezar("Quimbara 2007", "Quimbara 2007  < REPORTE DE PUNTO DE VENTA >", rotulos);
  // These headings carry no content functions, because the cells below depend on flags and on the
  // ticket's state. The cells must therefore be listed in the same order as the headings.
  pagina.abrirTabla({ancho,
                     {{"Ticket #"},
                      {"Monto Bs."},
                      {"Hora Tick"},
                      {"Usuario"},
                      {"Estado"},
                      {"Premiado"},
                      {"Premio Bs."},
                      {"Pagado"}}},
                    rotulos.bordes);
  Decimal ventas;
  Decimal premios;
  for (const db::Record& ticket : filas) {
    pagina.fila({dato(ancho, ticket[0].text()), dato(ancho, ticket[1].money()),
                 dato(ancho, ticket[2].text().left(8)), dato(ancho, ticket[3].text()),
                 celdaDeEstado(ancho, ticket, conAnulacion),
                 menudo(ancho, ticket[5].yes() ? "PREMIADO" : ""), menudo(ancho, ticket[6].money()),
                 ticket[7].yes() ? menudo(ancho, "PAGADO") : QString()});
    // Every ticket is listed, but only active ones count in the totals: an active ticket of 100
    // and a voided one of 50 give total sales of 100.
    if (ticket[4].text() != u"ACT") continue;
    ventas += ticket[1].decimal();
    premios += ticket[6].decimal();
  }
  return pagina.cerrarTabla().total(kTotalVenta, ventas).total(kTotalPremios, premios).pie();
}

Pagina reportetotalesventa(const db::Recordset& filas, const Rotulos& rotulos,
                           const FechaServidor& impresion) {
  // The number of rows is also printed as the number of betting centres, so the query must give
  // one row for each centre.
  const Tabla tabla{anchoSegun(filas), {{"Vendedor", texto(0)}, {"Total Venta Bs.", monto(1)}}};
  return empezar("Quimbara 2007", "Quimbara 2007  < REPORTE DE TOTALES POR PUNTO DE VENTA >",
                 rotulos)
      .linea("FECHA DE IMPRESION: " + impresion.fecha_servidor() + " - " +
             impresion.hora_servidor())
      .tabla(tabla, filas, rotulos.bordes)
      .total(kTotalVenta, suma(filas, 1))
      .marcado(QString("<font size='3'>%1 Centros de Apuestas</font>").arg(filas.size()))
      .pie();
}

Pagina reportenopremiadas(const db::Recordset& filas, const Rotulos& rotulos) {
  const Tabla tabla{
      anchoSegun(filas),
      {{"VENDEDOR #", unidas(0, " - ", 1)}, {"LOTERIA", unidas(2, " - ", 3)}, {"MONTO", monto(4)}}};
  return empezar("Quimbara 2007", "Quimbara 2007  < REPORTE DE LOTERIAS NO PREMIADAS >", rotulos)
      .tabla(tabla, filas, rotulos.bordes)
      .total(kTotalVenta, suma(filas, 4))
      .pie();
}

Pagina htmlrptlineup(const db::Recordset& filas, const Rotulos& rotulos) {
  // Column 0 is not shown. Columns 1 and 2, the seller and the last date, get dashes in the totals
  // row, and columns 3 to 9 get their sums.
  constexpr int kPrimerMonto = 3;
  // This page quotes its attributes with apostrophes.
  Pagina pagina =
      empezar("Quimbara ", "Quimbara   < REPORTE DE LINE UP >", rotulos, Comillas::Simples);
  Tabla tabla{.ancho = anchoSegun(filas, 70), .blancos = 1};
  QStringList totales;
  int columna = 1;
  for (const QString titulo : {"Vendedor", "Ult. Fecha", "Saldo Ant.", "Cuenta Fec.", "Cobros",
                               "Pagos", "Salto Actual.", "S. Prestamo.", "Salto General."}) {
    // Headings are padded to 14 characters, so "Cobros" gets eight blanks. The total is made in
    // the same pass as its heading, which keeps the two rows in step when a column is added.
    tabla.columnas << Columna{titulo.leftJustified(14), texto(columna)};
    totales << dato(tabla.ancho, columna < kPrimerMonto ? "- -" : suma(filas, columna).general(),
                    pagina.comillas());
    ++columna;
  }
  pagina.abrirTabla(tabla, rotulos.bordes);
  for (const db::Record& fila : filas) pagina.fila(tabla, fila);
  // The totals are the table's last row, so they must be written before it is closed.
  return pagina.fila(totales).cerrarTabla().pie();
}

Pagina htmlrptpremionumero(const db::Recordset& filas, const Rotulos& rotulos) {
  // The order shown differs from the query's: the special amount is column 6 and the prize column
  // 5, which is also the one totalled below.
  const Tabla tabla{.ancho = porciento(4),
                    .columnas = {{"VENDEDOR", vendedor, menudo},
                                 {"Número", texto(3), menudo},
                                 {"Monto Normal", texto(4), menudo},
                                 {"Monto Especial", monto(6), negrita},
                                 {"Premio", monto(5), negrita}},
                    .blancos = 1};
  Pagina pagina("Quimbara ");
  pagina.encabezado("Quimbara   < REPORTE DE PREMIOS POR NUMERO >", rotulos.banca)
      .linea(rotulos.titulo1);
  // empezar() is not used here because the second title line is written only when there is one.
  if (!rotulos.titulo2.isEmpty()) pagina.linea(rotulos.titulo2);
  return pagina.tabla(tabla, filas, rotulos.bordes).total(kTotalPremios, suma(filas, 5)).pie();
}

Pagina htmlrptconexiones(const db::Recordset& filas, const Rotulos& rotulos) {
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

Pagina htmlrptbitacora(const db::Recordset& filas, const Rotulos& rotulos) {
  // The description alone has a width of its own; the other columns take the table's.
  const Tabla tabla{anchoSegun(filas),
                    {{"ID #", texto(0)},
                     {"OPERADOR", texto(1)},
                     {"FECHA", texto(2)},
                     {"HORA", texto(3)},
                     {"ACCION", texto(4)},
                     {"DESCRIPCION", texto(5), dato, "250"}}};
  return empezar("Quimbara 2017", "Quimbara 2015  < REPORTE DE BITACORA DE USO DEL SISTEMA >",
                 rotulos)
      .tabla(tabla, filas, rotulos.bordes)
      .pie();
}

Pagina htmlrptasistencias(const db::Recordset& aperturas, const db::Recordset& ausentes,
                          const Rotulos& rotulos) {
  const QString sexto = porciento(6);
  const QString mitad = porciento(2);
  // The rows are built before the page because their number is also the count of active agencies.
  // Closings add no rows, so they do not change it.
  const QList<QStringList> activas = filasDeAsistencia(aperturas, sexto);
  Pagina pagina = empezar("Quimbara ", "Quimbara   < REPORTE DE ASISTENCIAS >", rotulos);
  pagina.abrirTabla(
      {sexto, {{"Vendedor"}, {"Usuario"}, {"1er Ticket"}, {"Hora"}, {"Ult. Ticket"}, {"Hora"}}},
      rotulos.bordes);
  for (const QStringList& celdas : activas) pagina.fila(celdas);
  contarAgencias(pagina.cerrarTabla(), sexto,
                 "TOTAL DE AGENCIAS ACTIVAS :", static_cast<int>(activas.size()));

  // Each column's own width of a half replaces the table's sixth, since this table has only two
  // columns.
  const Tabla inactivas{
      sexto,
      {{"Vendedor", unidas(0, "-", 1), dato, mitad}, {"Usuario", unidas(3, "-", 4), dato, mitad}}};
  pagina.separador()
      .encabezado("Quimbara   < REPORTE DE AGENCIAS QUE NO APERTURARON >", rotulos.banca)
      .linea(rotulos.titulo1)
      .tabla(inactivas, ausentes, rotulos.bordes);
  contarAgencias(pagina, mitad, "TOTAL DE AGENCIAS INACTIVAS :", ausentes.size());
  return pagina.pie();
}

Pagina htmlrptlistas(const db::Recordset& filas, const Rotulos& rotulos,
                     const RotulosDeLista& lista) {
  constexpr int kPorFila = 4;
  // Which column holds the amount for each play type. Types "3" and "4" are the special plays,
  // whose column 6 gives the play.
  static const QHash<QString, int> kColumnaDelMonto{
      {"1", 4}, {"2", 4}, {"3", 5}, {"4", 5}, {"5", 3}};
  Pagina pagina("Quimbara ");
  pagina.encabezado("Quimbara   < REPORTE DE LISTAS  >", rotulos.banca)
      .linea(rotulos.titulo1)
      .linea(rotulos.titulo2 + " , " + lista.titulo3)
      .linea(lista.titulo5);
  // An unknown play type ends the page after its header, without table or total. The check must
  // come before the lookup, which would give 0 for a missing key and so take the number column for
  // the amount.
  if (!kColumnaDelMonto.contains(lista.titulo4)) return pagina.separador();

  const int importe = kColumnaDelMonto[lista.titulo4];
  const bool especial = lista.titulo4 == u"3" || lista.titulo4 == u"4";
  const QList<Columna> grupo = columnasDeNumero(especial) << Columna{"Monto", monto(importe)};
  const QString octavo = porciento(8);
  // Four groups of number and amount make eight columns. A special list adds the play, which makes
  // twelve headings with a width of their own, while the cells below keep an eighth.
  Tabla tabla{especial ? porciento(6) : octavo};
  for (int vez = 0; vez < kPorFila; ++vez) tabla.columnas << grupo;
  pagina.abrirTabla(tabla, rotulos.bordes);
  // Puts four records side by side in each table row: ten records make rows of four, four and two.
  // The last row is not filled up with blank cells, and an empty result writes none.
  for (int primera = 0; primera < filas.size(); primera += kPorFila) {
    QStringList celdas;
    for (int fila = primera; fila < std::min(primera + kPorFila, filas.size()); ++fila) {
      for (const Columna& columna : grupo) celdas << dato(octavo, columna.contenido(filas[fila]));
    }
    pagina.fila(celdas);
  }
  pagina.cerrarTabla();
  // Only the special lists write their total with their own centred markup; the sum is over the
  // same column in both cases.
  if (!especial) return pagina.total(kTotalVenta, suma(filas, importe)).pie();
  return pagina
      .marcado(R"(<p align="center"><font size="4"><b>)" + kTotalVenta +
               suma(filas, importe).grouped() + "</b></font></p>")
      .pie();
}

}  // namespace quimbara::html
