#pragma once

#include "parameters/rejilla_parametros.h"

namespace quimbara {

// A seller's parameters in each lottery.
class RejillaVenLot : public RejillaParametros {
 public:
  RejillaVenLot(Sesion& sesion, const db::Record& vendedor);

 private:
  db::Recordset leer() override;
  void editar(const QString& loteria) override;

  const db::Record vendedor_;
  const ClaveParametros clave_;
};

// A seller's parameters for one special play in each lottery.
class RejillaVendespec : public RejillaParametros {
 public:
  RejillaVendespec(Sesion& sesion, const db::Record& vendedor);

 private:
  void loaded() override;
  db::Recordset leer() override;
  void editar(const QString& loteria) override;
  void elegirJugada();
  ClaveParametros clave() const { return {vendedor_, {}, primerapalabra(jugadas_.text())}; }

  const QString vendedor_;
  ui::ComboBox& jugadas_ = comboBox("Combo1").pickOnly();
  int jugadaListada_ = 0;
};

// A lottery's parameters for each special play.
class RejillaLotespec : public RejillaParametros {
 public:
  RejillaLotespec(Sesion& sesion, const db::Record& loteria);

 private:
  db::Recordset leer() override;
  void editar(const QString& jugada) override;

  const QString loteria_;  // "code - name"
};

}  // namespace quimbara
