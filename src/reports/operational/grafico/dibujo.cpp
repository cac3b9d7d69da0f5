/*
 * Builds a new chart from a Dibujo in the kind asked for. dibujarGrafico sets the margins, title
 * and legend, then takes one of two routes: dibujarPastel for the pie, fed by tajadasDe, or Plano
 * for the kinds with axes. Plano sorts the series into bars and strokes, gathers the outlines of
 * what it draws in contornos_, scales the axes, and for the kinds in relief hands those outlines
 * to a Relieve. Amounts arrive as Decimal millions and turn into doubles when they become points,
 * ticks or slices.
 */
#include "reports/operational/grafico/dibujo.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "reports/operational/grafico/relieve.h"

namespace quimbara {
namespace {

using enum TipoDeGrafico;

const QColor kTinta("#26343b");
// Three series get 0.72 / 3 = 0.24 each, which leaves 0.28 free between one month and the next.
constexpr double kAnchoDeBarras = 0.72;  // of a month's room, for all of its bars

QFont letra(int pixeles, QFont::Weight peso = QFont::Normal) {
  QFont fuente = QApplication::font();
  fuente.setPixelSize(pixeles);
  fuente.setWeight(peso);
  return fuente;
}

// Month n stands at x = n.
QList<QPointF> puntosDe(const SerieMensual& serie) {
  QList<QPointF> puntos;
  // The size before the append is the month's index, which is also where the category axis puts
  // that month.
  for (const Decimal valor : serie.millones) puntos.emplaceBack(puntos.size(), valor.toDouble());
  return puntos;
}

// Two points per month, half a unit to either side, make a flat tread. Months of 5 and 8 give
// (-0.5, 5), (0.5, 5), (0.5, 8), (1.5, 8), so the riser falls at the border between them.
QList<QPointF> escalonesDe(const SerieMensual& serie) {
  QList<QPointF> puntos;
  for (const QPointF punto : puntosDe(serie))
    puntos << punto - QPointF(0.5, 0) << punto + QPointF(0.5, 0);
  return puntos;
}

// Translucent, so that one area does not hide another.
QAreaSeries* areaBajo(QLineSeries& borde) {
  // The lower edge follows the same months at zero, so a negative month is filled upwards to the
  // axis.
  auto* base = new QLineSeries;
  for (const QPointF punto : borde.points()) base->append(punto.x(), 0);
  auto* area = new QAreaSeries(&borde, base);
  // As children of the area, both lines are deleted with it, and the chart deletes the area.
  borde.setParent(area);
  base->setParent(area);
  // The border must have its colour by now, since the fill and the pen are taken from it.
  QColor relleno = borde.color();
  relleno.setAlpha(80);
  area->setBrush(relleno);
  area->setPen(QPen(borde.color(), 1.5));
  area->setPointsVisible();
  return area;
}

// 1, 2 or 5 times a power of ten: the least that covers the span in eight steps.
double pasoRedondo(double amplitud) {
  // The span must be above zero, as its logarithm is taken. A span of 100 asks for 12.5; the power
  // is 10, 1 x 10 falls short and 2 x 10 covers it, so the step is 20.
  const double justo = amplitud / 8;
  const double potencia = std::pow(10, std::floor(std::log10(justo)));
  for (const int factor : {1, 2, 5}) {
    if (factor * potencia >= justo) return factor * potencia;
  }
  // Reached when the exact step is over five times the power: a span of 56 asks for 7 and gets 10.
  return 10 * potencia;
}

void rotular(QAbstractAxis& eje, const QString& titulo) {
  eje.setTitleText(titulo);
  eje.setTitleFont(letra(12, QFont::DemiBold));
  eje.setTitleBrush(kTinta);
  eje.setLabelsFont(letra(12));
  eje.setLabelsColor(kTinta);
}

// Every kind but the pie: series over an axis of months and one of amounts.
class Plano {
 public:
  Plano(QChart& grafico, const Dibujo& dibujo, TipoDeGrafico tipo);

 private:
  void agregar(QAbstractSeries* serie);
  void barras(const QList<SerieMensual>& series);
  void trazo(const SerieMensual& serie, TipoDeGrafico tipo);
  void escalar(const Dibujo& dibujo);

