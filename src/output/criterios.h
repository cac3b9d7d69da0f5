#pragma once

#include "core/ventana.h"
#include "output/visor.h"

namespace quimbara {

// A report's criteria, the borders box, Generar and Regresar. Esc closes.
class Criterios : public Ventana {
 public:
  // False, after the no-data message, when there are no rows.
  static bool hayDatos(const db::Recordset& filas, const QString& titulo = kBackOffice);

 protected:
  using Escritor = std::function<html::Pagina(const db::Recordset&, const html::Rotulos&)>;

  Criterios(Sesion& sesion, const QString& nombre, const QString& titulo);

  virtual void generar() = 0;

  void componer(const ui::Item& criterios);
  void generarConEnter();

  // Shows the rows through the writer, or the no-data message when there are none.
  void reportar(const db::Recordset& filas, const Escritor& escritor, const QString& titulo1,
                const QString& titulo2 = {}, AreaTicket area = AreaTicket::SinCambio);
  html::Rotulos rotulos(const QString& titulo1, const QString& titulo2 = {}) const;

  ui::CheckBox& bordes_;
  ui::Button& generar_;
  ui::Button& regresar_;
};

// The same over a range of dates, which starts as the server's date.
class CriteriosConFechas : public Criterios {
 protected:
  using Criterios::Criterios;

  void loaded() override;
  // The two pickers on one line.
  ui::Item fechas() { return ui::row({desde_, hasta_, ui::stretch()}); }

  ui::DateBox& desde_ = dateBox("Desdes", "Desde");
  ui::DateBox& hasta_ = dateBox("Hastas", "Hasta");
};

}  // namespace quimbara
