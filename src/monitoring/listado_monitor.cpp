/*
 * Turns the rows of a monitor reading into tab-separated lines of text and a total. montoDe()
 * picks the amount that applies to a row, and listadoDeMonitor() filters by it, adds it up and
 * packs the items into lines.
 */
#include "monitoring/listado_monitor.h"

#include "core/textos.h"

namespace quimbara {
namespace {

bool esEspecial(const db::Record& fila) { return fila["xmontoespecial"].decimal() != 0; }

// A special row takes monto_digito if its number starts with "**", else xmontoespecial. Among the
// others, "**5" takes xmonto_digito, while "125" takes xmonto_normal.
Decimal montoDe(const db::Record& fila) {
  const QString numero = fila["numero_normal"].text();
  const bool digito = numero.startsWith(u"**");
  if (esEspecial(fila)) return fila[digito ? "monto_digito" : "xmontoespecial"].decimal();
  return fila[digito && numero.size() <= 3 ? "xmonto_digito" : "xmonto_normal"].decimal();
}

// The number as the sales point wrote it, which may be no number at all: a tab in it would break
// the columns, and a direction override would turn the line around.
QString textoDe(const db::Record& fila, Decimal monto) {
  const QString numero = visibleText(fila["numero_normal"].text());
  const QString vendido = " -> " + monto.grouped();
  // More than three characters are read as a pair of animals: "0512" gives the names of 05 and 12.
  if (numero.trimmed().size() > 3) {
    return nombreanimal(numero.left(2)) + u'/' + nombreanimal(numero.mid(2, 2)) + vendido;
  }
  const bool conJugada = !fila["xmontoespecial"].isNull();
  return numero + vendido + u'\t' + (conJugada ? fila["descjugada"].text().trimmed().left(3) : "");
}

}  // namespace

ListadoMonitor listadoDeMonitor(const db::Recordset& filas, int columnas) {
  ListadoMonitor listado{.lineas = {QString()}};
  int enLinea = 0;
  for (const db::Record& fila : filas) {
    const Decimal monto = montoDe(fila);
    if (monto <= 0) continue;
    listado.total += monto;
    // Only a "**" row gets this far with a negative special amount, as other special rows were
    // dropped above. It counts in the total but is not listed.
    if (fila["xmontoespecial"].decimal() < 0) continue;

    const QString item = textoDe(fila, monto) + u'\t';
    // With two columns, five items make lines of 2, 2 and 1.
    if (enLinea >= columnas) {
      listado.lineas << item;
      enLinea = 1;
    } else {
      listado.lineas.last() += esEspecial(fila) ? item : item + u' ';
      ++enLinea;
    }
  }
  return listado;
}

QString separarmiles(const QString& valor) {
  QString texto = valor.trimmed();
  // Working from the right keeps the remaining positions valid: "1234567" becomes "1234,567", then
  // "1,234,567".
  for (qsizetype lugar = texto.size() - 3; lugar > 0; lugar -= 3) texto.insert(lugar, u',');
  return texto;
}

}  // namespace quimbara
