/*
 * Paints the depth of a chart in relief as a graphics item between the axes and the series. It
 * keeps outlines in axis units and maps them to positions at each paint, so they follow the chart
 * when its plot area changes.
 */
#include "reports/operational/grafico/relieve.h"

#include <QChart>
#include <QPainter>

namespace quimbara {
namespace {

// Scene y grows downwards, so -7 goes up.
constexpr QPointF kFondo(9, -7);
constexpr qreal kEntreEjesYSeries = 3.5;  // the chart stacks its axes at 3 and its series at 4

}  // namespace

Relieve::Relieve(QChart& grafico, QList<Contorno> contornos)
    : QGraphicsObject(&grafico), grafico_(grafico), contornos_(std::move(contornos)) {
  setZValue(kEntreEjesYSeries);
  connect(&grafico, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
    // Must come before the bounding rectangle changes, or the scene keeps a stale index of the
    // item.
    prepareGeometryChange();
    // The top and right grow by the depth: a plot of 400 x 300 becomes 409 x 307.
    area_ = area.adjusted(0, kFondo.y(), kFondo.x(), 0);
  });
}

void Relieve::paint(QPainter* pintor, const QStyleOptionGraphicsItem* /*opciones*/,
                    QWidget* /*vista*/) {
  pintor->setPen(Qt::NoPen);
  for (const Contorno& contorno : contornos_) {
    // Each pair of neighbouring points gives one face; a single point gives none.
    for (qsizetype fin = 1; fin < contorno.puntos.size(); ++fin) {
      const QPointF a = grafico_.mapToPosition(contorno.puntos[fin - 1]);
      const QPointF b = grafico_.mapToPosition(contorno.puntos[fin]);
      // An upright stretch is a side and is darkened; the others are tops and are lightened.
      const bool deLado = qFuzzyCompare(a.x(), b.x());
      pintor->setBrush(deLado ? contorno.color.darker(140) : contorno.color.lighter(125));
      pintor->drawPolygon(QPolygonF({a, b, b + kFondo, a + kFondo}));
    }
  }
}

}  // namespace quimbara
