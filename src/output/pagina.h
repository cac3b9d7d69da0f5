#pragma once

#include <QStringList>
#include <functional>

#include "platform/db/recordset.h"

namespace quimbara::html {

// How a page quotes the values of its attributes. The quotes of its texts are entities either way.
enum class Comillas : char16_t { Dobles = u'"', Simples = u'\'' };

// The cells of a report table. Each takes its width as written, such as "11,5%", and a plain
// text, which it escapes.
using Celda = QString (*)(const QString& ancho, const QString& texto, Comillas comillas);
QString titulo(const QString& ancho, const QString& texto, Comillas comillas = Comillas::Dobles);
QString dato(const QString& ancho, const QString& texto, Comillas comillas = Comillas::Dobles);
QString menudo(const QString& ancho, const QString& texto, Comillas comillas = Comillas::Dobles);
QString negrita(const QString& ancho, const QString& texto, Comillas comillas = Comillas::Dobles);
// No blank before <b>.
QString negritaPegada(const QString& ancho, const QString& texto,
                      Comillas comillas = Comillas::Dobles);
QString tituloCentrado(const QString& ancho, const QString& texto,
                       Comillas comillas = Comillas::Dobles);
QString negritaCentrada(const QString& ancho, const QString& texto,
                        Comillas comillas = Comillas::Dobles);
// A small cell whose texts each take a line of the file, and so are shown a blank apart.
QString menudoEnPartes(const QString& ancho, const QStringList& textos,
                       Comillas comillas = Comillas::Dobles);

// entero / partes - menos, as a percentage.
QString porciento(int partes, int menos = 0, int entero = 100);

// What a column shows of a row.
using Contenido = std::function<QString(const db::Record&)>;
Contenido texto(int columna);
Contenido monto(int columna);

struct Columna {
  QString titulo;
  Contenido contenido;
  Celda celda = dato;
  QString ancho;  // of its data cells, when not the table's
};

struct Tabla {
  QString ancho;
  QList<Columna> columnas;
  Celda cabecera = titulo;
  int blancos = 2;  // before "width" in the opening tag
};

// What a report window hands to its page writer besides the rows.
struct Rotulos {
  QString banca;
  QString titulo1;
  QString titulo2;
  QString bordes = "1";
};

// A report page, built line by line. Only marcado() and fila() take markup; cells made for fila()
// are given the page's comillas().
class Pagina {
 public:
  explicit Pagina(const QString& titulo, Comillas comillas = Comillas::Dobles);

  Pagina& encabezado(const QString& texto, const QString& banca);
  Pagina& linea(const QString& texto);
  Pagina& separador();

  // A whole table, between separators: the headings and one row for each record.
  Pagina& tabla(const Tabla& tabla, const db::Recordset& filas, const QString& bordes);
  // The same in pieces, for tables with groups or total rows.
  Pagina& abrirTabla(const Tabla& tabla, const QString& bordes);
  Pagina& fila(const Tabla& tabla, const db::Record& registro);
  Pagina& fila(const QStringList& celdas);
  Pagina& cerrarTabla();

  Pagina& total(const QString& rotulo, Decimal monto);
  Pagina& marcado(const QString& linea);
  Pagina& pie();

  Comillas comillas() const { return comillas_; }
  // In the ANSI code page, each line ended by CR LF.
  QByteArray bytes() const;

 private:
  explicit Pagina(Comillas comillas) : comillas_(comillas) {}  // a piece of a page
  void ponerCelda(const QString& celda);

  Comillas comillas_;
  QStringList partes_{QString()};  // in order; a long table's rows are written apart
};

// A null adds nothing.
Decimal suma(const db::Recordset& filas, int columna);

}  // namespace quimbara::html
