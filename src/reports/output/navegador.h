#pragma once

#include <QTextBrowser>

#include "reports/output/aspecto_pagina.h"

namespace quimbara {

// Shows a report page. A long one is taken in a little at a time: the text layout works on a whole
// table at once, so a long table is built as a stack of short ones with the same columns.
class Navegador : public QTextBrowser {
 public:
  Navegador();

  // Drops the page shown. Nothing of the new one appears before cargarMas().
  void empezar(const QString& pagina);
  // A few screens more; false once the page is complete.
  bool cargarMas();

 private:
  void ponerParrafo(const html::Bloque& parrafo);
  void ponerTabla(const html::Bloque& tabla);
  QTextTableFormat formatoDe(const html::Bloque& tabla);
  QTextCursor alFinal() const;

  html::LectorDePagina lector_;
  QList<QTextLength> anchos_;  // of the table being read
  qsizetype filas_ = 0;
};

}  // namespace quimbara
