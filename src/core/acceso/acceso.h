#pragma once

#include "core/acceso/ajustes.h"
#include "core/ventana.h"

namespace quimbara {

// The login window.
class Acceso : public Ventana {
 public:
  explicit Acceso(Sesion& sesion);

 private:
  void loaded() override;
  void activated() override;
  void closing() override;

  void componer();
  void leerServidores();
  void descargarServidores();
  void conectar();
  void abrirconexion();
  // Why this program may not work on the house it connected to, built for another release of it.
  std::optional<QString> versionAjena();
  void contarFallo();
  void entrar(const db::Record& operador);

  ui::TextBox& usuario_ = textBox("Text1", "Usuario").limit(5);
  ui::TextBox& clave_ = textBox("Text2", "Clave").limit(10).masked();
  ui::ComboBox& servidor_ = comboBox("Text3", "Dirigir a").labelNamed("Label3");
  ui::TextBox& base_ = textBox("Text4", "Accesar a").limit(12).labelNamed("Label4");
  ui::Label& espera_ = label("Label5", "Espere, Buscando Servidores...").role("notice").hidden();
  QWidget& destino_ = ui::group({}, ui::form({servidor_, base_}), "Shape2");

  Ajustes ajustes_;
  int intentos_fallidos_ = 0;
  bool dentro_ = false;
};

}  // namespace quimbara
