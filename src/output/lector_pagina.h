#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quimbara::html {

// The text of one cell or paragraph, with what its markup says of its look.
struct Texto {
  QString texto;
  int tamano = 0;  // of its <font>; 0 when it has none
  bool negrita = false;
  bool centrado = false;
};
using Fila = QList<Texto>;

struct Bloque {
  enum Clase { Encabezado, Rotulo, Parrafo, Tabla, RestoDeTabla };

  Clase clase = Parrafo;
  Texto texto;        // of a block that is no table
  QList<Fila> filas;  // of one that is
  bool bordes = false;

  bool esTabla() const { return clase == Tabla || clase == RestoDeTabla; }
};

// Reads a report page from the top, a block at a time, so that a long one can be shown before it
// has all been read. It forgives what a browser forgives: cells and rows left open, cells outside
// any row or table, and a page that ends early.
class LectorDePagina {
 public:
  explicit LectorDePagina(QString pagina = {}) : pagina_(std::move(pagina)) {}

  // Nothing at the end of the page. A table of more rows goes on in blocks of RestoDeTabla.
  std::optional<Bloque> siguiente(qsizetype filas = std::numeric_limits<qsizetype>::max());
  // The next block goes on with a table already begun.
  bool enTabla() const { return enTabla_; }

 private:
  struct Marca {
    QStringView nombre;  // "td", "/td"; empty at the end of the page
    QStringView atributos;
  };

  Marca leerMarca();
  void anotarAspecto(const Marca& marca);
  Texto tomarTexto();
  Bloque leerTabla(Bloque::Clase clase, qsizetype filas);

  QString pagina_;
  qsizetype posicion_ = 0;
  Texto pendiente_;  // what was read since the last cell or paragraph ended
  bool enTabla_ = false;
  bool bordes_ = false;
};

}  // namespace quimbara::html
