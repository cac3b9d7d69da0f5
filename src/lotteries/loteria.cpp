/*
 * Turns what an editor holds into the full record that a save needs, and checks it. One ordered
 * field list drives the conversion, the check and the arguments of the save, so a field added
 * there reaches all three. The merge prefers written values over stored ones, forces the state
 * columns, and then carries animal amounts over to terminal ones where the rules allow it.
 */
#include "lotteries/loteria.h"

#include "core/terminos.h"
#include "lotteries/horario.h"
#include "platform/typed_amount.h"

namespace quimbara {
namespace {

// An animal is sold as a terminal, so each of these animal columns also feeds a terminal one.
constexpr std::pair<const char*, const char*> kAnimalYTerminal[] = {
    {"lim_numa", "lim_ter"}, {"montom_par", "minimo_ter"}, {"sencillo_par", "p_ter_1"}};

QList<CampoDeLoteria> campos(CampoDeLoteria::Tipo tipo, const QStringList& columnas) {
  QList<CampoDeLoteria> lista;
  for (const QString& columna : columnas) lista.append({columna, tipo});
  return lista;
}

// Brings a value to the form its field is sent in: a number, "S" or "N", or text without trailing
// spaces.
db::Value convertir(const db::Value& valor, CampoDeLoteria::Tipo tipo) {
  if (tipo == CampoDeLoteria::Monto) return valor.decimal();
  if (tipo == CampoDeLoteria::Marca) return valor.yes() ? "S" : "N";
  return trimmedRight(valor.text());
}

}  // namespace

const QList<CampoDeLoteria>& camposDeLoteria() {
  using enum CampoDeLoteria::Tipo;
  // Keep cod_lot first: a delete sends the code and then blanks for the rest.
  static const QList<CampoDeLoteria> todos =
      campos(Texto, {"cod_lot", "desc_lot"}) +
      campos(Monto, {"lim_digito", "premio_digito", "comi_digito", "montom_digito"}) +
      campos(Monto,
             {"lim_numa", "lim_numb", "comispar", "premiopar", "montom_par", "sencillo_par"}) +
      campos(Monto, {"lim_tri", "lim_ter", "comi_tri", "comi_ter", "minimo_tri", "minimo_ter"}) +
      campos(Monto, {"p_tri_1", "p_tri_2", "p_tri_3", "p_ter_1", "p_ter_2", "p_ter_3"}) +
      campos(Texto, columnasDeHorario()) + campos(Texto, {"estado_act", "cerrada"}) +
      campos(Marca, {"juegaespecial", "juegapar", "juegadigito", "jueganormal", "pagacomodin"}) +
      campos(Monto, {"montocomodin", "impuesto"});
  return todos;
}

db::Record loteriaAGrabar(const Edicion& edicion, const db::Record& escrito) {
  const db::Record& guardada = edicion.registro;
  db::Record loteria = escrito;
  for (const auto& [columna, tipo] : camposDeLoteria()) {
    // A column that neither record has is still set, from an empty value, so later steps find
    // every field.
    const db::Record& origen = escrito.has(columna) ? escrito : guardada;
    loteria.set(columna, convertir(origen.has(columna) ? origen[columna] : db::Value(), tipo));
  }
  // Set after the merge, so they override whatever was written or stored.
  loteria.set("estado_act", "A").set("cerrada", "N");
  if (edicion.modo == Modo::Agregar) loteria.set("juegaespecial", "N");

  // A number lottery has terminal values of its own, hidden like its other terms: an addition
  // keeps those of the lottery it starts from, and a modification replaces one only when its
  // animal field was changed.
  const bool numeros = !loteria["juegapar"].yes();
  for (const auto& [animal, terminal] : kAnimalYTerminal) {
    // With a stored lim_numa of 50 and lim_ter of 80, a number lottery saved with 50 keeps 80, and
    // with 60 gets 60 in both. The mode is tested first, so an addition does not look up the
    // stored amount.
    if (numeros && (edicion.modo == Modo::Agregar ||
                    loteria[animal].decimal() == guardada[animal].decimal())) {
      continue;
    }
    loteria.set(terminal, loteria[animal]);
  }
  return loteria;
}

QString faltaDeLoteria(const db::Record& loteria) {
  for (const auto& [columna, tipo] : camposDeLoteria()) {
    if (tipo != CampoDeLoteria::Monto) continue;
    const TerminoDeVenta termino = terminoDeVenta(columna);
    // Only a rate has an upper bound: 120 breaks a rate but not a plain amount. The first fault in
    // field order is the one reported.
    const AmountRule regla{.most = termino.tasa ? std::optional<Decimal>(100) : std::nullopt};
    const QString falta = regla.fault(loteria[columna].decimal());
    if (!falta.isEmpty()) return QString("El valor de \"%1\" %2").arg(termino.nombre, falta);
  }
  return {};
}

}  // namespace quimbara
