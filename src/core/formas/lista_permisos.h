#pragma once

#include "core/ventana.h"

namespace quimbara {

// The rights that can be granted, and how their string is written: the first `ancho` characters
// of each ticked item, each followed by `separador`.
struct CatalogoPermisos {
  QStringList items;
  int ancho = 2;
  QString separador = "-";
};

// A tick list over one permission string, read once, when the window opens.
class ListaPermisos : public Ventana {
 protected:
  ListaPermisos(Sesion& sesion, const QString& nombre, const QString& titulo,
                const QString& titular, CatalogoPermisos catalogo);

  virtual QString leer() = 0;
  // Saves the string and says how that went; true when it was saved, which closes the window.
  virtual bool grabar(const QString& permisos) = 0;

  void loaded() override;

 private:
  void aceptar();

  const CatalogoPermisos catalogo_;
  ui::Label& titular_ = label("Label2").role("heading");
  ui::ListBox& lista_ = listBox("List1").ticks();
  ui::Button& aceptar_ = button("Command1", "Aceptar", [this] { aceptar(); }).primary();
};

}  // namespace quimbara
