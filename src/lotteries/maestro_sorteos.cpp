/*
 * Gives the sale windows their list, pop-up menu and add, modify and delete flow. The keyboard and
 * the menu press the window's buttons, while derived windows supply the editor and the deletion
 * through editar and borrar. A derived constructor must call disponer, which puts the list, the
 * detail and any footer in place.
 */
#include <QMenu>

#include "lotteries/formas.h"

namespace quimbara {

MaestroDeSorteos::MaestroDeSorteos(Sesion& sesion, const QString& nombre, const QString& titulo,
                                   const QString& columnaCodigo, const QString& columnaNombre)
    : Maestro(sesion, nombre, titulo) {
  codigo_.column(columnaCodigo);
  nombre_.column(columnaNombre);
  // Enter modifies from the list only; on a button it presses that button.
  onKey(Qt::Key_Return, {});
  onKey(lista_, Qt::Key_Return, [this] { modificar_.click(); });
  crearMenu();
}

void MaestroDeSorteos::crearMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName("mnuespacio");
  // Going through the button means that a disabled button also disables its menu entry.
  menu->addAction("Modificar", &modificar_, &QAbstractButton::click)->setObjectName("mnumodificar");
  menu->addAction("Eliminar", &eliminar_, &QAbstractButton::click)->setObjectName("mnuelimina");
  lista_.setContextMenuPolicy(Qt::CustomContextMenu);
  // The point comes in viewport coordinates, so the viewport has to translate it to the screen.
  connect(&lista_, &QWidget::customContextMenuRequested, menu,
          [this, menu](QPoint punto) { menu->popup(lista_.viewport()->mapToGlobal(punto)); });
}

void MaestroDeSorteos::disponer(const ui::Items& detalle, const ui::Items& pie) {
  const ui::Items cabecera{ui::row({codigo_, ui::grow(nombre_)})};
  // The stretch takes the spare height and keeps the detail at the top.
  const ui::Item ficha = ui::column(cabecera + detalle + ui::Items{ui::stretch()});
  setContent(ui::column(ui::Items{ui::grow(ui::row({ui::grow(lista_), ficha}))} + pie), botones());
}

ui::TextBox& MaestroDeSorteos::monto(const QString& nombre, const QString& etiqueta,
                                     const QString& columna) {
  return textBox(nombre, etiqueta).column(columna).readOnly().amount();
}

void MaestroDeSorteos::titularColumnas(int anchoDelNombre) {
  lista_.columns({{0, "Còdigo", 765}, {1, "Nombre ", anchoDelNombre}});
}

void MaestroDeSorteos::activated() {
  titularColumnas(3000);
  Maestro::activated();
  lista_.setFocus();
}

void MaestroDeSorteos::nuevo() {
  marcador_ = 0;
  // The current row is the starting point of an addition; an empty list gives an empty record.
  editar({Modo::Agregar, lista_.current().value_or(db::Record())});
}

void MaestroDeSorteos::modificar(const db::Record& fila) {
  recordarFila();
  editar({Modo::Modificar, fila});
}

void MaestroDeSorteos::eliminar(const db::Record& fila) {
  if (!confirmarEliminacion(kBackOffice)) return;
  const bool hecho = borrar(fila);
  // The special text replaces the standard answer only when the delete failed and the window has
  // one.
  if (hecho || rechazoDeBorrado().isEmpty()) {
    informarResultado(hecho);
  } else {
    rechazar(rechazoDeBorrado());
  }
  // The list is read again after a refusal too, and its columns are then titled anew.
  releer();
  titularColumnas(2800);
}

}  // namespace quimbara
