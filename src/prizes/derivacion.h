#pragma once

#include <QStringList>

namespace quimbara {

// A lottery's tipode_pago.
enum class ModoDePago { PuntaYCola, Aproximaciones, Seco, Comodines, PuntaBoleada };

// The numbers of a result that can follow from its first triple.
struct NumerosDerivados {
  QString primerTerminal;
  QString segundoTerminal;
  QString tercerTerminal;
  QString digito;
};

// `numeros` with those that the mode takes from a triple of three characters replaced.
NumerosDerivados derivarNumeros(ModoDePago modo, const QString& triple, NumerosDerivados numeros);

// The two information lists of the numbers to pay.
QStringList listaPuntaYCola(const NumerosDerivados& numeros);
QStringList listaAproximaciones(const NumerosDerivados& numeros);

}  // namespace quimbara
