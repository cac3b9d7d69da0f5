#include "tickets/ganadores.h"

#include "output/texto_ticket.h"

namespace quimbara {
namespace {

struct Puesto {
  const char* columna;
  const char* marca;
};

QStringList numerosDe(const db::Record& sorteo, const QList<Puesto>& puestos) {
  QStringList numeros;
  for (const Puesto& puesto : puestos) {
    const QString numero = sorteo[puesto.columna].text().trimmed();
    if (!numero.isEmpty()) numeros << puesto.marca + numero;
  }
  return numeros;
}

}  // namespace

QStringList numerosGanadores(const db::Recordset& sorteos) {
  static const QList<Puesto> kNormales{{"Pritri", ""},  {"segtri", ""},  {"tertri", ""},
                                       {"Priter", "*"}, {"segter", "*"}, {"terter", "*"},
                                       {"predig", "**"}};
  QStringList normales;
  QStringList especiales;
  for (const db::Record& sorteo : sorteos) {
    if (sorteo["Jueganormal"].yes()) normales << numerosDe(sorteo, kNormales);
    if (!sorteo["JUEGAESPECIAL"].yes()) continue;
    for (const QString& numero : numerosDe(sorteo, {{"TRIES", ""}, {"TERES", "*"}})) {
      especiales << conDetalle(numero, sorteo["DESJUG"].text());
    }
  }
  return normales + especiales;
}

}  // namespace quimbara
