#include "output/texto_ticket.h"

#include <span>

#include "core/textos.h"

namespace quimbara {
namespace {

constexpr int kAncho = 40;

// What the sales point wrote, as the window may show it.
QString escrito(const db::Value& valor) { return visibleText(valor.text()).trimmed(); }

QString campo(const db::Record& fila, const char* columna) { return escrito(fila[columna]); }

bool esNormal(const db::Record& jugada) { return campo(jugada, "Tipo_jugada") == u"1"; }
bool esEspecial(const db::Record& jugada) { return campo(jugada, "Tipo_jugada") == u"2"; }

Decimal montoDe(const db::Record& jugada) {
  return jugada[esNormal(jugada) ? "monto_normal" : "Montoespecial"].orElse(0).decimal();
}

QString numeroDe(const db::Record& jugada) {
  const QString numero = campo(jugada, "Num_normal");
  return numero.isEmpty() ? numero : numero.rightJustified(3, u'*');
}

QString loteriaDe(const db::Record& jugada, const db::Recordset& loterias) {
  const auto conocida = loterias.find("cod_lot", campo(jugada, "COD_LOT"));
  return conocida ? campo(*conocida, "desc_lot")
                  : escrito(jugada["Des_lot"].orElse(jugada["COD_LOT"]));
}

QString detalleDe(const db::Record& jugada, const db::Recordset& detalles) {
  for (const db::Record& detalle : detalles) {
    if (sameCode(campo(detalle, "especial"), campo(jugada, "especial")) &&
        sameCode(campo(detalle, "jugada"), campo(jugada, "jugada"))) {
      return campo(detalle, "desc_jugada");
    }
  }
  return escrito(jugada["LETRAS"].orElse(jugada["jugada"]));
}

// Half of the room that is left goes before the text. A half blank is rounded to the even
// count, as on the printed ticket: 5 blanks left put 2 before it, 7 put 4.
QString centrar(const QString& texto) {
  const qsizetype sobra = std::max<qsizetype>(kAncho - texto.size(), 0);
  const qsizetype mitad = sobra / 2;
  const bool conMedio = sobra % 2 == 1;
  const qsizetype antes = conMedio && mitad % 2 == 1 ? mitad + 1 : mitad;
  return QString(antes, u' ') + texto;
}

// Adds a play's number to the line being written, which is to be the next of the ticket.
void anotarNumero(QString& linea, const QString& numero, const QString& loteria,
                  TicketEscrito& ticket) {
  ticket.numeros << NumeroEnTexto{static_cast<int>(ticket.lineas.size()),
                                  static_cast<int>(linea.size()), numero, loteria};
  linea += numero;
}

// Writes the block that the plays begin with, one lottery's normal plays and then its special
// ones, and gives those that are left.
std::span<const db::Record> escribirSorteo(std::span<const db::Record> jugadas,
                                           const FormaDeTicket& forma, TicketEscrito& ticket) {
  QStringList& lineas = ticket.lineas;
  const QString loteria = campo(jugadas.front(), "COD_LOT");
  const auto sigue = [&](bool (*esDelTipo)(const db::Record&)) {
    return !jugadas.empty() && campo(jugadas.front(), "COD_LOT") == loteria &&
           esDelTipo(jugadas.front());
  };
  const auto porMonto = [&] {
    const Decimal monto = montoDe(jugadas.front());
    return " x " + (forma.montosLlanos ? alinearderecha(monto, 5) : monto.grouped());
  };
  lineas << centrar("Sorteo:" + loteriaDe(jugadas.front(), forma.loterias));

  QString linea;
  int enLinea = 0;  // not reset between the two runs, so that the lines break as they were printed
  for (; sigue(esNormal); jugadas = jugadas.subspan(1)) {
    anotarNumero(linea, numeroDe(jugadas.front()), loteria, ticket);
    linea += porMonto() + " - ";
    if (++enLinea < 3) continue;
    lineas << std::exchange(linea, {}).chopped(2);
    enLinea = 0;
  }
  if (!linea.isEmpty()) lineas << std::exchange(linea, {});

  for (; sigue(esEspecial); jugadas = jugadas.subspan(1)) {
    const db::Record& jugada = jugadas.front();
    anotarNumero(linea, conDetalle(numeroDe(jugada), detalleDe(jugada, forma.detalles)), loteria,
                 ticket);
    linea += porMonto() + "   ";
    if (++enLinea < 2) continue;
    lineas << std::exchange(linea, {});
    enLinea = 0;
  }
  if (!linea.isEmpty()) lineas << linea;
  return jugadas;
}

}  // namespace

QString conDetalle(const QString& numero, const QString& detalle) {
  return numero + "  " + detalle.left(3);
}

TicketEscrito escribirTicket(const db::Recordset& jugadas, const FormaDeTicket& forma) {
  const QString raya(kAncho, u'=');
  const db::Record& cabeza = jugadas[0];
  TicketEscrito ticket{.lineas = {"<< Quimbara 2007 >>"}};
  QStringList& lineas = ticket.lineas;
  lineas << forma.cabecera << campo(cabeza, "usuario")
         << campo(cabeza, "fechaticket") + "   " + campo(cabeza, "Hora_venta") << raya;

  std::vector<db::Record> conocidas;
  Decimal total;
  for (const db::Record& jugada : jugadas) {
    if (!esNormal(jugada) && !esEspecial(jugada)) continue;
    conocidas.push_back(jugada);
    total += montoDe(jugada);
  }
  for (std::span<const db::Record> resto = conocidas; !resto.empty();) {
    resto = escribirSorteo(resto, forma, ticket);
  }

  const QString estado = campo(cabeza, "estadoticket");
  lineas << raya << "Total Bs.: " + (forma.montosLlanos ? total.general() : total.grouped())
         << "REVISE SU TICKET" << QString()
         << (estado == u"ELI" || estado == u"E" ? "EL TICKET ESTA ANULADO"
                                                : "EL TICKET ESTA ACTIVO");
  return ticket;
}

}  // namespace quimbara
