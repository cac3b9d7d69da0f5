// What the windows of lotteries, dupletas and special plays have in common.
#pragma once

#include "core/formas/editor.h"
#include "core/formas/maestro.h"
#include "lotteries/horario.h"

namespace quimbara {

// Codes and names at the left, with a pop-up menu; the read-only detail at the right.
class MaestroDeSorteos : public Maestro {
 protected:
  MaestroDeSorteos(Sesion& sesion, const QString& nombre, const QString& titulo,
                   const QString& columnaCodigo, const QString& columnaNombre);

  virtual void editar(const Edicion& edicion) = 0;
  virtual bool borrar(const db::Record& fila) = 0;
  // What a refused delete tells the operator, in place of the standard answer.
  virtual QString rechazoDeBorrado() const { return {}; }

  // `detalle` stands under the code and the name, and `pie` under the list and the detail.
  void disponer(const ui::Items& detalle, const ui::Items& pie = {});
  ui::TextBox& monto(const QString& nombre, const QString& etiqueta, const QString& columna);

  ui::TextBox& codigo_ = textBox("Text1", "Còdigo").readOnly().chars(8);
  ui::TextBox& nombre_ = textBox("Text2", "Nombre").readOnly();
  const Horario horario_{*this, Horario::Consulta};

 private:
  void activated() override;
  void nuevo() override;
  void modificar(const db::Record& fila) override;
  void eliminar(const db::Record& fila) override;
  void titularColumnas(int anchoDelNombre);
  void crearMenu();
};

// A code, a name, amounts that take any key and are checked before saving, and the weekdays.
class EditorDeSorteos : public Editor {
 protected:
  using Editor::Editor;

  // An addition starts from the record shown, less its code and name.
  void loaded() override;

  ui::TextBox& monto(const QString& nombre, const QString& etiqueta, const QString& columna,
                     const QString& siVacio = "0");
  // A commission: an amount that is a percentage.
  ui::TextBox& tasa(const QString& nombre, const QString& etiqueta, const QString& columna);
  // Fills in the empty amounts.
  void rellenarMontos();
  // Says that the code is too short; always false.
  bool rechazarCodigo();

  ui::TextBox& codigo_ = textBox("Text1", "Còdigo").key().chars(8);
  ui::TextBox& nombre_ = textBox("Text2", "Nombre").limit(25).minChars(26);
  const Horario horario_{*this, Horario::Captura};

 private:
  struct Monto {
    ui::TextBox* caja;
    QString siVacio;
  };
  QList<Monto> montos_;
};

}  // namespace quimbara
