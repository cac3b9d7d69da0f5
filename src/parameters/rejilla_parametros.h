#pragma once

#include "core/ventana.h"
#include "parameters/datos.h"

namespace quimbara {

struct ColumnaDeParametro {
  QString rotulo;
  QString columna;
};

// The parameters of one seller or lottery, which never changes: another opening is another
// window. Enter in the grid, or Seleccionar, opens the editor of the current row.
class RejillaParametros : public Ventana {
 public:
  // For the editors, which may outlive the grid that opened them. Reads the grid of that name
  // again, if one is open, and goes back to the row that it opened an editor from.
  static void releerAbierta(const QString& nombre);

 protected:
  // `tema` heads the column that names each row.
  RejillaParametros(Sesion& sesion, const QString& nombre, const QString& titulo,
                    const QString& tema, QList<ColumnaDeParametro> parametros);

  virtual db::Recordset leer() = 0;
  // `item` is the row's "code - name".
  virtual void editar(const QString& item) = 0;

  void loaded() override { releer(0); }

  // Whose parameters these are, and whatever else stands beside it above the grid.
  void componer(const QString& rotulo, const QString& titular, const ui::Items& otros = {});
  // A click on a parameter's heading then sets it in all the rows that `clave` gives.
  void permitirActualizarColumnas(std::function<ClaveParametros()> clave);
  void releer(int fila);

 private:
  void abrirEditor(const db::Record& fila);
  void abrirColumna(const ColumnaDeParametro& parametro, const ClaveParametros& clave);

  const QList<ColumnaDeParametro> parametros_;
  QList<ui::Column> columnas_;
  ui::Grid& lista_ = grid();
  ui::Button& seleccionar_;
  std::optional<int> marcador_param;
};

}  // namespace quimbara
