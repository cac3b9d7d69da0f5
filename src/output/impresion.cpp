/*
 * Prints a report page, or plain lines of text, on a printer. All blocks of a page are read first,
 * because the widest table sets one scale for the whole job; then each is drawn as a paragraph or
 * a table. Both draw through Hojas, which owns the painter and the position on the sheet, hands
 * out bands from the top down, and starts and numbers the sheets.
 */
#include "output/impresion.h"

#include <QPainter>

#include "output/aspecto_pagina.h"
#include "platform/error.h"
#include "platform/long_wait.h"

namespace quimbara {
namespace {

// In the pixels of the screen's look. At this width ordinary type comes out at about 8 points.
constexpr double kAnchoDeHoja = 860;
constexpr double kAltoDelPie = 28;
constexpr double kMargenEnMilimetros = 12;

// The sheets of one job, filled from the top down and scaled so that `ancho` fits across.
class Hojas {
 public:
  // A wider page shrinks and a narrower one is not enlarged: a table needing 1200 is printed at
  // 860 / 1200, about 72% of the usual size.
  Hojas(QPrinter& impresora, double ancho)
      : impresora_(impresora), ancho_(std::max(ancho, kAnchoDeHoja)) {
    // The margins come before the scale, since they reduce the printer's width and height.
    impresora.setPageMargins(QMarginsF() + kMargenEnMilimetros, QPageLayout::Millimeter);
    if (!pintor_.begin(&impresora)) throw Error(Fault::File, "The printer cannot be opened");
    const double escala = impresora.width() / ancho_;
    pintor_.scale(escala, escala);
    // With a printable area of 4300 by 6000 dots and a width of 860, the scale is 5 and the room
    // is 6000 / 5 - 28 = 1172.
    alto_ = impresora.height() / escala - kAltoDelPie;
    numerar();
  }

  QPainter& pintor() { return pintor_; }
  double ancho() const { return ancho_; }

  // Starts another sheet unless there is that much room left; true when it did.
  bool pasarSiFalta(double alto) {
    // An empty sheet is never passed over, so a band taller than a sheet does not leave a blank
    // one before it.
    if (usado_ + alto <= alto_ || usado_ == 0) return false;
    impresora_.newPage();
    usado_ = 0;
    numerar();
    espera_.tick();
    return true;
  }

  // The next band of the sheet.
  QRectF tomar(double alto) {
    pasarSiFalta(alto);
    // The band starts at the old position while the position moves on: from 100, a height of 20
    // returns top 100 and leaves 120.
    return {0, std::exchange(usado_, usado_ + alto), ancho_, alto};
  }

  // This never starts a sheet; the next tomar() or pasarSiFalta() finds out whether room is left.
  void saltar(double alto) { usado_ += alto; }

 private:
  void numerar() {
    // A sheet may start after the caller has set its font and pen, so both are restored; otherwise
    // the text that follows would be printed small and grey.
    pintor_.save();
    pintor_.setFont(html::letraDeCelda({.tamano = 1}));
    pintor_.setPen(Qt::darkGray);
    pintor_.drawText(QRectF(0, alto_, ancho_, kAltoDelPie), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(++numero_));
    pintor_.restore();
  }

  QPrinter& impresora_;
  QPainter pintor_;
  LongWait espera_;
  double ancho_;
  double alto_ = 0;
  double usado_ = 0;
  int numero_ = 0;
};

int banderas(const html::Texto& texto) {
  return Qt::TextWordWrap | Qt::TextDontClip | (texto.centrado ? Qt::AlignHCenter : Qt::AlignLeft);
}

double altoDe(QPainter& pintor, const html::Texto& texto, double ancho) {
  // The rectangle fixes only the width, and wrapping gives the height. It is measured in the
  // painter's current font, so the caller sets that first.
  return pintor.boundingRect(QRectF(0, 0, ancho, 0), banderas(texto), texto.texto).height();
}

void imprimirParrafo(Hojas& hojas, const html::Bloque& parrafo) {
  const html::AspectoDeParrafo aspecto = html::aspectoDe(parrafo);
  QPainter& pintor = hojas.pintor();
  pintor.setFont(aspecto.letra);
  pintor.setPen(aspecto.color);
  hojas.saltar(aspecto.antes);
  // The paragraph is taken as a single band, so it is not split between sheets that could hold it
  // whole.
  pintor.drawText(hojas.tomar(altoDe(pintor, parrafo.texto, hojas.ancho())),
                  banderas(parrafo.texto), parrafo.texto.texto);
  hojas.saltar(aspecto.despues);
}

class TablaImpresa {
 public:
  TablaImpresa(Hojas& hojas, const html::Bloque& tabla)
      : hojas_(hojas),
        pintor_(hojas.pintor()),
        tabla_(tabla),
        anchos_(html::Columnas(tabla.filas).repartir(hojas.ancho())) {}