  QChart& grafico_;
  QBarCategoryAxis* meses_ = new QBarCategoryAxis;
  QValueAxis* montos_ = new QValueAxis;
  // Filled by barras and trazo in the units of the axes, so it must be complete before the Relieve
  // takes its copy.
  QList<Relieve::Contorno> contornos_;
};

// The whole drawing happens here, so the object can be dropped at once: the chart keeps the axes,
// the series and the relief.
Plano::Plano(QChart& grafico, const Dibujo& dibujo, TipoDeGrafico tipo) : grafico_(grafico) {
  meses_->append(dibujo.meses);
  meses_->setGridLineVisible(false);
  rotular(*meses_, "Meses");
  rotular(*montos_, "Millones de Bolivares");
  grafico.addAxis(meses_, Qt::AlignBottom);
  grafico.addAxis(montos_, Qt::AlignLeft);

  // A combination sends the balances to the strokes and the rest to the bars. The other kinds put
  // all their series on one side.
  const bool combinado = tipo == Combinacion2D || tipo == Combinacion3D;
  QList<SerieMensual> enBarras;
  QList<SerieMensual> enTrazos;
  for (const SerieMensual& serie : dibujo.series) {
    const bool barra = tipo == Barras2D || tipo == Barras3D || (combinado && !serie.esSaldo);
    (barra ? enBarras : enTrazos) << serie;
  }
  // The bars go in before the strokes. A combination of balances alone has no bars, and barras
  // needs at least one series to share out the width.
  if (!enBarras.isEmpty()) barras(enBarras);
  for (const SerieMensual& serie : enTrazos) trazo(serie, tipo);
  escalar(dibujo);
  // Puntos has an even code too, and the comparison with Pastel is what keeps it flat. The chart
  // owns the relief as its parent.
  if (tipo < Pastel && static_cast<int>(tipo) % 2 == 0) new Relieve(grafico, contornos_);
}

void Plano::agregar(QAbstractSeries* serie) {
  // A series can be attached to an axis only once it belongs to the same chart, hence the order.
  grafico_.addSeries(serie);
  serie->attachAxis(meses_);
  serie->attachAxis(montos_);
}

void Plano::barras(const QList<SerieMensual>& series) {
  auto* grupo = new QBarSeries;
  grupo->setBarWidth(kAnchoDeBarras);
  const double ancho = kAnchoDeBarras / static_cast<double>(series.size());
  for (const SerieMensual& serie : series) {
    auto* conjunto = new QBarSet(serie.leyenda);
    conjunto->setObjectName(serie.rotulo);
    conjunto->setColor(serie.color);
    conjunto->setBorderColor(serie.color);
    // A zero is still appended, because a set's values are matched to the months by position. It
    // just gets no outline, having no bar to deepen.
    for (const QPointF punto : puntosDe(serie)) {
      conjunto->append(punto.y());
      if (punto.y() == 0) continue;
      // The count of sets already in the group is this one's slot. With three series, the second
      // bar of month 0 starts at 0 - 0.36 + 0.24 = -0.12 and ends at 0.12.
      const double izquierda = punto.x() - kAnchoDeBarras / 2 + ancho * grupo->count();
      const double cima = std::max(punto.y(), 0.0);
      const double pie = std::min(punto.y(), 0.0);
      // The outline runs along the top and down the right side, the two faces seen from the front.
      // A negative bar has its top at zero and its foot at the value.
      contornos_.append(
          {serie.color, {{izquierda, cima}, {izquierda + ancho, cima}, {izquierda + ancho, pie}}});
    }
    grupo->append(conjunto);
  }
  agregar(grupo);
}

void Plano::trazo(const SerieMensual& serie, TipoDeGrafico tipo) {
  const bool escalonado = tipo == Paso2D || tipo == Paso3D;
  const QList<QPointF> puntos = escalonado ? escalonesDe(serie) : puntosDe(serie);
  const QPen pluma(serie.color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Both classes share the QXYSeries settings below. The area kinds get a QLineSeries here, which
  // the later cast relies on.
  QXYSeries* linea = tipo == Puntos ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
  linea->append(puntos);
  linea->setPen(pluma);
  linea->setColor(serie.color);
  linea->setMarkerSize(tipo == Puntos ? 9 : 3);
  linea->setPointsVisible(!escalonado);  // or a single month would show nothing

  QAbstractSeries* dibujada = linea;
  // From here on the area stands for the line, so the name, the object name and the axes go to the
  // area.
  if (tipo == Area2D || tipo == Area3D) dibujada = areaBajo(*static_cast<QLineSeries*>(linea));
  dibujada->setName(serie.leyenda);
  dibujada->setObjectName(serie.rotulo);
  agregar(dibujada);
  contornos_.append({serie.color, puntos});
}

// Always through zero, and with room above the highest value.
void Plano::escalar(const Dibujo& dibujo) {
  // Both start at zero, which is what keeps zero inside the range whatever the sign of the
  // amounts.
  Decimal menor;
  Decimal mayor;
  for (const SerieMensual& serie : dibujo.series) {
    // Taking the minimum needs a series with at least one month; dibujarGrafico turns back earlier
    // when there are none.
    menor = std::min(menor, std::ranges::min(serie.millones));
    mayor = std::max(mayor, std::ranges::max(serie.millones));
  }
  // When all amounts are zero the span counts as 1, since pasoRedondo can't take zero.
  const double paso = pasoRedondo(menor == mayor ? 1 : (mayor - menor).toDouble());
  const int abajo = qFloor(menor.toDouble() / paso);
  // From -3 to 14 the step is 5: the axis runs from floor(-0.6) = -1 to floor(2.8) + 1 = 3 steps,
  // that is -5 to 15. A highest value right on a step still gets one more step above it.
  const int arriba = qFloor(mayor.toDouble() / paso) + 1;
  montos_->setRange(abajo * paso, arriba * paso);
  // Both ends carry a tick, so there is one more than the steps: five for -5 to 15.
  montos_->setTickCount(arriba - abajo + 1);
  meses_->setRange(dibujo.meses.first(), dibujo.meses.last());
}

struct Tajada {
  QString mes;  // written beside it; a category is known by its colour
  QString leyenda;
  // Keeps its sign for the legend; the slice is sized by the absolute value.
  Decimal millones;
  QColor color;
};

// The categories over all the months or, when there is only one, its months.
QList<Tajada> tajadasDe(const Dibujo& dibujo) {
  QList<Tajada> tajadas;
  for (const auto& [rotulo, leyenda, color, esSaldo, millones] : dibujo.series) {
    if (dibujo.series.size() > 1) {
      // With several series, a slice is one category's sum and carries no month beside it.
      const Decimal total = std::accumulate(millones.begin(), millones.end(), Decimal());
      tajadas.append({{}, leyenda, total, color});
      continue;
    }
    for (int mes = 0; mes < dibujo.meses.size(); ++mes) {
      // Hues are 30 degrees apart and wrap round, so month 7 gets (170 + 210) % 360 = 20, and
      // twelve months get twelve hues. Neighbours also alternate between dark and bright.
      tajadas.append({dibujo.meses[mes], leyenda + u' ' + dibujo.meses[mes], millones[mes],
                      QColor::fromHsv((170 + mes * 30) % 360, 150, mes % 2 ? 220 : 160)});
    }
  }
  return tajadas;
}

// A slice has no sign, so the legend says each amount.
void dibujarPastel(QChart& grafico, const QList<Tajada>& tajadas) {
  auto* pastel = new QPieSeries;
  for (const Tajada& tajada : tajadas) {
    pastel->append(tajada.mes, tajada.millones.abs().toDouble());
  }
  // The legend has markers for the slices only after the series is in the chart, and the loop
  // below pairs slices, markers and tajadas by position.
  grafico.addSeries(pastel);
  grafico.legend()->setAlignment(Qt::AlignRight);
  for (int posicion = 0; posicion < tajadas.size(); ++posicion) {
    const Tajada& tajada = tajadas[posicion];
    // Percentages are fractions of the whole, so 0.02 is 2 %. They are read after all the slices
    // are in, when the total is final.
    QPieSlice& sector = *pastel->slices()[posicion];
    sector.setColor(tajada.color);
    sector.setLabelFont(letra(12));
    // Those of thinner slices would overlap.
    sector.setLabelVisible(!tajada.mes.isEmpty() && sector.percentage() > 0.02);
    grafico.legend()->markers()[posicion]->setLabel(tajada.leyenda + ": Bs. " +
                                                    (tajada.millones * 1'000'000).grouped());
  }
}

}  // namespace

QChart* dibujarGrafico(const Dibujo& dibujo, TipoDeGrafico tipo) {
  auto* grafico = new QChart;
  grafico->layout()->setContentsMargins(0, 0, 0, 0);
  grafico->setBackgroundRoundness(0);
  // Leaves before anything that reads the first month or the lowest amount, which would fail on
  // empty lists.
  if (dibujo.meses.isEmpty()) return grafico;

  grafico->setLocale(QLocale(QLocale::Spanish, QLocale::Venezuela));
  grafico->setLocalizeNumbers(true);
  grafico->setTitle(dibujo.titulo.toHtmlEscaped());  // the chart reads it as markup
  grafico->setTitleFont(letra(16, QFont::DemiBold));
  grafico->setTitleBrush(kTinta);
  grafico->legend()->setAlignment(Qt::AlignBottom);
  grafico->legend()->setFont(letra(12));
  grafico->legend()->setLabelColor(kTinta);
  // The pie moves the legend from the bottom to the right.
  if (tipo == Pastel) {
    dibujarPastel(*grafico, tajadasDe(dibujo));
  } else {
    Plano(*grafico, dibujo, tipo);
  }
  return grafico;
}

}  // namespace quimbara
