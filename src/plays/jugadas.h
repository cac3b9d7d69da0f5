// The special plays and their details.
#pragma once

#include "core/formas/editor.h"
#include "core/formas/maestro.h"

namespace quimbara {

class CatalogoJugadas : public Maestro {
 public:
  explicit CatalogoJugadas(Sesion& sesion);

 private:
  void loaded() override;
  void activated() override;
  db::Recordset leer() override;
  void nuevo() override;
  void modificar(const db::Record& jugada) override;
  void eliminar(const db::Record& jugada) override;
  void editar(const Edicion& edicion);
  void titularColumnas(int anchoDelNombre);

  // The list is read on opening and on coming back from the editor, not from other windows.
  bool porLeer_ = true;
};

class EditorJugada : public Editor {
 public:
  EditorJugada(Sesion& sesion, const Edicion& edicion);

 private:
  bool grabar(const db::Record& jugada) override;
};

class MaestroDetallesDeJugada : public Maestro {
 public:
  explicit MaestroDetallesDeJugada(Sesion& sesion);

 private:
  void loaded() override;
  void activated() override {}  // only a change reads the list again
  db::Recordset leer() override;
  void nuevo() override;
  void modificar(const db::Record& detalle) override;
  void eliminar(const db::Record& detalle) override;
  void editar(const Edicion& edicion);
  void listar(int anchoDeLaJugada);
};

class EditorDetalleDeJugada : public Editor {
 public:
  EditorDetalleDeJugada(Sesion& sesion, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& detalle) override;
  // What is wrong, by the refusal.
  static QString rechazo(int respuesta, const QString& especial, const QString& codigo);

  ui::ComboBox& jugada_ = comboBox("Combo1", "Jugada").column("especial").key();
  db::Recordset jugadas_;  // the list's
};

// Both editors bear this title.
QString tituloDeJugadas(Modo modo);
// Asks before deleting something of that special play, and acknowledges a No.
bool confirmarBorradoDeJugada(const QString& especial, const QString& titulo);

}  // namespace quimbara
