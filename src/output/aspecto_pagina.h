#pragma once

#include <QColor>
#include <QFont>

#include "output/lector_pagina.h"

// The look of a report page, in pixels: the same on the screen and on paper.
namespace quimbara::html {

constexpr int kRellenoHorizontal = 7;
constexpr int kRellenoVertical = 3;
constexpr QColor kColorDeBordes(0xb8, 0xc4, 0xc9);
constexpr QColor kFondoDeTitulos(0xe3, 0xed, 0xec);
constexpr int kAireDeTabla = 10;  // above it; twice as much below

QFont letraDeCelda(const Texto& celda);

struct AspectoDeParrafo {
  QFont letra;
  QColor color;
  int antes = 0;  // room above and below
  int despues = 0;
};
AspectoDeParrafo aspectoDe(const Bloque& parrafo);

// The columns of a table, measured by their longest texts. The widths that the page states are
// not used: they seldom add up to the whole, and would break names that there is room for.
class Columnas {
 public:
  Columnas() = default;
  explicit Columnas(const QList<Fila>& filas);

  qsizetype cantidad() const { return holgados_.size(); }
  // The least width in which no word is broken.
  double anchoMinimo() const;
  // Equal shares, except for the columns that need more.
  QList<double> repartir(double ancho) const;

  // A lone cell, such as the name of a group, lies across the whole table.
  static bool abarcaTodas(const Fila& fila) { return fila.size() == 1; }

 private:
  QList<double> holgados_;  // each text on one line
  QList<double> justos_;    // each word on one line
};

}  // namespace quimbara::html
