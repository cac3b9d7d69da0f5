#include "salespoints/datos.h"
#include "salespoints/seriales.h"

namespace quimbara {

AsignacionSerial::AsignacionSerial(Sesion& sesion)
    : Editor(sesion, "editaserial", "Asignación de Serial de Taquilla", {Modo::Modificar}) {
  componer(ui::column({ui::row({label("Label2", "Serial:").role("caption"),
                                label("Label1").column("serial").role("heading"), ui::stretch(),
                                label("Label4", "Usuario:").role("caption"),
                                label("Label3").column("usuario").role("heading")}),
                       buscador_.marco, "Seleccione un Vendedor", ui::grow(vendedores_)}));
  onKey(buscador_.texto, Qt::Key_Return, [this] { buscar(); });
}

void AsignacionSerial::presentar(const db::Record& serial) {
  display(serial);
  present();
}

void AsignacionSerial::loaded() { vendedores_.setRows(datos::vendedoresParaSerial(sesion())); }

void AsignacionSerial::buscar() {
  using enum datos::Busqueda;
  vendedores_.setRows(datos::buscarParaSerial(
      sesion(), buscador_.primero.isChecked() ? VendedoresPorCodigo : VendedoresPorNombre,
      buscador_.texto.text()));
}

bool AsignacionSerial::grabar(const db::Record& serial) {
  const auto vendedor = vendedores_.current();
  if (!vendedor) return false;
  if (!datos::asignarSerial(sesion(), serial, (*vendedor)["codvendedor"].text())) {
    rechazar("El serial NO se ha asignado por problemas");
    return false;
  }
  ui::tell("Serial asignado con exito", ui::Icon::Warning, kAtencion);
  return true;
}

}  // namespace quimbara
