/*
 * Shows one seller's line-up between two dates. Opening sets the dates, and each activation or
 * change of date runs consultar(), which first takes the seller from the line-up window of the
 * same generation if it is open.
 */
#include "lineup/historico.h"

#include "lineup/columnas.h"
#include "lineup/datos.h"
#include "lineup/lineup.h"

namespace quimbara {

HistoricoLineup::HistoricoLineup(Sesion& sesion, Generacion generacion)
    : Ventana(sesion, generacion == Generacion::Actual ? "Form47" : "Form53",
              generacion == Generacion::Actual ? "Historico Line Up" : "53"),
      generacion_(generacion) {
  desde_.onCommitted([this] { consultar(); });
  hasta_.onCommitted([this] { consultar(); });
  ui::Items cabecera{label("titulo", "Saldos de Vendedores").role("heading")};
  if (generacion == Generacion::Antigua) cabecera << label("Label3", "Form 53").role("muted");
  setContent(ui::column({ui::row(cabecera + ui::Items{ui::stretch(), desde_, hasta_}),
                         ui::grow(lista_.columns(kColumnasDeLineup))}),
             {closeButton("XPButton1", "Regresar")});
  lista_.setFocus();
  closeOnEscape();
}

void HistoricoLineup::loaded() {
  const QDate hoy = sesion().fechaservidor().fecha();
  // The range starts 30 days before the server's date: on 31 March it runs from 1 March.
  desde_.setDate(hoy.addDays(-30));
  hasta_.setDate(hoy);
}

void HistoricoLineup::consultar() {
  if (const VentanaLineup* lineup = VentanaLineup::abierta(generacion_)) {
    // With no current row there, the seller already held is kept.
    vendedor_ = lineup->codigoElegido().value_or(vendedor_);
  }
  lista_.setRows({});  // a failed call must not leave the rows of other dates under these
  lista_.setRows(datos::historicoDeLineup(sesion(), vendedor_, desde_.date(), hasta_.date()));
}

void HistoricoLineup::closing() {
  VentanaLineup* lineup = VentanaLineup::abierta(generacion_);
  // Only the older generation puts its line-up back on the marked row, and only if that window is
  // still open.
  if (lineup && generacion_ == Generacion::Antigua) lineup->volverAlMarcador();
}

}  // namespace quimbara
