/*
 * Pairs a list window with the editor it opens: MaestroCuentas reads and deletes accounts, and
 * EditorCuenta checks and saves a single one, new or taken from the chosen row.
 */
#pragma once

#include "core/formas/editor.h"
#include "core/formas/maestro.h"

namespace quimbara {

// The bank accounts and petty-cash boxes that payments go through.
class MaestroCuentas : public Maestro {
 public:
  explicit MaestroCuentas(Sesion& sesion);

 private:
  db::Recordset leer() override;
  void nuevo() override;
  void modificar(const db::Record& cuenta) override;
  void eliminar(const db::Record& cuenta) override;
};

class EditorCuenta : public Editor {
 public:
  EditorCuenta(Sesion& sesion, const Edicion& edicion);

 private:
  // False when a field is blank or a new code is already taken, and then nothing is sent.
  bool grabar(const db::Record& cuenta) override;

  ui::TextBox& codigo_ = textBox("Text1", "Código").column("codigo_cuenta").limit(5).chars(8).key();
  ui::TextBox& banco_ = textBox("Text2", "Banco").column("banco_cuenta").limit(50).minChars(40);
  ui::TextBox& numero_ = textBox("Text3", "Cuenta").column("nro_cuenta").limit(60);
};

}  // namespace quimbara
