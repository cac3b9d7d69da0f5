#pragma once

#include "core/formas/editor.h"
#include "salespoints/buscador.h"

namespace quimbara {

// Terminals register themselves; here they are only assigned and deleted.
class RegistroSeriales : public Ventana {
 public:
  explicit RegistroSeriales(Sesion& sesion);

 private:
  void activated() override;
  void mostrar(db::Recordset seriales, int anchoDelNombre, int fila = 0);
  void buscar();
  void modificar(const db::Record& serial);
  void eliminar(const db::Record& serial);

  int marcador_ = 0;
  BuscadorDeSerial buscador_{*this, "Por Serial", "Por Código Vendedor", [this] { buscar(); }};
  ui::Grid& lista_ = grid().minRows(14);
  ui::Button& modificar_ = button(
      "Modificar", "&Modificar", lista_.withCurrent([this](const auto& fila) { modificar(fila); }));
  ui::Button& eliminar_ = button("Eliminar", "&Eliminar",
                                 lista_.withCurrent([this](const auto& fila) { eliminar(fila); }));
};

class AsignacionSerial : public Editor {
 public:
  explicit AsignacionSerial(Sesion& sesion);

  // Comes forward for a row of the registry, with the sellers it was already listing.
  void presentar(const db::Record& serial);

 private:
  void loaded() override;
  bool grabar(const db::Record& serial) override;
  void buscar();

  BuscadorDeSerial buscador_{*this, "Por Código", "Por Nombre", [this] { buscar(); }};
  ui::Grid& vendedores_ = grid().columns({{0, "Código", 765}, {1, "Nombre", 3000}});
};

}  // namespace quimbara
