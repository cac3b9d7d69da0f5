#pragma once

#include "movements/movimiento.h"
#include "platform/typed_amount.h"
#include "platform/ui/window.h"

namespace quimbara {

// What the movement windows ask of a line-up window. They outlive it, so they look for it each
// time, and never open it: that would book the day's instalments.
class LineupAbierto {
 public:
  static QString nombre(Generacion generacion) {
    return generacion == Generacion::Actual ? "Form51" : "Form26";
  }
  // Null when that window is closed.
  static LineupAbierto* de(Generacion generacion) {
    return dynamic_cast<LineupAbierto*>(ui::Window::find(nombre(generacion)));
  }

  virtual QDate fechaMostrada() const = 0;
  // Nothing when the seller has no row.
  virtual std::optional<Decimal> saldoJugada(const QString& vendedor) const = 0;
  // Brings a saved movement into what is shown; `anterior` is the one it replaced.
  virtual void actmem(const Movimiento& grabado, const std::optional<Movimiento>& anterior) = 0;
  // A movement of the seller was saved, here or by whoever: what is shown follows the books.
  virtual void movimientoGrabado(const QString& vendedor) = 0;

  // A payment of the seller's whole play balance, from that line-up's row of him: as a movement
  // holds it, to three decimals rounded as the house rounds, so that it saves and paying it leaves
  // nothing that the row's cents would hide (a commission is kept unrounded, so a balance may have
  // more); or in whole units with nothing for 0. Nothing when it has no row of him.
  static std::optional<QString> saldoPropuesto(Generacion generacion, const QString& vendedor,
                                               bool centimos) {
    const LineupAbierto* lineup = de(generacion);
    const auto saldo = lineup ? lineup->saldoJugada(vendedor) : std::nullopt;
    if (!saldo) return std::nullopt;
    if (centimos) return saldo->abs().rounded(kAmountPlaces).groupedExactly();
    const Decimal entero = saldo->abs().rounded();
    return entero == 0 ? QString() : entero.plain();
  }

  // Every open line-up follows a saved movement, whichever editor saved it.
  static void seguirMovimiento(const QString& vendedor) {
    for (const Generacion generacion : {Generacion::Actual, Generacion::Antigua}) {
      if (LineupAbierto* lineup = de(generacion)) lineup->movimientoGrabado(vendedor);
    }
  }

 protected:
  ~LineupAbierto() = default;
};

}  // namespace quimbara
