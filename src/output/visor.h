#pragma once

#include "core/ventana.h"
#include "output/pagina.h"

namespace quimbara {

class Navegador;

// What a page does to the viewer's "Ver Ticket" area.
enum class AreaTicket { SinCambio, Mostrar, Ocultar };

// The one window that shows and prints report pages. Closing it deletes the page file.
class Visor : public Ventana {
 public:
  // Writes the page file and shows it, in place of any earlier page. When the writer fails,
  // neither the file nor the window is touched.
  static void publicar(Sesion& sesion, const std::function<html::Pagina()>& escritor,
                       AreaTicket area = AreaTicket::SinCambio);

  explicit Visor(Sesion& sesion);

 private:
  void closing() override;
  void navegar(const QString& pagina);
  void cargarMas();
  void imprimir();
  void verTicket();

  QString pagina_;
  Navegador& navegador_;
  QTimer& carga_ = timer("carga", [this] { cargarMas(); });
  ui::TextBox& numero_;
  QGroupBox& areaTicket_;
};

}  // namespace quimbara
