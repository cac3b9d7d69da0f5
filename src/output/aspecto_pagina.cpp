/*
 * Chooses the letters and colours of a report page and works out its column widths. Columnas
 * measures the rows once, at construction, and keeps two widths for each column: one for whole
 * texts and one for the longest word. repartir() widens or narrows between them without measuring
 * again. Cells must be drawn with letraDeCelda(), the font they were measured in, or the widths
 * would not hold.
 */
#include "output/aspecto_pagina.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <numeric>

namespace quimbara::html {
namespace {

// Beyond the padding: the longest text is not always the widest.
constexpr int kHolgura = 6;

QFont letra(int pixeles, bool negrita) {
  QFont letra = QGuiApplication::font();
  letra.setPixelSize(pixeles);
  letra.setWeight(negrita ? QFont::DemiBold : QFont::Normal);
  return letra;
}

double sumar(const QList<double>& anchos) {
  return std::accumulate(anchos.begin(), anchos.end(), 0.0);
}

// The level to which every width must be raised for them to add up to `total`.
double nivelPara(QList<double> anchos, double total) {
  // The widest column leaves the sharing while it exceeds an equal part. For 50, 100 and 300 with
  // a total of 600, 300 * 3 is over 600, so 300 is set aside; 100 * 2 fits in the other 300, and
  // the level is 150.
  std::ranges::sort(anchos);
  while (anchos.size() > 1 && anchos.last() * anchos.size() > total) total -= anchos.takeLast();
  return total / anchos.size();
}

}  // namespace

QFont letraDeCelda(const Texto& celda) { return letra(celda.tamano == 1 ? 12 : 13, celda.negrita); }

AspectoDeParrafo aspectoDe(const Bloque& parrafo) {
  if (parrafo.clase == Bloque::Encabezado) return {letra(17, true), QColor(0x0c3b3a), 8, 8};
  if (parrafo.clase == Bloque::Rotulo) return {letra(13, true), QColor(0x4a5b64), 0, 4};
  const Texto& texto = parrafo.texto;
  return {letra(texto.tamano > 3 ? 16 : 14, texto.negrita), Qt::black, 0, 8};
}

Columnas::Columnas(const QList<Fila>& filas) {
  // For each column: its heading, and its longest plain and bold texts.
  QList<std::array<Texto, 3>> muestras(1);
  for (const Fila& fila : filas) {
    // A lone cell spans the table, so measuring it would widen the first column for nothing.
    if (abarcaTodas(fila)) continue;
    if (muestras.size() < fila.size()) muestras.resize(fila.size());
    for (qsizetype columna = 0; columna < fila.size(); ++columna) {
      const Texto& celda = fila[columna];
      // Slot 0 is for the first row, 1 for plain cells and 2 for bold. The first row is known by
      // its address, so the loop must not copy the rows.
      Texto& muestra = muestras[columna][&fila == &filas.first() ? 0 : 1 + celda.negrita];
      if (celda.texto.size() > muestra.texto.size()) muestra = celda;
    }
  }
  for (const auto& textos : muestras) {
    double holgado = 0;
    double justo = 0;
    for (const Texto& texto : textos) {
      const QFontMetricsF medida(letraDeCelda(texto));
      holgado = std::max(holgado, medida.horizontalAdvance(texto.texto));
      for (const QString& palabra : texto.texto.split(u' ')) {
        justo = std::max(justo, medida.horizontalAdvance(palabra));
      }
    }
    // A text of 80 pixels gets 80 + 14 + 6 = 100.
    holgados_ << holgado + 2 * kRellenoHorizontal + kHolgura;
    justos_ << justo + 2 * kRellenoHorizontal + kHolgura;
  }
}

double Columnas::anchoMinimo() const { return sumar(justos_); }

QList<double> Columnas::repartir(double ancho) const {
  QList<double> anchos = holgados_;
  const double falta = sumar(holgados_) - ancho;
  if (falta <= 0) {
    const double nivel = nivelPara(holgados_, ancho);
    for (double& columna : anchos) columna = std::max(columna, nivel);
    return anchos;
  }
  // Each column yields in proportion to what its words can spare. Widths of 300 and 100 with
  // minimums of 100 and 80, asked to fit 290, lack 110 of a possible 220, so each gives half and
  // they become 200 and 90. Taking the larger divisor stops every column at its minimum, even if
  // the sum then exceeds the width asked for.
  const double cedible = std::max(sumar(holgados_) - anchoMinimo(), falta);
  for (qsizetype columna = 0; columna < cantidad(); ++columna) {
    anchos[columna] -= (holgados_[columna] - justos_[columna]) * falta / cedible;
  }
  return anchos;
}

}  // namespace quimbara::html