  void imprimir() {
    if (tabla_.filas.isEmpty()) return;
    const html::Fila& titulos = tabla_.filas.first();
    const double altoDeTitulos = medir(titulos);
    hojas_.saltar(html::kAireDeTabla);
    // Room for twice the heading keeps it from standing alone at the foot, if the first row is no
    // taller. It also ensures that the loop does not start a sheet at the heading itself and draw
    // it twice.
    hojas_.pasarSiFalta(2 * altoDeTitulos);
    for (const html::Fila& fila : tabla_.filas) {
      const double alto = medir(fila);
      // The new sheet is started here, before dibujar() would do it unnoticed, so that the heading
      // can be repeated.
      if (hojas_.pasarSiFalta(alto)) dibujar(titulos, altoDeTitulos);
      dibujar(fila, alto);
    }
    hojas_.saltar(2 * html::kAireDeTabla);
  }

 private:
  static constexpr QMarginsF kRelleno{html::kRellenoHorizontal, html::kRellenoVertical,
                                      html::kRellenoHorizontal, html::kRellenoVertical};

  QList<double> anchosDe(const html::Fila& fila) const {
    return html::Columnas::abarcaTodas(fila) ? QList{hojas_.ancho()} : anchos_;
  }

  double medir(const html::Fila& fila) {
    const QList<double> anchos = anchosDe(fila);
    double alto = 0;
    for (qsizetype columna = 0; columna < fila.size(); ++columna) {
      pintor_.setFont(html::letraDeCelda(fila[columna]));
      // The padding taken off must match what dibujar() takes off, or the text would wrap
      // differently from its measured height.
      alto = std::max(alto, altoDe(pintor_, fila[columna], anchos[columna] - 2 * kRelleno.left()));
    }
    return alto + 2 * kRelleno.top();
  }

  void dibujar(const html::Fila& fila, double alto) {
    QRectF celda = hojas_.tomar(alto);
    // A repeated heading is the same object as the first row, so comparing addresses shades it on
    // each sheet.
    if (&fila == &tabla_.filas.first()) pintor_.fillRect(celda, html::kFondoDeTitulos);
    const QList<double> anchos = anchosDe(fila);
    // The loop follows the widths, not the cells, so a short row still gets its empty boxes:
    // value() returns a blank text past the end.
    for (qsizetype columna = 0; columna < anchos.size(); ++columna) {
      celda.setWidth(anchos[columna]);
      pintor_.setPen(html::kColorDeBordes);
      if (tabla_.bordes) pintor_.drawRect(celda);
      const html::Texto texto = fila.value(columna);
      pintor_.setPen(Qt::black);
      pintor_.setFont(html::letraDeCelda(texto));
      pintor_.drawText(celda - kRelleno, banderas(texto), texto.texto);
      // For a QRectF, right() is exactly left plus width, so neighbouring cells share an edge.
      celda.moveLeft(celda.right());
    }
  }

  Hojas& hojas_;
  QPainter& pintor_;
  const html::Bloque& tabla_;
  QList<double> anchos_;
};

}  // namespace

void imprimirPagina(QPrinter& impresora, const QString& pagina) {
  QList<html::Bloque> bloques;
  double ancho = 0;
  html::LectorDePagina lector(pagina);
  while (const auto bloque = lector.siguiente()) {
    ancho = std::max(ancho, html::Columnas(bloque->filas).anchoMinimo());
    bloques << *bloque;
  }
  Hojas hojas(impresora, ancho);
  for (const html::Bloque& bloque : bloques) {
    bloque.esTabla() ? TablaImpresa(hojas, bloque).imprimir() : imprimirParrafo(hojas, bloque);
  }
}

void imprimirLineas(QPrinter& impresora, const QStringList& lineas) {
  QFont letra("DejaVu Sans Mono");
  letra.setStyleHint(QFont::Monospace);
  letra.setPixelSize(14);
  const QFontMetricsF medida(letra, &impresora);
  qsizetype largo = 0;
  for (const QString& linea : lineas) largo = std::max(largo, linea.size());

  // One character more than the longest line leaves some slack at the right; long lines shrink the
  // whole job instead of wrapping.
  Hojas hojas(impresora, medida.horizontalAdvance(QString(largo + 1, u'0')));
  // Setting the font once is enough, because numbering a new sheet restores it.
  hojas.pintor().setFont(letra);
  for (const QString& linea : lineas) {
    hojas.pintor().drawText(hojas.tomar(medida.lineSpacing()), Qt::TextDontClip, linea);
  }
}

}  // namespace quimbara
