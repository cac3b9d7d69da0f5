/*
 * Builds a report page inside a text browser, piece by piece. empezar() clears the view and hands
 * the page to a reader; each cargarMas() then pulls blocks from it and appends them to the
 * document as paragraphs or tables. A long table arrives as several blocks: the column widths
 * worked out for the first are kept in anchos_ for those that follow, so blocks must be added in
 * reading order.
 */
#include "reports/output/navegador.h"

#include <QTextTable>

namespace quimbara {
namespace {

constexpr int kMargen = 20;
constexpr int kFilasPorTramo = 150;
// A longer page keeps its width when the window is resized: laying it out again takes seconds.
constexpr int kFilasReajustables = 1500;

QTextBlockFormat formatoDeLinea(const html::Texto& texto) {
  QTextBlockFormat formato;
  if (texto.centrado) formato.setAlignment(Qt::AlignHCenter);
  return formato;
}

QTextCharFormat formatoDeLetra(const QFont& letra, const QColor& color = Qt::black) {
  QTextCharFormat formato;
  // QTextCharFormat has no setter for a pixel size, so the property is set directly. The font
  // needs a size in pixels, as pixelSize() gives -1 otherwise.
  formato.setProperty(QTextFormat::FontPixelSize, letra.pixelSize());
  formato.setFontWeight(letra.weight());
  formato.setForeground(color);
  return formato;
}

QTextTableCellFormat formatoDeCelda(const QColor& fondo) {
  QTextTableCellFormat formato;
  formato.setBackground(fondo);
  formato.setLeftPadding(html::kRellenoHorizontal);
  formato.setRightPadding(html::kRellenoHorizontal);
  return formato;
}

void llenarFila(QTextTable& tabla, int numero, const html::Fila& fila, const QColor& fondo) {
  const QTextTableCellFormat formato = formatoDeCelda(fondo);
  for (int columna = 0; columna < tabla.columns(); ++columna) {
    QTextTableCell celda = tabla.cellAt(numero, columna);
    celda.setFormat(formato);
    // A row may have fewer cells than the table. The rest still get their background and padding,
    // or the table's border colour would show through them.
    if (columna >= fila.size()) continue;
    QTextCursor cursor = celda.firstCursorPosition();
    if (fila[columna].centrado) cursor.setBlockFormat(formatoDeLinea(fila[columna]));
    cursor.insertText(fila[columna].texto, formatoDeLetra(html::letraDeCelda(fila[columna])));
  }
  if (html::Columnas::abarcaTodas(fila)) tabla.mergeCells(numero, 0, 1, tabla.columns());
}

}  // namespace

Navegador::Navegador() {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // or its coming would lay the page out again
  setWordWrapMode(QTextOption::WordWrap);
  document()->setDocumentMargin(kMargen);
}

void Navegador::empezar(const QString& pagina) {
  clear();
  // A long page shown before this one may have left the width fixed.
  setLineWrapMode(WidgetWidth);
  lector_ = html::LectorDePagina(pagina);
  filas_ = 0;
}

bool Navegador::cargarMas() {
  // Only table rows count towards the goal, and each block is added whole, so a call may
  // overshoot: with 140 rows added, a block of 150 takes it to 290.
  const qsizetype meta = filas_ + kFilasPorTramo;
  while (filas_ < meta) {
    const auto bloque = lector_.siguiente(kFilasPorTramo);
    if (!bloque) return false;
    bloque->esTabla() ? ponerTabla(*bloque) : ponerParrafo(*bloque);
  }
  if (filas_ > kFilasReajustables && lineWrapMode() == WidgetWidth) {
    setLineWrapColumnOrWidth(viewport()->width());
    setLineWrapMode(FixedPixelWidth);
  }
  return true;
}

QTextCursor Navegador::alFinal() const {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  return cursor;
}

void Navegador::ponerParrafo(const html::Bloque& parrafo) {
  const html::AspectoDeParrafo aspecto = html::aspectoDe(parrafo);
  QTextBlockFormat formato = formatoDeLinea(parrafo.texto);
  QTextCursor cursor = alFinal();
  // At the end of the document, the cursor is at a block start only when the last block is empty,
  // as the one Qt keeps below a table is.
  const bool trasTabla = cursor.atBlockStart() && !cursor.atStart();
  formato.setTopMargin(aspecto.antes + (trasTabla ? 2 * html::kAireDeTabla : 0));
  formato.setBottomMargin(aspecto.despues);
  // An empty document already has one block; inserting another would leave a blank line on top.
  document()->isEmpty() ? cursor.setBlockFormat(formato) : cursor.insertBlock(formato);
  cursor.insertText(parrafo.texto.texto, formatoDeLetra(aspecto.letra, aspecto.color));
}

void Navegador::ponerTabla(const html::Bloque& tabla) {
  if (tabla.filas.isEmpty()) return;
  // This must come before anchos_ is read: for the first piece of a table it refills the list.
  const QTextTableFormat formato = formatoDe(tabla);
  qsizetype columnas = anchos_.size();
  for (const html::Fila& fila : tabla.filas) columnas = std::max(columnas, fila.size());

  QTextCursor cursor = alFinal();
  // One edit block lets the layout run once for the whole table and not after each cell.
  cursor.beginEditBlock();
  QTextTable* puesta = cursor.insertTable(tabla.filas.size(), columnas, formato);
  for (int fila = 0; fila < tabla.filas.size(); ++fila) {
    const bool titulos = fila == 0 && tabla.clase == html::Bloque::Tabla;
    llenarFila(*puesta, fila, tabla.filas[fila], titulos ? html::kFondoDeTitulos : Qt::white);
  }
  cursor.endEditBlock();
  filas_ += tabla.filas.size();
}

// The borders are the table's background, seen between its cells: the layout's own are drawn in
// relief, and unevenly. Each further piece overlaps the last line of the one above.
QTextTableFormat Navegador::formatoDe(const html::Bloque& tabla) {
  if (tabla.clase == html::Bloque::Tabla) {
    const html::Columnas columnas(tabla.filas);
    const double ancho =
        std::max<double>(viewport()->width() - 2 * kMargen, columnas.anchoMinimo());
    anchos_.clear();
    // Widths are kept as shares of the whole, so they follow a resize: a column of 200 in 800
    // becomes 25 percent.
    for (const double columna : columnas.repartir(ancho)) {
      anchos_ << QTextLength(QTextLength::PercentageLength, 100 * columna / ancho);
    }
  }
  QTextTableFormat formato;
  // Short of the whole, or rounding the columns up brings a horizontal scroll bar.
  formato.setWidth(QTextLength(QTextLength::PercentageLength, 99.5));
  formato.setColumnWidthConstraints(anchos_);
  formato.setBorder(0);
  formato.setCellSpacing(1);
  formato.setCellPadding(html::kRellenoVertical);
  formato.setTopMargin(tabla.clase == html::Bloque::Tabla ? html::kAireDeTabla : -1);
  if (tabla.bordes) formato.setBackground(html::kColorDeBordes);
  return formato;
}

}  // namespace quimbara
