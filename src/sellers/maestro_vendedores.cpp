/*
 * Shows the sellers as a list beside a card of the current one, and opens the windows that add,
 * change, delete or configure him. The list drives the rest: its current record goes to the card,
 * to the editor and to the handlers that open other windows. Deleting asks what keeps the seller
 * before trying, and asks again if the server refuses. After it, the session's list of sellers is
 * read again for the other windows that use it.
 */
#include "sellers/maestro_vendedores.h"

#include "core/datos.h"
#include "platform/db/connection.h"
#include "sellers/datos.h"
#include "sellers/editor_vendedor.h"
#include "sellers/estacion.h"

namespace quimbara {

MaestroVendedores::MaestroVendedores(Sesion& sesion)
    : Maestro(sesion, "Form3", "Actualizar Vendedores") {
  lista_.columns({{0, "Còdigo", 765}, {1, "Nombre ", 3000}});
  setContent(
      ui::row({ui::grow(lista_), ui::grow(ficha_.componer({permisos_.role("compact")}))}),
      {nuevo_, eliminar_, modificar_,
       button("ParamLotes", "F4 - Param. Vendedor", abridorDe("Form44")), ui::stretch(), salir_});
  // Hidden until mostrarDetalle finds a seller with a key on the card.
  permisos_.hide();
  declararBotonesOcultos();
  onKey(Qt::Key_F4, abridorDe("Form44"));
  onKey(Qt::Key_F5, abridorDe("paramvendespe"));
  onKey(Qt::Key_Return, {});
  onKey(lista_, Qt::Key_Return, [this] { modificar_.click(); });
}

void MaestroVendedores::declararBotonesOcultos() {
  button("Command1", "F5 - Param. Especiales", abridorDe("paramvendespe"));
  button("Command2", "Estación de Trabajo", lista_.withCurrent([this](const auto& vendedor) {
    // A new Form19 is opened only when retomar answers that it did not take up one.
    if (!Estacion::retomar("Form19")) abrir("Form19", vendedor);
  }));
  button("Command3", "Impuestos",
         lista_.withCurrent([this](const auto& vendedor) { abrir("masterven_imp", vendedor); }));
}

// The window's name is captured by value, because the handler runs on a later click or key, when
// the caller's string may be gone. The row is remembered before the window opens.
ui::Handler MaestroVendedores::abridorDe(const QString& ventana) {
  return lista_.withCurrent([this, ventana](const db::Record& vendedor) {
    recordarFila();
    abrir(ventana, vendedor);
  });
}

void MaestroVendedores::activated() {
  Maestro::activated();
  lista_.setFocus();
}

db::Recordset MaestroVendedores::leer() { return datos::fichasDeVendedores(sesion()); }

void MaestroVendedores::mostrarDetalle(const db::Record& vendedor) {
  display(FichaVendedor::conItems(vendedor));
  // Judged from the key that the card now shows, so the card has to be filled first.
  permisos_.setVisible(!isBlank(ficha_.clave.text()));
}

void MaestroVendedores::nuevo() {
  marcador_ = 0;
  crear<EditorVendedor>(Edicion{Modo::Agregar}).present();
}

void MaestroVendedores::modificar(const db::Record& vendedor) {
  recordarFila();
  crear<EditorVendedor>(Edicion{Modo::Modificar, vendedor}).present();
}

void MaestroVendedores::eliminar(const db::Record& vendedor) {
  // Taken before the question, since both the delete and the catch below need it.
  const QString codigo = vendedor["codvendedor"].text();
  try {
    if (confirmarEliminacion(kBackOffice)) borrar(codigo);
  } catch (const db::ServerError& rechazo) {
    // Someone else changed him meanwhile, as a sale that the delete waited for: say what keeps
    // him now, else what the server said, and show what it holds.
    if (!impedido(codigo)) handleError(rechazo);
  }
  // Reached on every path that does not throw, even when the user says no or the delete is
  // refused, so that the shared list and this window show what the server holds now.
  sesion().rs_vendedores = datos::vendedores(sesion());
  activated();
}

// Borreven refuses the same by raising; asking first names what keeps him.
void MaestroVendedores::borrar(const QString& codigo) {
  // The user has already been told why, so there is no second message. If the delete itself
  // throws, the success message is skipped and eliminar's catch takes over.
  if (impedido(codigo)) return;
  datos::eliminarVendedor(sesion(), codigo);
  ui::tell("Se Borro esto perfectamente " + codigo);
}

// Whether something keeps him, which it then names.
bool MaestroVendedores::impedido(const QString& codigo) {
  const QString impedimento = datos::impedimentoDeBorrado(sesion(), codigo);
  if (impedimento.isEmpty()) return false;
  rechazar(
      QString("No se puede eliminar el vendedor %1: %2").arg(trimmedRight(codigo), impedimento));
  return true;
}

}  // namespace quimbara
