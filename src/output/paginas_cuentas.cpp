/*
 * Builds three account reports from records already fetched. Each public function chooses the
 * columns, and paginaDe() writes the headings, the table and the end of the page around them.
 * Fields are read partly by position and partly by name, so the rows must keep both the column
 * order and the names used here. Where there is a modo, "0" chooses one set of columns and any
 * other value the other.
 */
#include "output/paginas_cuentas.h"

#include <QHash>

#include "platform/text.h"

namespace quimbara::html {
namespace {

Pagina paginaDe(const QString& producto, const QString& encabezado, Tabla tabla,
                const db::Recordset& filas, const Rotulos& rotulos) {
  // tabla is the function's own copy, so the caller's keeps its blancos.
  tabla.blancos = 1;
  Pagina pagina(producto);
  pagina.encabezado(producto + "  " + encabezado, rotulos.banca).linea(rotulos.titulo1);
  // Without the check, an empty second title would still write an empty centred line.
  if (!rotulos.titulo2.isEmpty()) pagina.linea(rotulos.titulo2);
  return pagina.tabla(tabla, filas, rotulos.bordes).pie();
}

Contenido llamada(const char* columna) {
  // The pointer is captured, not the characters, so the name must outlive the table; the literals
  // passed here do. The same holds for codigoY().
  return [columna](const db::Record& fila) { return fila[columna].text(); };
}

Contenido codigoY(const char* nombre) {
  return [nombre](const db::Record& fila) { return fila[0].text() + u'-' + fila[nombre].text(); };
}

QString tipoDeMovimiento(const db::Record& fila) {
  // Built once and only read afterwards, since a long table calls this from several threads. A
  // code that is not listed gives an empty text, and so an empty cell.
  static const QHash<QString, QString> tipos{{"0", "0.- Pago de Vendedor a Banca"},
                                             {"1", "1.- Pago de Banca a Vendedor"},
                                             {"2", "2.- Prestamo"},
                                             {"3", "3.- Pago Couta Prestamo"},
                                             {"4", "4.- Cuota Prestamo"},
                                             {"5", "5.- Pago Cuota Diaria Prestamo"}};
  return tipos.value(fila[3].text());
}

Tabla movimientosDeCuentas() {
  const auto vendedor = [](const db::Record& fila) {
    return fila["vendedor"].text().trimmed() + " - " + trimmedRight(fila["nombre_vend"].text());
  };
  // Pagina passes the table's width to every heading, here 20%. This one recognises "Movimiento"
  // by its text and gives it the 25% of its data cells, so a change of that title must be made in
  // both places. It can capture nothing, because Celda is a plain function pointer.
  const auto cabecera = [](const QString& ancho, const QString& texto, Comillas comillas) {
    return titulo(texto == u"Movimiento" ? porciento(4) : ancho, texto, comillas);
  };
  return {.ancho = porciento(5),
          .columnas = {{"Cuenta", codigoY("nombre_banco"), menudo},
                       {"Nro. Cuenta", llamada("nro_cuenta"), menudo},
                       {"Vendedor", vendedor, menudo},
                       {"FECHA", llamada("fecha_mov"), menudo},
                       {"Movimiento", llamada("descri_mov"), menudo, porciento(4)},
                       {"Monto Mov.", llamada("montocuenta"), menudo}},
          .cabecera = cabecera};
}

}  // namespace

Pagina htmlrptmovadm(const db::Recordset& filas, const Rotulos& rotulos) {
  const Tabla tabla{.ancho = porciento(4),
                    .columnas = {{"VENDEDOR", codigoY("nombre_vend")},
                                 {"MOVIMIENTO", tipoDeMovimiento},
                                 {"FECHA", texto(2)},
                                 {"MONTO", monto(4), negrita}}};
  return paginaDe("Serventa Administrativo", "< MOVIMIENTOS ADMINISTRATIVOS >", tabla, filas,
                  rotulos);
}

Pagina htmlrptcuentas(const db::Recordset& filas, const Rotulos& rotulos, const QString& modo) {
  const Tabla saldos{.ancho = porciento(6),
                     .columnas = {{"Cuenta", codigoY("nombre_banco"), menudo},
                                  {"Nro. Cuenta", texto(2), menudo},
                                  {"Saldo", monto(3), negrita}}};
  return paginaDe("Quimbara ", "< ESTADO DE CUENTAS BANCARIAS >",
                  modo == u"0" ? saldos : movimientosDeCuentas(), filas, rotulos);
}

Pagina htmlrptconsolidacion(const db::Recordset& filas, const Rotulos& rotulos,
                            const QString& modo) {
  const bool porFechas = modo != u"0";
  // With dates, field 1 is the date and the amounts are in 2 and 3; without them, the amounts are
  // in 1 and 2.
  const int jugada = porFechas ? 2 : 1;
  const int gastos = jugada + 1;
  const auto saldo = [=](const db::Record& fila) {
    // A missing amount is not taken as zero: the balance stays blank. With 500 and 120 it is 380.
    if (fila[jugada].isNull() || fila[gastos].isNull()) return QString();
    return (fila[jugada].decimal() - fila[gastos].decimal()).grouped();
  };
  Tabla tabla{.ancho = porciento(4),
              .columnas = {{"VENDEDOR", codigoY("nombre_vend"), menudo},
                           {"Saldo Jugada", texto(jugada), menudo},
                           {"Gastos/Egresos", texto(gastos), menudo},
                           {"Saldo Total", saldo, negrita}}};
  // Goes in after VENDEDOR and moves the other columns along, which still read the positions
  // chosen above.
  if (porFechas) tabla.columnas.insert(1, {"FECHA", texto(1), menudo});
  return paginaDe("Quimbara ", "< CONSOLIDACION ADMINISTRATIVA >", tabla, filas, rotulos);
}

}  // namespace quimbara::html
