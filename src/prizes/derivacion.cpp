#include "prizes/derivacion.h"

#include "platform/decimal.h"

namespace quimbara {
namespace {

// Terminals form a ring: 99 is followed by 00.
QString terminalVecino(const QString& terminal, int paso) {
  return QString::number((terminal.toInt() + paso + 100) % 100).rightJustified(2, u'0');
}

}  // namespace

NumerosDerivados derivarNumeros(ModoDePago modo, const QString& triple, NumerosDerivados numeros) {
  const QString punta = triple.left(2);
  const QString cola = triple.right(2);
  const QString ultimo = triple.right(1);
  switch (modo) {
    case ModoDePago::PuntaYCola:
      return {cola, punta, numeros.tercerTerminal, ultimo};
    case ModoDePago::Aproximaciones:
      if (!cola.contains(u'*')) {
        return {cola, terminalVecino(cola, -1), terminalVecino(cola, 1), ultimo};
      }
      numeros.primerTerminal = cola;  // a wildcard has no neighbours
      return numeros;
    case ModoDePago::PuntaBoleada:
      return {cola, ultimo + cola.left(1), punta, numeros.digito};
    default:
      return numeros;
  }
}

QStringList listaPuntaYCola(const NumerosDerivados& numeros) {
  return {numeros.primerTerminal + " -> Punta ", numeros.segundoTerminal + " -> Cola "};
}

QStringList listaAproximaciones(const NumerosDerivados& numeros) {
  const Decimal terminal = Decimal::leading(numeros.primerTerminal);
  return {numeros.primerTerminal + " -> 1er Premio",
          (terminal - 1).plain() + " -> Aproximado Anterior ",
          (terminal + 1).plain() + " -> Aproximado Siguiente "};
}

}  // namespace quimbara
