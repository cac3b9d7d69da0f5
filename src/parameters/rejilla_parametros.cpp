/*
 * Base of the parameter grids: a derived class supplies the rows through leer() and the editor
 * through editar(), and this code does the listing, selection and return. Choosing a row records
 * its position and opens an editor, which on closing calls releerAbierta() to list again at that
 * position. Where a grid allows it, a click on a heading opens a window that sets the whole
 * column. The shown columns and parametros_ run in the same order, two apart.
 */
#include "parameters/rejilla_parametros.h"

#include <QHeaderView>

#include "parameters/actualizar_columna.h"

namespace quimbara {
namespace {

constexpr int kPrimerParametro = 2;  // after the code and the name

}  // namespace

// The button's action is built from lista_, so lista_ must stay declared before seleccionar_ in
// the class.
RejillaParametros::RejillaParametros(Sesion& sesion, const QString& nombre, const QString& titulo,
                                     const QString& tema, QList<ColumnaDeParametro> parametros)
    : Ventana(sesion, nombre, titulo),
      parametros_(std::move(parametros)),
      columnas_{{0, "Codigo", 900}, {1, tema, 2500}},
      seleccionar_(button("XPButton2", "Seleccionar", lista_.withCurrent([this](const auto& fila) {
                     abrirEditor(fila);
                   })).primary()) {
  // Reads the member, as the argument of nearly the same name has been moved from. Appending in
  // this order is what lets a heading's number find its parameter.
  for (const ColumnaDeParametro& parametro : parametros_) {
    columnas_.append({parametro.columna, parametro.rotulo, 1200, ui::Column::Number});
  }
  lista_.minRows(12).setMinimumWidth(560);
  // Nothing can be selected until releer() has found rows.
  seleccionar_.setEnabled(false);
  onKey(lista_, Qt::Key_Return, [this] { seleccionar_.click(); });
  closeOnEscape();
}

void RejillaParametros::componer(const QString& rotulo, const QString& titular,
                                 const ui::Items& otros) {
  ui::ComboBox& caja = comboBox("Combo4", rotulo).labelNamed("Label30").pickOnly();
  caja.options({titular}).setText(titular);
  setContent(ui::column({ui::row(ui::Items{caja} + otros), ui::grow(lista_)}),
             {seleccionar_, closeButton("XPButton1", "Regresar")});
  tabOrder({lista_});
}

void RejillaParametros::permitirActualizarColumnas(std::function<ClaveParametros()> clave) {
  QHeaderView* titulos = lista_.horizontalHeader();
  titulos->setSectionsClickable(true);
  titulos->setToolTip("Haga clic en un parámetro para darle un mismo valor en todas las loterías");
  connect(titulos, &QHeaderView::sectionClicked, this, [this, clave = std::move(clave)](int cual) {
    // The code and the name cannot be set in bulk. Heading 2 is parametros_[0], heading 5 is
    // parametros_[3].
    if (cual < kPrimerParametro) return;
    // The key is asked for at the click, not when the grid is built, so it follows a choice made
    // since.
    guard([&] { abrirColumna(parametros_[cual - kPrimerParametro], clave()); });
  });
}

void RejillaParametros::releer(int fila) {
  // Read before the grid is touched: if this throws, the old rows, headings and button stay as
  // they are.
  db::Recordset filas = leer();
  seleccionar_.setEnabled(!filas.isEmpty());
  // An empty list loses its headings too. Both tests of `filas` must come before it is moved from
  // below.
  lista_.columns(filas.isEmpty() ? QList<ui::Column>() : columnas_);
  lista_.setRows(std::move(filas), fila);
}

void RejillaParametros::releerAbierta(const QString& nombre) {
  // The cast gives null both when no window has that name and when the window is not such a grid.
  auto* rejilla = dynamic_cast<RejillaParametros*>(ui::Window::find(nombre));
  if (rejilla) rejilla->releer(rejilla->marcador_param.value_or(rejilla->lista_.currentRow()));
}

void RejillaParametros::abrirEditor(const db::Record& fila) {
  // Noted before the editor opens, because the current row may move while the editor is up.
  marcador_param = lista_.currentRow();
  // The first two columns are taken by position, so each query must give the code and then the
  // name, whatever it calls them.
  editar(itemDe(fila, fila.columns()[0], fila.columns()[1]));
}

void RejillaParametros::abrirColumna(const ColumnaDeParametro& parametro,
                                     const ClaveParametros& clave) {
  auto& ventana = crear<ActualizarColumna>(clave, parametro.columna, parametro.rotulo);
  // Connected before the window is presented, so that its closing cannot be missed. The grid then
  // goes back to its first row.
  ventana.cerrada.connect(*this, [this] { proteger({.conNumero = false}, [this] { releer(0); }); });
  ventana.presentModal();
}

}  // namespace quimbara
