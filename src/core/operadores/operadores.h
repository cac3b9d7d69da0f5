/*
 * Declares the three operator windows, each filling in the hooks of a shared base: a list, an
 * editor for one record and an editor of rights. The list creates the other two.
 */
#pragma once

#include "core/formas/editor.h"
#include "core/formas/lista_permisos.h"
#include "core/formas/maestro.h"

namespace quimbara {

class MaestroOperadores : public Maestro {
 public:
  explicit MaestroOperadores(Sesion& sesion);

 private:
  void activated() override;
  db::Recordset leer() override;
  void nuevo() override;
  void modificar(const db::Record& operador) override;
  void eliminar(const db::Record& operador) override;
  void titularColumnas(const QString& codigo, const QString& nombre);

  // Kept as a member because the constructor places it in the form and eliminar() reads the code
  // from it.
  ui::TextBox& codigo_ = textBox("Text1", "Usuario").column("operador").limit(5).chars(8);
};

class EditorOperador : public Editor {
 public:
  EditorOperador(Sesion& sesion, const Edicion& edicion);

 private:
  bool grabar(const db::Record& operador) override;
};

class PermisosOperador : public ListaPermisos {
 public:
  PermisosOperador(Sesion& sesion, const QString& operador);

 private:
  QString leer() override;
  bool grabar(const QString& permisos) override;

  // The base receives the code as well; this copy is what leer() and grabar() send, so both act on
  // the same operator.
  const QString operador_;
};

}  // namespace quimbara
