#pragma once

#include <QTextBrowser>

#include "output/aspecto_pagina.h"

namespace quimbara {

// Shows a report page. A long one is taken in a little at a time: the text layout works on a whole
// table at once, so a long table is built as a stack of short ones with the same columns. Each
// piece also costs a pass over all that the page holds already, so late in a long page a step
// places a single piece: the window never waits long.
class Navegador : public QTextBrowser {
 public:
  Navegador();

  // Drops the page shown. Nothing of the new one appears before cargarMas().
  void empezar(const QString& pagina);
  // The first call shows a screen; each further one a few pieces more, as many as a short step
  // allows. False once the page is complete.
  bool cargarMas();

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void fijarAncho(int ancho);
  std::optional<html::Bloque> siguiente();
  void medirColumnas(const QList<html::Fila>& filas);
  void ponerParrafo(const html::Bloque& parrafo);
  void ponerTabla(const html::Bloque& tabla);
  QTextTableFormat formatoDe(const html::Bloque& tabla) const;
  QTextCursor alFinal() const;

  html::LectorDePagina lector_;
  std::optional<html::Bloque> resto_;  // read with a new table's first rows, not yet placed
  QList<QTextLength> anchos_;          // of the table being read
  qsizetype filas_ = 0;
};

}  // namespace quimbara
