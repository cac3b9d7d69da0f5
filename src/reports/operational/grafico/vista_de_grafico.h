#pragma once

#include <QChartView>

#include "reports/operational/grafico/dibujo.h"

namespace quimbara {

// Shows a drawing in one of the chart kinds, and keeps each until it is given another.
class VistaDeGrafico : public QChartView {
 public:
  VistaDeGrafico();

  void cambiarTipo(TipoDeGrafico tipo);
  void mostrar(Dibujo dibujo);

  // Puts the chart on the clipboard, as a picture that fits across a sheet of paper whatever the
  // size of the view, and returns that picture.
  QImage copiar() const;

 private:
  void redibujar();

  Dibujo dibujo_;
  TipoDeGrafico tipo_ = TipoDeGrafico::Barras2D;
};

}  // namespace quimbara
