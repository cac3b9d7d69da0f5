#pragma once

#include <QColor>
#include <QStringList>

#include "platform/decimal.h"

class QChart;

namespace quimbara {

// The values are the kinds' type codes; an even one below Pastel is drawn in relief.
enum class TipoDeGrafico {
  Barras3D,
  Barras2D,
  Lineas3D,
  Lineas2D,
  Area3D,
  Area2D,
  Paso3D,
  Paso2D,
  Combinacion3D,
  Combinacion2D,
  Pastel = 14,
  Puntos = 16,
};

struct SerieMensual {
  QString rotulo;
  QString leyenda;
  QColor color;
  bool esSaldo = false;     // a combination draws these as lines over the bars of the others
  QList<Decimal> millones;  // one for each month
};

// All that a chart shows.
struct Dibujo {
  QString titulo;
  QStringList meses;
  QList<SerieMensual> series;
};

// A new chart, which the caller owns; a blank one when there are no months.
QChart* dibujarGrafico(const Dibujo& dibujo, TipoDeGrafico tipo);

}  // namespace quimbara
