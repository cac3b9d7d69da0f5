#pragma once

#include "core/ventana.h"

class QMenuBar;

namespace quimbara {

// The one window that shows and prints reports made of lines of text.
class VentanaTexto : public Ventana {
 public:
  // Replaces the lines, whose tabs are shown by tabular(), and shows the window.
  static void mostrar(Sesion& sesion, const QStringList& lineas);
  // Only replaces them, and only when the window is open.
  static void escribir(const QStringList& lineas);

  // Offers "Ver Ticket", until the window closes, for a report whose lines begin with a ticket's
  // number.
  static inline bool ver_ticket = false;

  explicit VentanaTexto(Sesion& sesion);

 private:
  void activated() override { verTicket_.setVisible(ver_ticket); }
  void closing() override { ver_ticket = false; }

  QMenuBar* menus();
  void imprimir();
  void verTicket();

  ui::ListBox& lineas_ = listBox("List1").role("mono");
  ui::Button& verTicket_ = button("Command3", "Ver Ticket", [this] { verTicket(); });
};

}  // namespace quimbara
