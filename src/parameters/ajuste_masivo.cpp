#include "parameters/ajuste_masivo.h"

#include "parameters/datos.h"

namespace quimbara {
namespace {

QStringList codigosMarcados(const ui::ListBox& lista) {
  QStringList codigos;
  for (const QString& item : lista.tickedTexts()) codigos << primerapalabra(item);
  return codigos;
}

// The amount written plain, as the procedure reads it; a blank box stays blank.
QString valorDe(const ui::TextBox& caja) {
  return isBlank(caja.text()) ? caja.text() : caja.value().raw();
}

}  // namespace

AjusteMasivo::AjusteMasivo(Sesion& sesion) : Ventana(sesion, "Form48", "Parámetros de Vendedores") {
  QGroupBox& marco = ui::group("< Venta Por Animalitos >",
                               ui::form({minimo_, limite_, comision_, premio_}), "Frame7");
  ui::Button& aplicar =
      button("XPButton1", "Aplicar ajustes de Parámetros", [this] { this->aplicar(); }).primary();
  ui::Button& regresar = closeButton("XPButton3", "Regresar");
  setContent(ui::column({ui::grow(conInversor("Label26", "Vendedores", vendedores_)),
                         ui::grow(conInversor("Label27", "Loterias", loterias_)), marco}),
             {aplicar, regresar});
  tabOrder({vendedores_, loterias_, regresar, aplicar, limite_,
            campoFueraDeVista(marco, "Lim_num_b", "Limite Número B"), minimo_, comision_, premio_,
            campoFueraDeVista(marco, "sencillo_pares", "Premio Combo")});
  resize(640, 690);
  closeOnEscape();
}

ui::TextBox& AjusteMasivo::campo(const QString& nombre, const QString& rotulo) {
  return textBox(nombre, rotulo).holdsAmount().noSelectOnFocus();
}

// Below the frame's edge. Nothing reads it, but it keeps its place in the tab order.
ui::TextBox& AjusteMasivo::campoFueraDeVista(QWidget& marco, const QString& nombre,
                                             const QString& rotulo) {
  ui::TextBox& caja = textBox(nombre, rotulo).amount().noSelectOnFocus();
  caja.setParent(&marco);
  caja.move(0, 10000);
  return caja;
}

// A list under its title, which inverts every tick when clicked.
ui::Item AjusteMasivo::conInversor(const QString& nombre, const QString& rotulo,
                                   ui::ListBox& lista) {
  ui::Button& titulo = button(nombre, rotulo, [&lista] {
    for (int fila = 0; fila < lista.count(); ++fila) lista.setTicked(fila, !lista.isTicked(fila));
  });
  titulo.role("compact").tip("Invierte las marcas de la lista").setFocusPolicy(Qt::NoFocus);
  lista.setAccessibleName(rotulo);
  const ui::Item columna = ui::column({ui::row({titulo, ui::stretch()}), ui::grow(lista)});
  columna.layout->setSpacing(4);
  return columna;
}

void AjusteMasivo::loaded() {
  vendedores_.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend"));
  QStringList sinEspeciales;
  for (const db::Record& loteria : sesion().rs_loterias) {
    if (!loteria["JUEGAESPECIAL"].yes()) sinEspeciales << itemDe(loteria, "COD_LOT", "desc_lot");
  }
  loterias_.options(sinEspeciales);
}

void AjusteMasivo::aplicar() {
  if (!camposValidos()) return;
  if (!ui::ask("Desea en realidar aplicar los ajustes?", ui::Icon::Question, "Responda!")) return;
  const ValoresDeAjuste valores{valorDe(limite_), valorDe(minimo_), valorDe(comision_),
                                valorDe(premio_)};
  if (valores.vacios()) return;
  const QStringList vendedores = codigosMarcados(vendedores_);
  const QStringList loterias = codigosMarcados(loterias_);
  if (vendedores.isEmpty() || loterias.isEmpty()) {
    return rechazar("Debe seleccionar al menos un Vendedor y una Lotería!");
  }
  if (!valores.sonNumeros() ||
      !datos::ajustarParametros(sesion(), vendedores, loterias, textosDeAjuste(valores))) {
    return rechazar("Hubo problemas al realizar el Ajuste de parámetros");
  }
  informar("Ajuste de parámetros realizada sin problemas");
  close();
}

}  // namespace quimbara
