/*
 * Maps the column names of terms of sale to the names shown in messages, with a mark on those that
 * are percentages. The table is private to this file and is reached through terminoDeVenta().
 */
#include "core/terminos.h"

#include <QHash>

namespace quimbara {
namespace {

// Built once, at the first call, and shared afterwards. Keys must be in lower case, since the
// lookup lowers the column first; an entry without `true` is not a percentage.
const QHash<QString, TerminoDeVenta>& terminos() {
  static const QHash<QString, TerminoDeVenta> todos{
      {"lim_tri", {"Límite Triple"}},
      {"lim_ter", {"Límite Terminal"}},
      {"lim_digito", {"Límite Dígito"}},
      {"lim_numa", {"Límite Número A"}},
      {"lim_numb", {"Límite Número B"}},
      {"minimo_tri", {"Monto Mínimo Triple"}},
      {"minimo_ter", {"Monto Mínimo Terminal"}},
      {"montom_digito", {"Monto Mínimo Dígito"}},
      {"montom_par", {"Monto Mínimo Combo"}},
      {"comi_tri", {"Comisión Triple", true}},
      {"comi_ter", {"Comisión Terminal", true}},
      {"comi_digito", {"Comisión Dígito", true}},
      {"comispar", {"Comisión Combo", true}},
      {"comision_jefe", {"% Comisión al Jefe Grupo", true}},
      {"impuesto", {"% Impuesto", true}},
      {"p_tri_1", {"1er Premio Triple"}},
      {"p_tri_2", {"2do Premio Triple"}},
      {"p_tri_3", {"3er Premio Triple"}},
      {"p_ter_1", {"1er Premio Terminal"}},
      {"p_ter_2", {"2do Premio Terminal"}},
      {"p_ter_3", {"3er Premio Terminal"}},
      {"premio_digito", {"Premio Dígito"}},
      {"premiopar", {"Premio Combo"}},
      {"sencillo_par", {"Premio Sencillo"}},
      {"montocomodin", {"Paga Comodin Monto"}},
      {"parti_gan", {"% Ganancias", true}},
      {"parti_per", {"% Perdidas", true}},
  };
  return todos;
}

}  // namespace

// "COMI_TRI" is looked up as "comi_tri" and gives "Comisión Triple" with tasa true. An unknown
// "Zona" comes back as "Zona", its case kept, with tasa false.
TerminoDeVenta terminoDeVenta(const QString& columna) {
  return terminos().value(columna.toLower(), {columna});
}

}  // namespace quimbara
