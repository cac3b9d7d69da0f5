/*
 * Holds a drawing and a kind, and rebuilds the whole chart through redibujar whenever either
 * changes. copiar repeats the drawing in a temporary view of fixed size.
 */
#include "reports/operational/grafico/vista_de_grafico.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbara {
namespace {

constexpr QSize kCopia(720, 480);  // at 96 to the inch
constexpr int kPuntosPorPixel = 3;

}  // namespace

VistaDeGrafico::VistaDeGrafico() {
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  redibujar();
}

void VistaDeGrafico::cambiarTipo(TipoDeGrafico tipo) {
  tipo_ = tipo;
  redibujar();
}

void VistaDeGrafico::mostrar(Dibujo dibujo) {
  dibujo_ = std::move(dibujo);
  redibujar();
}

void VistaDeGrafico::redibujar() {
  // Taken before setChart replaces it, and deleted on return, once the new chart is in place.
  const std::unique_ptr<QChart> anterior(chart());  // the view gives it up
  setChart(dibujarGrafico(dibujo_, tipo_));
}

QImage VistaDeGrafico::copiar() const {
  VistaDeGrafico hoja;
  // Set directly, as mostrar redraws with it below.
  hoja.tipo_ = tipo_;
  hoja.resize(kCopia);
  hoja.mostrar(dibujo_);
  // 2160 x 1440 pixels, painted in units of 720 x 480 thanks to the ratio.
  QImage imagen(kCopia * kPuntosPorPixel, QImage::Format_RGB32);
  imagen.setDevicePixelRatio(kPuntosPorPixel);
  imagen.fill(Qt::white);
  // Qualified because QGraphicsView has a render of its own that hides this one.
  hoja.QWidget::render(&imagen);
  QGuiApplication::clipboard()->setImage(imagen);
  return imagen;
}

}  // namespace quimbara
