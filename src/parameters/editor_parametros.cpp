#include "parameters/editor_parametros.h"

#include "core/terminos.h"
#include "sellers/codigos.h"

namespace quimbara {
namespace {

class ComboTipoDePago : public ui::ComboBox {
 public:
  using ComboBox::ComboBox;

  void display(const db::Value& modo) override { setCurrentIndex(modo.integer()); }
  db::Value value() const override { return text().left(1); }
};

QString textoOCero(const db::Value& valor) { return valor.orElse(0).text(); }

QString comoComision(const db::Value& valor) { return comaapunto(textoOCero(valor)); }

}  // namespace

EditorParametros::EditorParametros(Sesion& sesion, const QString& nombre, const QString& titulo,
                                   ClaveParametros clave)
    : Editor(sesion, nombre, titulo, {}), clave_(std::move(clave)) {
  grabar_.setEnabled(false);
  deshacer_.setObjectName("Salir");
  deshacer_.setText("&Regresar");
}

void EditorParametros::componer(const ui::Item& contenido, QWidget& primerCampo) {
  setContent(contenido,
             {grabar_, button("Eliminar", "&Eliminar", [this] { eliminar(); }), deshacer_});
  tabOrder({primerCampo});
}

ui::TextBox& EditorParametros::monto(const QString& nombre, const QString& columna,
                                     const QString& rotulo) {
  const TerminoDeVenta termino = terminoDeVenta(columna);
  ui::TextBox& caja = textBox(nombre, rotulo).column(columna).holdsAmount().limit(10);
  if (rotulo.isEmpty()) caja.namedAs(termino.nombre);
  if (termino.tasa) caja.percentage();
  rellenos_.emplace_back([&caja] {
    if (isBlank(caja.text())) caja.setText("0");
  });
  return caja.format(textoOCero);
}

ui::TextBox& EditorParametros::comision(const QString& nombre, const QString& columna,
                                        const QString& rotulo) {
  return monto(nombre, columna, rotulo).format(comoComision);
}

ui::TextBox& EditorParametros::comisionOculta(const QString& nombre, const QString& columna) {
  return textBox(nombre).column(columna).format(comoComision);
}

ui::ComboBox& EditorParametros::tipoDePago(int habitual) {
  ui::ComboBox& caja = add<ComboTipoDePago>("Combo1", "Tipo de Pago").column("tipode_pago");
  caja.options(kPagosDeVendedor).setText(kPagosDeVendedor[habitual]);
  rellenos_.emplace_back([&caja, habitual] {
    if (caja.text().isEmpty()) caja.setText(kPagosDeVendedor[habitual]);
  });
  return caja;
}

ui::ListBox& EditorParametros::renglon(const QString& nombre, const QString& item,
                                       const QString& rotulo) {
  ui::ListBox& lista = listBox(nombre, rotulo).options({item});
  lista.ensurePolished();
  lista.setFixedHeight(lista.sizeHintForRow(0) + 2 * lista.frameWidth() + 2);
  lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return lista;
}

// Not onPicked(): that also runs when Tab merely passes through, and never for a second click.
ui::ListBox& EditorParametros::queRecarga(ui::ListBox& renglon) {
  const ui::Handler elegir = [this, &renglon] {
    renglon.item(0)->setSelected(true);
    cargar();
  };
  connect(&renglon, &QListWidget::itemClicked, this, [this, elegir] { guard(elegir); });
  for (const Qt::Key flecha : {Qt::Key_Up, Qt::Key_Down}) onKey(renglon, flecha, elegir);
  return renglon;
}

EditorParametros::TablaEspecial EditorParametros::triplesYTerminales(bool conMinimos) {
  ui::TextBox& minimoTriples = monto("Text1", "Minimo_tri");
  ui::TextBox& minimoTerminales = monto("Text2", "Minimo_ter");
  ui::TextBox& limiteTriples = monto("Text3", "Lim_Tri");
  QList<ui::Items> filas{
      {ui::stretch(), label({}, "Triples").role("amount"), label({}, "Terminales").role("amount")},
      {"Limites", limiteTriples, monto("Text4", "Lim_ter")},
      {"Comision  Vta", comision("Text5", "Comi_Tri"), comision("Text6", "Comi_Ter")},
      {"1er Premio", monto("Text7", "P_tri_1"), monto("Text10", "P_ter_1")},
      {"2do Premio", monto("Text8", "P_tri_2"), monto("Text11", "P_ter_2")}};
  ui::TextBox& tercerPremioTriples = monto("Text9", "P_tri_3");
  filas << ui::Items{"3er Premio", tercerPremioTriples, monto("Text12", "P_ter_3")};
  if (conMinimos) filas.insert(1, {"Monto Minimo de Juego", minimoTriples, minimoTerminales});
  return {filas, conMinimos ? minimoTriples : limiteTriples, tercerPremioTriples};
}

void EditorParametros::activated() {
  if (!grabar_.isEnabled()) cargar();
}

void EditorParametros::cargar() {
  leer();
  grabar_.setEnabled(true);
}

bool EditorParametros::grabar(const db::Record& /*valores*/) {
  for (const ui::Handler& rellenar : rellenos_) rellenar();
  return guardar();
}

// No closes the window too.
void EditorParametros::eliminar() {
  if (!confirmarEliminacion(kBackOffice) || borrar()) close();
}

}  // namespace quimbara
