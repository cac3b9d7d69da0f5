/*
 * Turns the fields of the form into a ConsultaMonitor, the query that the monitors work from. The
 * option buttons refill the lottery list through listarLoterias; verMonitor then reads the ticks
 * and either opens a detail for each ticked lottery or, for the animalitos type, hands over to
 * verRiesgo. The details get the fields as they stand at that moment, while the risk monitor gets
 * a callback that reads them anew whenever it is called. Leaving the columns or the seconds box
 * runs verMonitor too.
 */
#include "monitoring/parametros_monitor.h"

#include "monitoring/marcas.h"
#include "monitoring/monitor_riesgo.h"
#include "platform/typed_amount.h"

namespace quimbara {
namespace {

constexpr int kMaximoDeColumnas = 5;
constexpr int kMaximoDeSegundos = 60;

// Rounded to a whole number; 0 when it is negative.
int enteroDe(Decimal numero) {
  // The clamp comes before the narrowing to int, so -3 gives 0 and no negative count gets through.
  return static_cast<int>(std::max(numero.rounded().toInteger(), 0LL));
}

// The whole number a box begins with; 0 when there is none.
int enteroDe(const ui::TextBox& caja) { return enteroDe(Decimal::leading(caja.text())); }

bool cualquiera(const db::Record& /*loteria*/) { return true; }

// The predicate keeps the bare pointer, so the column name must outlive it; string literals do.
auto juega(const char* columna) {
  return [columna](const db::Record& loteria) { return loteria[columna].yes(); };
}

}  // namespace

ParametrosMonitor::ParametrosMonitor(Sesion& sesion)
    : Ventana(sesion, "Form33", "Monitor On Line") {
  tipo_.options(kTiposDeMonitor).setText(kTiposDeMonitor.first());
  numero_.filter(ui::keys::decimal);
  columnas_.onLeave([this] { topar(columnas_, kMaximoDeColumnas); }).setText("2");
  segundos_.onLeave([this] { topar(segundos_, kMaximoDeSegundos); }).setText("60");

  const ui::Item criterios = ui::column(
      {ui::group("", ui::form({ui::row({fecha_, ui::stretch()}), tipo_, numero_, monto_}),
                 "Frame2"),
       ui::group("< Seleccion un Vendedor >", ui::form({vendedor_, columnas_, segundos_}),
                 "Frame1"),
       filtros()});
  const ui::Item lista =
      ui::column({label("Label1", "Selecciones la(s) Loteria(s) a Monitorear...").role("caption"),
                  inversorDeMarcas(*this, loterias_, "Loterias"), ui::grow(loterias_)});
  setContent(ui::row({criterios, ui::grow(lista)}),
             {button("Command1", "Ver Monitor", [this] { verMonitor(); }).primary(),
              closeButton("Command2", "Regresar")});
  closeOnEscape();
}

ui::Item ParametrosMonitor::filtros() {
  // Both conditions must hold: the lottery plays animalitos and its lim_numa is exactly 1.
  const auto combo = [](const db::Record& loteria) {
    return loteria["juegapar"].yes() && loteria["lim_numa"].decimal() == 1;
  };
  return ui::group("",
                   ui::table({{filtro("Option1", "Todas", cualquiera).chosen(),
                               filtro("Option2", "Normales", juega("jueganormal"))},
                              {filtro("Option3", "Especiales", juega("juegaespecial")),
                               filtro("Option4", "Animalitos", juega("juegapar"))},
                              {filtro("Option5", "Animalitos COMBO A-B", combo).hidden()}}),
                   "Frame3");
}

ui::Option& ParametrosMonitor::filtro(const QString& nombre, const QString& titulo,
                                      const Filtro& pasa) {
  // The filter is captured by value because the click comes long after the reference passed in has
  // gone.
  return option(nombre, titulo).onClick([this, pasa] { listarLoterias(pasa); });
}

void ParametrosMonitor::loaded() {
  fecha_.setDate(sesion().fechaservidor().fecha());
  if (sesion().rs_loterias.isEmpty()) {
    return rechazar("No hay Loterias Configuradas en el Sistema...", kPuntoDeVenta);
  }
  if (sesion().rs_vendedores.isEmpty()) {
    return rechazar("No hay Vendedores Configurados en el Sistema...", kPuntoDeVenta);
  }
  // The same filter as the option that starts out chosen, so the list and the buttons agree from
  // the beginning.
  listarLoterias(cualquiera);
  vendedor_.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend"));
}

void ParametrosMonitor::listarLoterias(const Filtro& pasa) {
  QStringList items;
  for (const db::Record& loteria : sesion().rs_loterias) {
    if (pasa(loteria)) items << itemDe(loteria, "cod_lot", "desc_lot");
  }
  loterias_.options(items);
}

void ParametrosMonitor::topar(ui::TextBox& caja, int tope) {
  // With a cap of 60, 75 becomes 60, while 45 or an empty box, which counts as 0, is left as
  // typed. The monitors are started in either case.
  if (enteroDe(caja) > tope) caja.setText(QString::number(tope));
  verMonitor();
}

void ParametrosMonitor::verMonitor() {
  const QStringList marcadas = loterias_.tickedTexts();
  // Leaving a box also gets here, so having nothing ticked ends quietly, before the fields are
  // checked.
  if (marcadas.isEmpty() || !camposValidos()) return;
  // The risk monitor follows the highlighted lottery, not the ticked ones. If none is highlighted,
  // the first ticked one is chosen so that there is something to follow.
  if (sameCode(primerapalabra(tipo_.text()), kTipoAnimalitos)) {
    // Inverting the ticks highlights nothing.
    if (!consultaResaltada()) loterias_.choose(loterias_.texts().indexOf(marcadas.first()));
    return verRiesgo();
  }
  for (const QString& loteria : marcadas) ventanas_monitor_.mostrardetalle(consultaDe(loteria));
}

void ParametrosMonitor::verRiesgo() {
  // A monitor that is already open is used again. The cast gives null both when no window has that
  // name and when the one found is of another class.
  auto* monitor = dynamic_cast<MonitorRiesgo*>(find("monitor_riesgo"));
  if (!monitor) monitor = &crear<MonitorRiesgo>();
  // The monitor can outlive this window. The QPointer becomes null once the window is destroyed,
  // and isClosed covers one that is closed but still exists; either way the callback gives nothing
  // instead of reading dead controls.
  monitor->seguir([yo = QPointer(this)] {
    return yo && !yo->isClosed() ? yo->consultaResaltada() : std::nullopt;
  });
  monitor->present();
}

ConsultaMonitor ParametrosMonitor::consultaDe(const QString& loteria) const {
  // The caps are applied again because the callback can read a box that still has the focus,
  // before topar has corrected it: 9 columns typed there count as 5. An amount that cannot be read
  // counts as 0.
  return {.fecha = fecha_.date(),
          .tipo = primerapalabra(tipo_.text()),
          .loteria = trimmedRight(loteria),
          .numero = numero_.text().trimmed(),
          .monto = enteroDe(typedAmount(monto_.text()).value_or(0)),
          .vendedor = primerapalabra(vendedor_.text()),
          .columnas = std::min(enteroDe(columnas_), kMaximoDeColumnas),
          .segundos = std::min(enteroDe(segundos_), kMaximoDeSegundos)};
}

// By the selection: a list that only gets the focus makes its first item current, unseen.
std::optional<ConsultaMonitor> ParametrosMonitor::consultaResaltada() const {
  const auto resaltadas = loterias_.selectedItems();
  if (resaltadas.isEmpty()) return std::nullopt;
  return consultaDe(resaltadas.first()->text());
}

}  // namespace quimbara
