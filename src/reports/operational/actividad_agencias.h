#pragma once

#include "core/ventana.h"

namespace quimbara {

// The agencies that sold on a date, beside those that did not.
class ActividadAgencias : public Ventana {
 public:
  explicit ActividadAgencias(Sesion& sesion);

 private:
  struct Lista {
    ui::Grid& agencias;
    ui::Label& total;
  };

  void loaded() override;
  void handleError(const Error& error) override;
  void Crear_actividad();

  ui::DateBox& fecha_ = dateBox("feCha", "Fecha");
  Lista activas_{grid("ListView1"), label("Label5", "0")};
  Lista inactivas_{grid("ListView2"), label("Label6", "0")};
  bool cargando_ = false;
};

}  // namespace quimbara
