#include "prizes/premiacion.h"

#include "prizes/datos.h"

namespace quimbara {

Premiacion::Premiacion(Sesion& sesion, const QString& nombre, const QString& tipo)
    : Ventana(sesion, nombre, "Quimbara On Line - Modulo de Premiación de Loterias" + tipo),
      premiar_(button("Premiar", "Guardar Premios", [this] {
                 if (premiar()) close();
               }).primary()) {}

void Premiacion::fijarSorteo(const db::Record& sorteo, QDate fecha) {
  loteria_.setText(sorteo["cod_lot"].text() + " - " + trimmedRight(sorteo["desc_lot"].text()));
  loteria_.setEnabled(false);
  fecha_.setDate(fecha);
  fecha_.setEnabled(false);
}

bool Premiacion::grabar(const db::Record& resultado, const std::optional<QString>& operador) {
  return informarSiFalla(
      datos::grabarPremios(sesion(), fecha_.date(), codigoLoteria(), resultado, operador));
}

}  // namespace quimbara
