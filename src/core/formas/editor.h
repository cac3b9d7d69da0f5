#pragma once

#include "core/ventana.h"

namespace quimbara {

enum class Modo { Agregar, Modificar };

// The mode that most saving procedures take: "1" adds and "2" modifies.
inline const char* xmodo(Modo modo) { return modo == Modo::Agregar ? "1" : "2"; }

// What an editor is opened for; it never changes afterwards.
struct Edicion {
  Modo modo = Modo::Agregar;
  db::Record registro;  // the values the fields start with
};

// The fields of one record, with Grabar and Deshacer. Enter saves and Esc closes.
class Editor : public Ventana {
 public:
  // After a successful save, with the values saved, just before the window closes.
  ui::Signal<db::Record> grabado;

 protected:
  Editor(Sesion& sesion, const QString& nombre, const QString& titulo, Edicion edicion);

  // Checks, saves and tells the operator. On false or an error the window stays as it is.
  virtual bool grabar(const db::Record& valores) = 0;

  // Shows the record and, in a modification, disables the key fields.
  void loaded() override;

  void componer(const ui::Item& campos) { setContent(campos, {grabar_, deshacer_}); }
  Modo modo() const { return edicion_.modo; }
  bool agrega() const { return modo() == Modo::Agregar; }
  const db::Record& registro() const { return edicion_.registro; }

  ui::Button& grabar_;
  ui::Button& deshacer_;

 private:
  void grabarYCerrar();

  const Edicion edicion_;
};

}  // namespace quimbara
