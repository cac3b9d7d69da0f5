#pragma once

#include "core/escritorio/calculo.h"
#include "core/ventana.h"

namespace quimbara {

class Calculadora : public Ventana {
 public:
  explicit Calculadora(Sesion& sesion);

 private:
  bool previewKey(const QKeyEvent& evento) override;
  ui::Item pantalla();
  ui::Item teclado();
  void pulsar(QChar tecla);
  void convertir(double factor);

  Calculo calculo_;
  std::array<ui::Label*, Calculo::kRegistros> valores_{};
  std::array<ui::Label*, Calculo::kRegistros> signos_{};
  ui::Label& operacion_ = label("lblOper").tip("Operation");
  ui::Label& igual_ = label("lblEqual");
};

}  // namespace quimbara
