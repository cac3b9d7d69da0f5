/*
 * Turns tabbed text into fixed-width text: tabular() splits the line at its tabs and pads what it
 * has so far up to the start worked out for each next piece.
 */
#include "reports/output/tabulacion.h"

#include <QStringList>

namespace quimbara {
namespace {

constexpr int kUnidadesPorLetra = 4;
constexpr int kPasoComun = 32;

// Where a text of `largo` characters begins, after a tab typed at column `usado`.
qsizetype inicioTrasTabulador(qsizetype usado, qsizetype largo, const QList<int>& tabulaciones) {
  for (const int parada : tabulaciones) {
    const qsizetype inicio = std::abs(parada) / kUnidadesPorLetra - (parada < 0 ? largo : 0);
    // Strictly greater, so at least one blank separates two pieces.
    if (inicio > usado) return inicio;
  }
  const int repetida = tabulaciones.size() == 1 ? tabulaciones.first() : kPasoComun;
  const int paso = std::max(std::abs(repetida) / kUnidadesPorLetra, 1);
  const qsizetype antes = repetida < 0 ? largo : 0;
  // A single stop of -40 gives a step of 10: after 3 used columns, a text of 4 characters starts
  // at 6 and ends at 10.
  return ((usado + antes) / paso + 1) * paso - antes;
}

}  // namespace

QString tabular(const QString& linea, const QList<int>& tabulaciones) {
  QStringList trozos = linea.split(u'\t');
  QString texto = trozos.takeFirst();
  for (const QString& trozo : trozos) {
    texto = texto.leftJustified(inicioTrasTabulador(texto.size(), trozo.size(), tabulaciones));
    texto += trozo;
  }
  return texto;
}

}  // namespace quimbara
