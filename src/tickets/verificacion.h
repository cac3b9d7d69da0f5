#pragma once

#include <QTemporaryDir>
#include <QTextBrowser>

#include "core/ventana.h"
#include "output/texto_ticket.h"

namespace quimbara {

// Finds a ticket by its number and shows it beside the date's results, with the winners marked.
class VerificacionDeTickets : public Ventana {
 public:
  explicit VerificacionDeTickets(Sesion& sesion);

 private:
  void loaded() override { fecha_.setDate(sesion().fechaservidor().fecha()); }
  void activated() override { leerResultados(resultados_.currentRow()); }
  void closing() override { carpeta_.reset(); }
  bool previewKey(const QKeyEvent& tecla) override;

  void leerResultados(int fila);
  void completarNumero() { numero_.setText(completarTicket(numero_.text())); }
  void buscar();
  void mostrar(const QString& vendedor);
  void guardarTexto(const QStringList& lineas);
  void resaltar_texto(const NumeroEnTexto& numero);

  ui::DateBox& fecha_ = dateBox("eslafeCha", "Fecha del Sorteo").labelNamed("Label15");
  ui::TextBox& numero_ = textBox("Text1", "Nro. Ticket:").labelNamed("Label2").chars(12).limit(20);
  ui::Grid& tickets_ = grid("L_ticket");
  ui::Label& espera_ = label("Label1", "Cargando Ticket  Espere Por Favor...").role("muted");
  ui::Grid& resultados_ = grid();
  ui::ListBox& lineas_ = listBox("List1");
  ui::ListBox& ganadores_ = listBox("List2");
  QTextBrowser& texto_ = *new QTextBrowser;
  std::optional<QTemporaryDir> carpeta_;  // private to this user; it holds the ticket's file
};

}  // namespace quimbara
