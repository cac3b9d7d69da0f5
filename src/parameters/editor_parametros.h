#pragma once

#include "core/formas/editor.h"
#include "parameters/datos.h"

namespace quimbara {

// One row of parameters, stored or not, with Grabar, Eliminar and Regresar. It keeps the key it
// was opened with. The fields that its layout leaves out are read and saved like the others.
class EditorParametros : public Editor {
 protected:
  EditorParametros(Sesion& sesion, const QString& nombre, const QString& titulo,
                   ClaveParametros clave);

  // Shows the stored row.
  virtual void leer() = 0;
  // These two tell the operator; on false the window stays open.
  virtual bool guardar() = 0;
  virtual bool borrar() = 0;

  // Reads the row, unless that is done. Until it is, nothing can be saved over it.
  void activated() override;
  void cargar();

  // A null shows as "0", and an empty box is saved as 0. Only a commission shows its point. Each
  // keeps to its term of sale, and is named by it where it has no label.
  ui::TextBox& monto(const QString& nombre, const QString& columna, const QString& rotulo = {});
  ui::TextBox& comision(const QString& nombre, const QString& columna, const QString& rotulo = {});
  // A commission that is never sent, so that nothing asks what it holds.
  ui::TextBox& comisionOculta(const QString& nombre, const QString& columna);
  // Its value is the first character of its text; `habitual` is the mode of a new row.
  ui::ComboBox& tipoDePago(int habitual);
  // Shows a code of the key with its name.
  ui::ListBox& renglon(const QString& nombre, const QString& item, const QString& rotulo = {});
  // Choosing it drops what was typed for what is stored.
  ui::ListBox& queRecarga(ui::ListBox& renglon);
  // A special play's table: headings, minimums, limits, commissions and three prizes.
  struct TablaEspecial {
    QList<ui::Items> filas;
    ui::TextBox& primera;  // the first box of its first line
    ui::TextBox& tercerPremioTriples;
  };
  TablaEspecial triplesYTerminales(bool conMinimos);

  void componer(const ui::Item& contenido, QWidget& primerCampo);
  const ClaveParametros& clave() const { return clave_; }

 private:
  bool grabar(const db::Record& valores) final;
  void eliminar();

  const ClaveParametros clave_;
  std::vector<ui::Handler> rellenos_;  // each gives an empty field its default
};

}  // namespace quimbara
