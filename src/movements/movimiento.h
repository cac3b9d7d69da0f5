#pragma once

#include <QDate>
#include <QStringList>

#include "platform/decimal.h"
#include "platform/text.h"

namespace quimbara {

// The line-up, its history, the movements and their editor each have an older twin.
enum class Generacion { Actual, Antigua };

// One entry on a seller's running account.
struct Movimiento {
  QString numero;
  QString tipo;  // the whole text; its first character is the type's code
  Decimal monto;
  QDate fecha;
  QString hora;
  QString vendedor;
  QString observaciones;
  QString cuenta;
  QString pago;
};

// Whether a stored movement is the one typed. The time of recording is the save's, not the
// operator's, and codes match as codes.
inline bool mismoMovimiento(const Movimiento& a, const Movimiento& b) {
  return sameCode(a.numero.trimmed(), b.numero.trimmed()) && sameCode(a.vendedor, b.vendedor) &&
         a.fecha == b.fecha && trimmedRight(a.tipo) == trimmedRight(b.tipo) && a.monto == b.monto &&
         a.observaciones == b.observaciones && sameCode(a.cuenta.trimmed(), b.cuenta.trimmed()) &&
         sameCode(a.pago.trimmed(), b.pago.trimmed());
}

// The types that an operator enters. The texts are stored, so their spelling cannot be mended.
inline const QStringList kTiposEditables{"0.- Pago Vendedor a Banca", "1.- Pago Banca a Vendedor",
                                         "2.- Prestamo", "3.- Pago Couta Prestamo",
                                         "4.- Couta diaria Presamo"};
inline const QStringList kTiposDePagoDeMovimiento{"0 - Efectivo", "1 - Cheque", "2 - Baucher"};

// A payment in either direction, as opposed to the types of a loan.
inline bool esPagoDeJugada(const QString& tipo) {
  return tipo.startsWith(u'0') || tipo.startsWith(u'1');
}

// One house keeps its loans to one operator.
inline QStringList tiposPermitidos(const QString& basedatos, const QString& operador) {
  const bool sinPrestamos = QStringList{"tebrisol", "Tebrisol", "TEBRISOL"}.contains(basedatos) &&
                            !QStringList{"USER1", "user1", "User1"}.contains(operador);
  return sinPrestamos ? kTiposEditables.first(2) : kTiposEditables;
}

}  // namespace quimbara
