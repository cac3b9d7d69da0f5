#pragma once

#include "platform/ui/window.h"

namespace quimbara {

// The fields of a seller, which the master shows and the editor takes. Most of the sale
// parameters stay hidden: they only carry their stored values from the list to the save.
class FichaVendedor {
 public:
  enum Uso { Consulta, Captura };

  FichaVendedor(ui::Window& ventana, Uso uso);

  // A row of the list with its codes turned into the items that the fields show.
  static db::Record conItems(db::Record vendedor);

  // The fields that are shown, with `juntoAClave` beside the access key.
  ui::Item componer(const ui::Items& juntoAClave = {});

 private:
  const char* segunUso(const char* enConsulta, const char* enCaptura) const;
  ui::TextBox& texto(const QString& nombre, const QString& columna, const QString& etiqueta);
  ui::TextBox& importe(const QString& nombre, const QString& columna, const QString& etiqueta);
  ui::ComboBox& lista(const QString& nombre, const QString& columna, const QString& etiqueta);
  void declararOcultos();

  ui::Window& ventana_;
  const Uso uso_;

 public:
  QList<ui::TextBox*> importes;  // shown or not
  ui::TextBox& codigo = texto("Text1", "codvendedor", "Vendedor").limit(5).chars(7).key();
  ui::TextBox& nombre = texto("Text2", "nombre_vend", {}).limit(50).minChars(34);
  ui::TextBox& direccion = texto("Text3", "direccion_vend", "Dirección").limit(100);
  ui::TextBox& telefono = texto("Text4", "telefono_vend", "Telefono(s)").limit(50);
  ui::TextBox& correo = texto("Text5", "email_vend", "e-mail").limit(50);
  ui::ComboBox& pago = lista("Combo3", "tipode_pago", "Tipo de Pago");
  ui::ComboBox& estado = lista("Combo2", "estado_vend", "Estado Actual");
  ui::ComboBox& grupo = lista("Combo1", "nombregrupo", "Grupo al Que Pertenece");
  ui::TextBox& comisionJefe =
      importe("Text7", "comision_jefe", segunUso("% Comi. Jefe Grupo", "% Comision al Jefe Grupo"));
  ui::TextBox& diasCaduca = texto("Text34", "diascaduca", segunUso("Dias Caduca", "Caduca Tickets"))
                                .limit(9)
                                .holdsCount(999'999'999);
  ui::TextBox& clave =
      texto("Text6", "clave_vend",
            segunUso("** Clave de Acceso al Sistema", "Clave de Acceso al Sistema"))
          .limit(10)
          .masked()
          .chars(14);
  ui::TextBox& minimo =
      importe("Text28", "minimo_ter", segunUso("Minimo de Juego", "Monto Minimo de Juego"));
  ui::TextBox& limite = importe("Text26", "lim_ter", segunUso("Limites por  jugada", "Limites"));
  ui::TextBox& comision = importe("Text18", "comi_ter", "Comision  Vta");
  ui::TextBox& premio = importe("Text22", "p_ter_1", "1er Premio");
  // Hidden, and never stored.
  ui::ComboBox& region = lista("Combo5", {}, "Gobernación");
  ui::ComboBox& alcaldia = lista("Combo4", {}, segunUso("Alcaldía", "Alcaldia"));
};

}  // namespace quimbara
