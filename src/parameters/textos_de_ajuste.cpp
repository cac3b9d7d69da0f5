/*
 * Turns the typed values of the bulk adjustment into SQL fragments: an assignment list, a column
 * list and a value list. The checks on ValoresDeAjuste tell whether anything was filled in and
 * whether it is numeric; textosDeAjuste() does not call them itself. Blank values are left out of
 * all three texts, which keeps columns and values in step.
 */
#include "parameters/textos_de_ajuste.h"

#include <QRegularExpression>

#include "platform/text.h"

namespace quimbara {
namespace {

// Takes blank, "12", "12." and ".5"; refuses ".", "-5" and "1,5". The length is counted after
// trimming.
bool esNumeroOBlanco(const QString& texto) {
  static const QRegularExpression numero(R"(\A([0-9]+\.?[0-9]*|\.[0-9]+)?\z)");
  return texto.trimmed().size() <= 10 && numero.match(texto.trimmed()).hasMatch();
}

// Trailing blanks go first, or the comma of "Comispar, " would not be found at the end.
QString sinComaFinal(const QString& lista) {
  const QString recortada = trimmedRight(lista);
  return recortada.endsWith(u',') ? recortada.chopped(1) : recortada;
}

}  // namespace

bool ValoresDeAjuste::vacios() const { return isBlank(limite + minimo + comision + premio); }

bool ValoresDeAjuste::sonNumeros() const {
  return std::ranges::all_of(QStringList{limite, minimo, comision, premio}, esNumeroOBlanco);
}

TextosDeAjuste textosDeAjuste(const ValoresDeAjuste& valores) {
  // In each piece the columns and the values must match in number and order. The premium's carries
  // no separator in its last two texts, so it has to stay last.
  const std::pair<QString, TextosDeAjuste> piezas[]{
      {valores.limite,
       {"Lim_NumA = '%1', Lim_TER = '%1', ", "Lim_NumA, Lim_TER,  ", "'%1', '%1', "}},
      {valores.minimo,
       {"Montom_par = '%1', Minimo_ter = '%1', ", "Montom_par, Minimo_ter, ", "'%1', '%1', "}},
      {valores.comision, {"Comispar = '%1', ", "Comispar, ", "'%1', "}},
      {valores.premio,
       {"sencillo_par = '%1', p_ter_1 =  '%1',", "sencillo_par, p_ter_1 ", "'%1', '%1'"}},
  };
  TextosDeAjuste textos;
  for (const auto& [valor, pieza] : piezas) {
    if (isBlank(valor)) continue;
    // One arg() fills every %1 of the piece. Commission 10 and premium 60 give the columns
    // "Comispar, sencillo_par, p_ter_1" and the values "'10', '60', '60'".
    textos.cadenaajuste += pieza.cadenaajuste.arg(valor);
    textos.campos += pieza.campos;
    textos.valores += pieza.valores.arg(valor);
  }
  return {sinComaFinal(textos.cadenaajuste), sinComaFinal(textos.campos),
          sinComaFinal(textos.valores)};
}

}  // namespace quimbara
