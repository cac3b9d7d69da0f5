/*
 * Splits a line at its tabs and pads with blanks so that each later piece ends at a stop, always
 * leaving at least one blank before it.
 */
#include "output/tabulacion.h"

#include <QStringList>

namespace quimbara {
namespace {

constexpr qsizetype kPaso = 10;
constexpr qsizetype kUltimaParada = 100;
constexpr qsizetype kCifras = 4;

}  // namespace

QString tabular(const QString& linea) {
  QStringList trozos = linea.split(u'\t');
  QString texto = trozos.takeFirst();
  const bool deCifras = trozos.size() >= kCifras;
  while (!trozos.isEmpty()) {
    const QString trozo = trozos.takeFirst();
    // Of four figures, the first ends at 100 - 30 = 70 and the last at 100. In a shorter row, a
    // piece of 5 after 12 characters ends at 20.
    const qsizetype fin = deCifras ? kUltimaParada - kPaso * trozos.size()
                                   : ((texto.size() + trozo.size()) / kPaso + 1) * kPaso;
    texto = texto.leftJustified(std::max(fin - trozo.size(), texto.size() + 1)) + trozo;
  }
  return texto;
}

}  // namespace quimbara
