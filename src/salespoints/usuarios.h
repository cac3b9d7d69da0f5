#pragma once

#include "core/formas/editor.h"
#include "core/formas/maestro.h"
#include "salespoints/ficha_usuario.h"
#include "sellers/estacion.h"

namespace quimbara {

// The detail takes typing, but every action goes by the selected row alone.
class MaestroUsuarios : public Maestro {
 public:
  explicit MaestroUsuarios(Sesion& sesion);

 private:
  void loaded() override;
  db::Recordset leer() override;
  void mostrarDetalle(const db::Record& usuario) override;
  void nuevo() override;
  void modificar(const db::Record& usuario) override;
  void eliminar(const db::Record& usuario) override;
  void abrirPermisos(const db::Record& usuario);

  FichaUsuario ficha_{*this};
};

class EditorUsuario : public Editor {
 public:
  EditorUsuario(Sesion& sesion, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& valores) override;

  FichaUsuario ficha_{*this};
  ui::ComboBox& tipo_ = comboBox("Combo3", "Tipo Usuario");  // required, but never stored
};

class EstacionUsuario : public Estacion {
 public:
  EstacionUsuario(Sesion& sesion, const db::Record& usuario);
};

}  // namespace quimbara
