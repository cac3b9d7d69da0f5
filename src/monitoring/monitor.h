#pragma once

#include "core/ventana.h"

namespace quimbara {

// A window that reads again by itself. Nobody is waiting for those readings, so a failure is told
// once and not at every tick; a lost server, once for all the monitors together.
class Monitor : public Ventana {
 public:
  // A reading that the operator did not ask for.
  void refrescar();

 protected:
  using Ventana::Ventana;

  // Reads and shows; on an error what is shown stays as it was.
  virtual void consultar() = 0;

  static constexpr int kSegundo = 1000;

 private:
  static QList<Monitor*> abiertos();
  bool yaSeAviso(const Error& error);

  bool fallando_ = false;
  bool sinServidor_ = false;
};

}  // namespace quimbara
