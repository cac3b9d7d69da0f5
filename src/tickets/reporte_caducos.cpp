/*
 * Reports the expired or the printed tickets of the sellers ticked in a list, which can be ordered
 * by name or by code. Each reordering reads the sellers again and fills both listados_ and the box
 * from the same rows. For one database, listing by code also ticks a fixed set of sellers.
 * Generating takes the codes back from the ticked texts, asks the server and publishes the page if
 * there are rows.
 */
#include <QCollator>

#include "core/datos.h"
#include "output/paginas_tickets.h"
#include "tickets/caducados.h"
#include "tickets/datos.h"

namespace quimbara {
namespace {

const QString kServenta = "Serventa Administrativo";

// The house whose database has this name always reports on these sellers.
const QString kBaseConPreseleccion = "RIDODI";
// Looked up one by one in the list; a code that is not there is passed over.
const QStringList kPreseleccion{"00001", "00002", "00004", "00005", "00006", "00007", "00009",
                                "00014", "00016", "00033", "00034", "00040", "00041", "00042",
                                "00059", "00076", "00080", "00081", "40008", "QZ001", "QZ002",
                                "00082", "01002", "01003", "03000", "01001"};

// Sorts a copy and builds a new recordset with the same columns, leaving the one given as it was.
// Values are compared trimmed and by the locale's rules, not by character codes. The sort is
// stable, so sellers with equal names keep the order in which they were read.
db::Recordset ordenar(const db::Recordset& filas, const char* columna) {
  QList<db::Record> registros(filas.begin(), filas.end());
  const QCollator alfabeto;
  std::ranges::stable_sort(registros, alfabeto,
                           [&](const db::Record& fila) { return fila[columna].text().trimmed(); });
  db::Recordset ordenadas(filas.columns());
  for (const db::Record& registro : registros) ordenadas.append(registro.values());
  return ordenadas;
}

}  // namespace

ReporteDeCaducos::ReporteDeCaducos(Sesion& sesion)
    : CriteriosConFechas(sesion, "RPTTCKCADUCO", "Reporte de Tickets Caducados") {
  formaDeError({.conNumero = false, .tituloSinConexion = kServenta + " - PUNTO DE VENTA"});
  desde_.labelNamed("Label3");
  hasta_.labelNamed("Label2");
  tipo_.options({"1 - Tickets Caducos", "2 - Tickets Impresos"}).setCurrentIndex(0);
  bordes_.setChecked(false);
  generar_.setObjectName("Imprimir");
  generar_.setText("&Visualizar");
  // Runs generar under a title of its own for a lost connection, without the ending that
  // formaDeError was given above.
  generar_.onClick([this] {
    proteger({.conNumero = false, .tituloSinConexion = kServenta}, [this] { generar(); });
  });
  regresar_.setObjectName("Command3");
  regresar_.setText("&Regresar");
  vendedores_.setMinimumHeight(260);

  auto& porNombre =
      option("Option1", "Por Nombre").chosen().onClick([this] { listarVendedores("nombre_vend"); });
  auto& porCodigo = option("Option2", "Por Código").onClick([this] { listarPorCodigo(); });
  componer(
      ui::column({ui::grow(vendedores_), ui::panel(ui::row({porNombre, porCodigo, ui::stretch()})),
                  ui::form({fechas(), tipo_})}));
}

void ReporteDeCaducos::loaded() {
  // The base loads first, then the sellers are listed and, where it applies, ticked.
  CriteriosConFechas::loaded();
  listarPorCodigo();
}

void ReporteDeCaducos::listarVendedores(const char* orden) {
  // Row n here must be item n in the box, since listarPorCodigo finds a row in this copy and ticks
  // the item with the same index. Change both together.
  listados_ = ordenar(datos::vendedores(sesion()), orden);
  vendedores_.options(itemsDe(listados_, "codvendedor", "nombre_vend"));
}

void ReporteDeCaducos::listarPorCodigo() {
  listarVendedores("codvendedor");
  // Elsewhere the list starts with nothing ticked by this method.
  if (!sameCode(sesion().basedatos, kBaseConPreseleccion)) return;
  for (const QString& codigo : kPreseleccion) {
    const int fila = listados_.indexOf("codvendedor", codigo);
    if (fila >= 0) vendedores_.setTicked(fila, true);
  }
}

void ReporteDeCaducos::generar() {
  const QStringList elegidos = vendedores_.tickedTexts();
  QStringList codigos;
  for (const QString& item : elegidos) codigos << primerapalabra(item);
  // The digit shown is not the one sent: "1 - Tickets Caducos" goes as "0" and the other item as
  // "1".
  const QString modo = tipo_.text().startsWith(u'1') ? "0" : "1";
  const db::Recordset filas = datos::rpttckc(sesion(), desde_.date(), hasta_.date(), codigos, modo);
  // Without rows nothing is published.
  if (!hayDatos(filas, kServenta + " - BACK OFFICE")) return;
  const html::Rotulos titulos =
      rotulos("Fecha Desde : " + dateText(desde_.date()) + " Hasta: " + dateText(hasta_.date()));
  // The writer refers to locals of this method, so it must have run by the time generar returns.
  // It gets the full texts of the ticked sellers, while the query got only their codes.
  Visor::publicar(sesion(), [&] { return html::htmlrptcaducos(filas, titulos, modo, elegidos); });
}

}  // namespace quimbara
