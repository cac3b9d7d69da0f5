#pragma once

#include "core/formas/editor.h"
#include "sellers/ficha_vendedor.h"

namespace quimbara {

class EditorVendedor : public Editor {
 public:
  EditorVendedor(Sesion& sesion, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& /*valores*/) override;
  void mostrarValoresIniciales();
  bool comprobarCodigo();
  void rellenarVacios();
  db::Record vendedorEscrito() const;

  FichaVendedor ficha_{*this, FichaVendedor::Captura};
};

}  // namespace quimbara
