#pragma once

#include <array>

#include "core/ventana.h"
#include "sellers/datos.h"

namespace quimbara {

// What sets a seller's workstation window apart from a sales-point user's.
struct TipoDeEstacion {
  QString nombre;
  QString titular;
  datos::FilaDeEstacion fila;
  QStringList impresoras;
  db::Record porOmision;  // shown for a null column, besides those that both windows share
  int digitosDeColumnas = 2;
  bool conTiempoDeAnular = false;
  bool muestraSentencia = false;
};

// The printing, communication and off-line settings of a sales point. They are only stored
// here; it is the sales-point program that gives them a meaning.
class Estacion : public Ventana {
 public:
  // Brings forward the open window of that name, if any. It keeps its owner and what was typed.
  static bool retomar(const QString& nombre);

 protected:
  Estacion(Sesion& sesion, TipoDeEstacion tipo);

 private:
  void loaded() override;
  void grabar();
  ui::TextBox& caja(const QString& nombre, const QString& columna, const QString& etiqueta,
                    int limite);
  ui::ComboBox& lista(const QString& nombre, const QString& columna, const QString& etiqueta,
                      const QStringList& items, int limite);
  ui::Item parametrosDelTicket();
  ui::Item parametrosDeComunicacion();
  ui::Item parametrosDeFuncionamiento();
  ui::Item trabajoOffLine();
  void ordenarTabulacion();

  const TipoDeEstacion tipo_;
  // By the digit that is stored for each.
  const std::array<ui::Option*, 3> modos_{
      &option("Option1(0)", "0.- On Line ( Conexion y Venta  por Internet )"),
      &option("Option1(1)", "1.- Off Line ( Venta  Local y envio por Disquete o FAX MODEM )"),
      &option("Option1(2)", "2.- Mixto ( Pude trabajar con Ambas Tecnicas 1 y 2 )")};
  ui::Button& grabar_ = button("Grabar", "&Grabar", [this] { grabar(); }).primary();
};

class EstacionVendedor : public Estacion {
 public:
  EstacionVendedor(Sesion& sesion, const db::Record& vendedor);
};

}  // namespace quimbara
