#include "reports/operational/actividad_agencias.h"

#include <QScopedValueRollback>

#include "core/fallo_de_conexion.h"
#include "reports/operational/datos.h"

namespace quimbara {

ActividadAgencias::ActividadAgencias(Sesion& sesion)
    : Ventana(sesion, "Form57", "Reporte de Actividad en Agencias") {
  const auto lado = [](const QString& titulo, const Lista& lista) {
    lista.agencias.minRows(14).columns({{"vendedor", "Codigo", 750},
                                        {"nombre_vend", "Vendedor", 3750},
                                        {"Nroticketsv", "# Tickets", 750, ui::Column::Number}});
    const ui::Item total =
        ui::row({ui::stretch(), "Total " + titulo + u':', lista.total.role("amount")});
    return ui::grow(ui::group(titulo, ui::column({ui::grow(lista.agencias), total})));
  };
  fecha_.onCommitted([this] { Crear_actividad(); });
  setContent(
      ui::column({ui::row({fecha_, ui::stretch()}),
                  ui::grow(ui::row({lado("Activos", activas_), lado("Inactivos", inactivas_)}))}),
      {closeButton("XPButton1", "Regresar")});
  closeOnEscape();
}

void ActividadAgencias::loaded() {
  const QScopedValueRollback mientras(cargando_, true);
  guard([this] {
    fecha_.setDate(sesion().fechaservidor().fecha());
    Crear_actividad();
  });
}

void ActividadAgencias::handleError(const Error& error) {
  if (const auto* sinConexion = dynamic_cast<const db::ConnectError*>(&error)) {
    return explicarFalloDeConexion(sinConexion->cause());
  }
  const QString donde = cargando_ ? "Interceptado Error en el Procedimiento: Form_Load\r\n" : "";
  ui::tell(donde + "Error #" + QString::number(error.number()) + ": " + error.description(),
           ui::Icon::Critical);
}

void ActividadAgencias::Crear_actividad() {
  const db::Recordset agencias = datos::actividadDeAgencias(sesion(), fecha_.date());
  const auto llenar = [&](const Lista& lista, bool vendieron) {
    db::Recordset suyas(agencias.columns());
    for (const db::Record& agencia : agencias) {
      if ((agencia["vendio"].integer() != 0) == vendieron) suyas.append(agencia.values());
    }
    lista.agencias.setRows(suyas);
    lista.total.setText(agencias.isEmpty() ? "0" : QString(" %1").arg(suyas.size()));
  };
  llenar(activas_, true);
  llenar(inactivas_, false);
  if (agencias.isEmpty()) rechazar("No hay Datos para Revisar en esta Fecha.", "Atención");
}

}  // namespace quimbara
