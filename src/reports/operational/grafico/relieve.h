#pragma once

#include <QGraphicsObject>

class QChart;

namespace quimbara {

// Gives a flat chart depth: behind the series, it stretches each outline up and to the
// right. It belongs to the chart.
class Relieve : public QGraphicsObject {
 public:
  struct Contorno {
    QColor color;
    QList<QPointF> puntos;  // in the units of the axes
  };

  Relieve(QChart& grafico, QList<Contorno> contornos);

  QRectF boundingRect() const override { return area_; }
  void paint(QPainter* pintor, const QStyleOptionGraphicsItem* opciones, QWidget* vista) override;

 private:
  QChart& grafico_;
  QList<Contorno> contornos_;
  QRectF area_;
};

}  // namespace quimbara
