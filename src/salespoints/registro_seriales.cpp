#include "salespoints/datos.h"
#include "salespoints/seriales.h"

namespace quimbara {
namespace {

constexpr int kNombreAncho = 3600;
constexpr int kNombreEstrecho = 3000;  // after a search or a delete

}  // namespace

RegistroSeriales::RegistroSeriales(Sesion& sesion)
    : Ventana(sesion, "registroserial", "Registro de Serial de Taquilla") {
  setContent(ui::column({buscador_.marco, ui::grow(lista_)}),
             {modificar_.primary(), eliminar_, closeButton("Salir", "&Regresar")});
  onKey(Qt::Key_Return, [this] { modificar_.click(); });
  closeOnEscape();
}

void RegistroSeriales::activated() {
  mostrar(datos::seriales(sesion()), kNombreAncho, marcador_);
  if (lista_.rows().isEmpty()) {
    ui::tell("No hay seriales registrados", ui::Icon::Warning, kAtencion);
  }
}

void RegistroSeriales::mostrar(db::Recordset seriales, int anchoDelNombre, int fila) {
  modificar_.setEnabled(!seriales.isEmpty());
  eliminar_.setEnabled(!seriales.isEmpty());
  lista_.columns({{0, "Serial", 1500},
                  {1, "Codigo", 765},
                  {2, "Nombre", anchoDelNombre},
                  {3, "Usuario", 765}});
  lista_.setRows(std::move(seriales), fila);
}

void RegistroSeriales::buscar() {
  using enum datos::Busqueda;
  const db::Recordset hallados = datos::buscarParaSerial(
      sesion(), buscador_.primero.isChecked() ? SerialesPorSerial : SerialesPorVendedor,
      buscador_.texto.text());
  if (!hallados.isEmpty()) mostrar(hallados, kNombreEstrecho);
}

void RegistroSeriales::modificar(const db::Record& serial) {
  marcador_ = lista_.currentRow();
  auto* abierta = dynamic_cast<AsignacionSerial*>(ui::Window::find("editaserial"));
  (abierta ? *abierta : crear<AsignacionSerial>()).presentar(serial);
}

void RegistroSeriales::eliminar(const db::Record& serial) {
  if (!ui::ask("Desea eliminar el serial?", ui::Icon::Critical, kAtencion)) return;
  if (datos::eliminarSerial(sesion(), serial["serial"].text())) {
    ui::tell("El serial se ha eliminado sin problemas", ui::Icon::Warning, kAtencion);
  } else {
    rechazar("El serial NO se ha eliminado por problemas");
  }
  mostrar(datos::seriales(sesion()), kNombreEstrecho);
}

}  // namespace quimbara
