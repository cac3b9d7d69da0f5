#include "output/navegador.h"

#include <QElapsedTimer>
#include <QTextTable>

namespace quimbara {
namespace {

constexpr int kMargen = 20;
// A table's columns are measured on its first rows. Fewer fill a screen.
constexpr int kFilasMedidas = 150;
constexpr int kFilasPorPieza = 50;
// The rows that one step places at most, and the time after which it places no further piece.
constexpr int kFilasPorPaso = 150;
constexpr qint64 kPasoEnMilisegundos = 15;
// A longer page keeps its width when the window is resized: laying it out again takes seconds.
constexpr int kFilasReajustables = 1500;

QTextBlockFormat formatoDeLinea(const html::Texto& texto) {
  QTextBlockFormat formato;
  if (texto.centrado) formato.setAlignment(Qt::AlignHCenter);
  return formato;
}

QTextCharFormat formatoDeLetra(const QFont& letra, const QColor& color = Qt::black) {
  QTextCharFormat formato;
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
    if (columna >= fila.size()) continue;
    QTextCursor cursor = celda.firstCursorPosition();
    if (fila[columna].centrado) cursor.setBlockFormat(formatoDeLinea(fila[columna]));
    cursor.insertText(fila[columna].texto, formatoDeLetra(html::letraDeCelda(fila[columna])));
  }
  if (html::Columnas::abarcaTodas(fila)) tabla.mergeCells(numero, 0, 1, tabla.columns());
}

}  // namespace

// The page is laid out at a width of its own, which follows the window's only while the page is
// short: changing the way of wrapping later would lay out again all that is shown.
Navegador::Navegador() {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // or its coming would lay the page out again
  setWordWrapMode(QTextOption::WordWrap);
  setLineWrapMode(FixedPixelWidth);
  document()->setDocumentMargin(kMargen);
  document()->setUndoRedoEnabled(false);  // nothing is undone here, and a long page has many steps
}

void Navegador::empezar(const QString& pagina) {
  clear();
  fijarAncho(viewport()->width());
  lector_ = html::LectorDePagina(pagina);
  resto_.reset();
  filas_ = 0;
}

bool Navegador::cargarMas() {
  QElapsedTimer reloj;
  reloj.start();
  const qsizetype antes = filas_;
  const qsizetype meta = antes + (antes == 0 ? kFilasPorPieza : kFilasPorPaso);  // a screen first
  do {
    const std::optional<html::Bloque> bloque = siguiente();
    if (!bloque) return false;
    bloque->esTabla() ? ponerTabla(*bloque) : ponerParrafo(*bloque);
  } while (filas_ < meta && (filas_ == antes || reloj.elapsed() < kPasoEnMilisegundos));
  return true;
}

// A new table's columns are measured on more rows than a piece holds: the others wait.
std::optional<html::Bloque> Navegador::siguiente() {
  if (resto_) return std::exchange(resto_, std::nullopt);
  std::optional<html::Bloque> bloque =
      lector_.siguiente(lector_.enTabla() ? kFilasPorPieza : kFilasMedidas);
  if (!bloque || bloque->clase != html::Bloque::Tabla) return bloque;
  medirColumnas(bloque->filas);
  if (bloque->filas.size() > kFilasPorPieza) {
    resto_ = html::Bloque{.clase = html::Bloque::RestoDeTabla,
                          .filas = bloque->filas.sliced(kFilasPorPieza),
                          .bordes = bloque->bordes};
    bloque->filas.resize(kFilasPorPieza);
  }
  return bloque;
}

void Navegador::resizeEvent(QResizeEvent* evento) {
  QTextBrowser::resizeEvent(evento);
  if (filas_ <= kFilasReajustables) fijarAncho(viewport()->width());
}

void Navegador::fijarAncho(int ancho) {
  if (ancho != lineWrapColumnOrWidth()) setLineWrapColumnOrWidth(ancho);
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
  const bool trasTabla = cursor.atBlockStart() && !cursor.atStart();
  formato.setTopMargin(aspecto.antes + (trasTabla ? 2 * html::kAireDeTabla : 0));
  formato.setBottomMargin(aspecto.despues);
  document()->isEmpty() ? cursor.setBlockFormat(formato) : cursor.insertBlock(formato);
  cursor.insertText(parrafo.texto.texto, formatoDeLetra(aspecto.letra, aspecto.color));
}

void Navegador::ponerTabla(const html::Bloque& tabla) {
  if (tabla.filas.isEmpty()) return;
  const QTextTableFormat formato = formatoDe(tabla);
  qsizetype columnas = anchos_.size();
  for (const html::Fila& fila : tabla.filas) columnas = std::max(columnas, fila.size());

  QTextCursor cursor = alFinal();
  cursor.beginEditBlock();
  QTextTable* puesta = cursor.insertTable(tabla.filas.size(), columnas, formato);
  for (int fila = 0; fila < tabla.filas.size(); ++fila) {
    const bool titulos = fila == 0 && tabla.clase == html::Bloque::Tabla;
    llenarFila(*puesta, fila, tabla.filas[fila], titulos ? html::kFondoDeTitulos : Qt::white);
  }
  cursor.endEditBlock();
  filas_ += tabla.filas.size();
}

void Navegador::medirColumnas(const QList<html::Fila>& filas) {
  const html::Columnas columnas(filas);
  const double ancho = std::max<double>(viewport()->width() - 2 * kMargen, columnas.anchoMinimo());
  anchos_.clear();
  for (const double columna : columnas.repartir(ancho)) {
    anchos_ << QTextLength(QTextLength::PercentageLength, 100 * columna / ancho);
  }
}

// The borders are the table's background, seen between its cells: the layout's own are drawn in
// relief, and unevenly. Each further piece overlaps the last line of the one above.
QTextTableFormat Navegador::formatoDe(const html::Bloque& tabla) const {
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
