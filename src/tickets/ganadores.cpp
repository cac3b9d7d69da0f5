/*
 * Writes the numbers that draws gave in the form a ticket prints them, and picks a ticket's
 * winners by comparing those texts. Both public functions use the same private builders, so a
 * number in the list of winners and one matched on a ticket are written alike. A draw adds normal
 * or special numbers only when its flag for that kind says yes.
 */
#include "tickets/ganadores.h"

#include "platform/text.h"

namespace quimbara {
namespace {

// A column of the draw and the prefix that its number gets on a ticket.
struct Puesto {
  const char* columna;
  const char* marca;
};

QStringList numerosDe(const db::Record& sorteo, const QList<Puesto>& puestos) {
  QStringList numeros;
  for (const Puesto& puesto : puestos) {
    // As a ticket's text writes a number, so that only what is shown alike is marked alike.
    const QString numero = visibleText(sorteo[puesto.columna].text()).trimmed();
    // A column left blank gives nothing, not a bare mark. A " 123 " in segter becomes "*123".
    if (!numero.isEmpty()) numeros << puesto.marca + numero;
  }
  return numeros;
}

QStringList normalesDe(const db::Record& sorteo) {
  static const QList<Puesto> kNormales{{"Pritri", ""},  {"segtri", ""},  {"tertri", ""},
                                       {"Priter", "*"}, {"segter", "*"}, {"terter", "*"},
                                       {"predig", "**"}};
  return sorteo["Jueganormal"].yes() ? numerosDe(sorteo, kNormales) : QStringList();
}

QStringList especialesDe(const db::Record& sorteo) {
  QStringList especiales;
  if (!sorteo["JUEGAESPECIAL"].yes()) return especiales;
  // Special numbers also carry the draw's DESJUG text, so the same digits with another detail do
  // not match.
  for (const QString& numero : numerosDe(sorteo, {{"TRIES", ""}, {"TERES", "*"}})) {
    especiales << conDetalle(numero, sorteo["DESJUG"].text());
  }
  return especiales;
}

}  // namespace

QStringList numerosGanadores(const db::Recordset& sorteos) {
  // Two lists, so that the normal numbers of every draw come before the first special one.
  QStringList normales;
  QStringList especiales;
  for (const db::Record& sorteo : sorteos) {
    normales << normalesDe(sorteo);
    especiales << especialesDe(sorteo);
  }
  return normales + especiales;
}

QList<NumeroEnTexto> numerosPremiados(const QList<NumeroEnTexto>& numeros,
                                      const db::Recordset& sorteos) {
  QList<NumeroEnTexto> premiados;
  for (const NumeroEnTexto& numero : numeros) {
    const auto sorteo = sorteos.find("cod_lot", numero.loteria);
    // The whole text must be equal, mark included: "123" does not match a drawn "*123". A number
    // whose lottery has no draw here is skipped, and one that the ticket repeats is kept each
    // time.
    if (sorteo && (normalesDe(*sorteo) + especialesDe(*sorteo)).contains(numero.texto)) {
      premiados << numero;
    }
  }
  return premiados;
}

}  // namespace quimbara
