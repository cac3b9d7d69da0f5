/*
 * Lets the user pick a year, a range of sellers, months, categories and a chart kind, and draws
 * the monthly amounts. graficar checks the choice, sets the kind and queries the rows; dibujar
 * turns their columns into the series of a Dibujo and gives it to the VistaDeGrafico. Printing and
 * saving both start from the picture that the view's copiar returns, which also replaces the
 * clipboard.
 */
#include "reports/operational/grafico/resumen_por_meses.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include "core/grupos.h"
#include "platform/system/printing.h"
#include "reports/operational/datos.h"
#include "reports/operational/grafico/vista_de_grafico.h"

namespace quimbara {
namespace {

// A column of the query's rows with the series it feeds, here still without amounts.
struct Categoria {
  QString columna;
  SerieMensual serie;
};

// The list box shows these in this order and dibujar reads its ticks by position, so both must be
// filled from this list.
const QList<Categoria> kCategorias{
    {"ventas", {"Ventas", "Ventas", QColor(0x0f6b63)}},
    {"premios", {"Premios", "Premios Repartidos", QColor(0xe0a020)}},
    {"comision", {"Comisión", "Comisión Vendedores", QColor(0x4f93ce)}},
    {"saldos", {"Saldo", "Saldos", QColor(0x6a4c9c), true}},
    {"gastos", {"Gastos", "Gastos", QColor(0xc4402f)}},
    {"saldototal", {"Utilidad/Pérdida", "Utilidad/Perdida", QColor(0x7fb03a), true}},
};

struct NombresDeTipo {
  TipoDeGrafico tipo;
  QString enLista;  // empty when the list does not offer it
  QString enMarco;
};

// graficar finds the kind by the text of enLista, so those texts must stay distinct. Puntos has
// none and is reached through the hidden frame alone.
const QList<NombresDeTipo> kTipos{
    {TipoDeGrafico::Barras3D, "Barras 3D", "3D Bar"},
    {TipoDeGrafico::Barras2D, "Barras 2D", "2D Bar"},
    {TipoDeGrafico::Lineas3D, "Lineas 3D", "3D Line"},
    {TipoDeGrafico::Lineas2D, "Lineas 2D", "2D Line"},
    {TipoDeGrafico::Area3D, "Area 3D", "3D Area"},
    {TipoDeGrafico::Area2D, "Area 2D", "2D Area"},
    {TipoDeGrafico::Paso3D, "Paso 3D", "3D Step"},
    {TipoDeGrafico::Paso2D, "Paso 2D", "2D Step"},
    {TipoDeGrafico::Combinacion3D, "Combinacion 3D", "3D Combination"},
    {TipoDeGrafico::Combinacion2D, "Combinacion 2D", "2D Combination"},
    {TipoDeGrafico::Pastel, "Pastel 2D", "2D Pie"},
    {TipoDeGrafico::Puntos, {}, "2D X-Y"},
};

// Side by side in two lines, so that all the items show and the chart keeps the height.
void llenarEnDosLineas(ui::ListBox& lista, const QStringList& items, int anchoDeItem) {
  // Needs an even number of items, as half of them go on each line. Six categories of 140 give 3 x
  // 140 + 20 = 440 wide, twelve months of 64 give 404, and both are 2 x 24 + 10 = 58 high.
  constexpr int kAltoDeItem = 24;
  constexpr int kBordes = 10;
  lista.options(items).setWrapping(true);
  lista.setFlow(QListView::LeftToRight);
  for (int fila = 0; fila < lista.count(); ++fila)
    lista.item(fila)->setSizeHint({anchoDeItem, kAltoDeItem});
  lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lista.setFixedSize(lista.count() / 2 * anchoDeItem + 2 * kBordes, 2 * kAltoDeItem + kBordes);
}

}  // namespace

ResumenPorMeses::ResumenPorMeses(Sesion& sesion)
    : Ventana(sesion, "Form29", "Gráfico Resumen por meses"), grafico_(*new VistaDeGrafico) {
  formaDeError({.conNumero = false});
  QStringList categorias;
  for (const Categoria& categoria : kCategorias) categorias << categoria.serie.rotulo;
  llenarEnDosLineas(categorias_, categorias, 140);
  llenarEnDosLineas(meses_, QString("Ene Feb Mar Abr May Jun Jul Ago Sep Oct Nov Dic").split(u' '),
                    64);
  QStringList anios;
  for (int anio = 2005; anio <= 3000; ++anio) anios << QString::number(anio);
  anio_.options(anios);
  for (const NombresDeTipo& nombres : kTipos) {
    if (!nombres.enLista.isEmpty()) tipo_.addItem(nombres.enLista);
  }
  // The same kind that the view starts with; the text must match an entry of kTipos.
  tipo_.setText("Barras 2D");

  grafico_.setObjectName("MSChart1");
  // Stays off until graficar has accepted a choice, as the chart is hidden until then too.
  imprimir_.setEnabled(false);
  const ui::Item criterios =
      ui::column({ui::row({anio_, ui::grow(desde_), ui::grow(hasta_), tipo_}),
                  ui::row({categorias_, meses_, ui::stretch()})});
  setContent(ui::column({ui::group("Parametros a Gráficar", criterios, "Frame2"), marcoDeTipos(),
                         ui::grow(ui::panel(grafico_))}),
             {button("Command1", "Graficar", [this] { graficar(); }).primary(), imprimir_,
              closeButton("XPButton1", "Regresar")});
  grafico_.hide();
  closeOnEscape();
  resize(1100, 680);
  setWindowState(Qt::WindowMaximized);
}

// Another way to choose the kind, which stays hidden.
QWidget& ResumenPorMeses::marcoDeTipos() {
  // The options are named after the kinds' codes, so the pie is ChartType(14). A click changes the
  // kind of the drawing already held, with no new query.
  ui::Items opciones;
  for (const NombresDeTipo& nombres : kTipos) {
    opciones << option(QString("ChartType(%1)").arg(static_cast<int>(nombres.tipo)),
                       nombres.enMarco)
                    .onClick([this, tipo = nombres.tipo] { grafico_.cambiarTipo(tipo); });
  }
  QWidget& marco = ui::group("Chart Types", ui::row(opciones));
  marco.hide();
  return marco;
}

void ResumenPorMeses::loaded() {
  // The year comes from the server's date, not from this machine's clock.
  anio_.setText(QString::number(sesion().fechaservidor().fecha().year()));
  const QStringList independientes = itemsDeVendedoresSinJefe(sesion().rs_vendedores);
  desde_.options(independientes);
  hasta_.options(independientes);
}

void ResumenPorMeses::graficar() {
  // Without a category the chart would be empty axes, so nothing is queried or enabled.
  if (categorias_.tickedTexts().isEmpty()) {
    rechazar("Debe seleccionar por lo menos una categoria a graficar!");
    return categorias_.setFocus();
  }
  imprimir_.setEnabled(true);
  // A text that matches no entry leaves the view in its present kind.
  for (const NombresDeTipo& nombres : kTipos) {
    if (!nombres.enLista.isEmpty() && nombres.enLista == tipo_.text())
      grafico_.cambiarTipo(nombres.tipo);
  }
  grafico_.show();
  dibujar(datos::resumenPorMeses(sesion(), anio_.text(), primerapalabra(desde_.text()),
                                 primerapalabra(hasta_.text()), mesesMarcados()));
}

QString ResumenPorMeses::mesesMarcados() const {
  // One character per month, with A, B and C for October to December, so that each keeps a single
  // place. Ticking Ene, Mar and Oct gives "13A"; ticking none means the whole year.
  const QString todos = "123456789ABC";
  QString marcados;
  for (int mes = 0; mes < todos.size(); ++mes) {
    if (meses_.isTicked(mes)) marcados += todos[mes];
  }
  return marcados.isEmpty() ? todos : marcados;
}

void ResumenPorMeses::dibujar(const db::Recordset& filas) {
  Dibujo dibujo{"Gráfico Resumen por Meses - " + trimmedRight(sesion().nombre_banca)};
  // The months are taken from the rows, and the series below get one amount per row, so the lists
  // match in length. No rows means no months and a blank chart.
  for (const db::Record& fila : filas) dibujo.meses << fila["mes"].text();
  for (int posicion = 0; posicion < kCategorias.size(); ++posicion) {
    if (!categorias_.isTicked(posicion)) continue;
    // A copy, so the amounts are added to this drawing and not to the shared kCategorias.
    auto [columna, serie] = kCategorias[posicion];
    for (const db::Record& fila : filas) serie.millones << fila[columna].decimal();
    dibujo.series << serie;
  }
  grafico_.mostrar(dibujo);
}

void ResumenPorMeses::imprimir() {
  const QImage imagen = grafico_.copiar();
  sys::print(sesion().archivo("grafico.pdf"), [&](QPrinter& impresora) {
    QPainter pintor;
    if (!pintor.begin(&impresora)) return rechazar("No se pudo imprimir el gráfico");
    // Keeps the picture's physical size at the printer's resolution: 720 units at 96 to the inch
    // become 4500 dots at 600, or 7.5 inches.
    const QSizeF propio = imagen.deviceIndependentSize() * impresora.resolution() / 96;
    pintor.drawImage(QRectF({}, propio), imagen);
  });
}

void ResumenPorMeses::SaveMSChart(QLabel& cuadro, const QString& archivo) {
  // The clipboard and the label are set before the file is written, so they keep the picture even
  // when the save fails.
  const QImage imagen = grafico_.copiar();
  cuadro.setPixmap(QPixmap::fromImage(imagen));
  // Lower case makes "JPG" match the supported "jpg". With an unknown extension the name stays as
  // given and the content is PNG.
  QByteArray formato = QFileInfo(archivo).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(formato)) formato = "png";
  if (!imagen.save(archivo, formato.constData())) throw Error(Fault::File, archivo);
}

}  // namespace quimbara
