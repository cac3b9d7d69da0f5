/*
 * Builds the HTML of a report page as text. The free functions write single cells in several type
 * styles, or make the functions that read a cell's content from a row; a Tabla joins the two for
 * each column. Pagina appends markup line by line, and its building methods return the page
 * itself, so a report reads as one chain from encabezado() to pie(). The order is up to the
 * caller, as nothing checks that the tags match.
 */
#include "reports/output/pagina.h"

#include <QStringBuilder>

#include "core/textos.h"
#include "platform/system/files.h"

namespace quimbara::html {
namespace {

const QString kLetra1 = "<font face = 'Arial' size = '1' color = 'black'>";
const QString kLetra2 = "<font face = 'Arial' size = '2' color = 'black'>";
const QString kCentrado = R"(<p align="center">)";
const QString kRotulo = R"(<address align="center"><span style="font-style: normal"><b>)";

// Only texto is escaped; antes and despues go in as markup, and ancho as it is.
QString celda(const QString& ancho, const QString& antes, const QString& texto,
              QStringView despues) {
  return u"<td width=\"" % ancho % u"\">" % antes % texto.toHtmlEscaped() % despues % u"</td>";
}

}  // namespace

QString titulo(const QString& ancho, const QString& texto) {
  return celda(ancho, "<b>", texto, u"</b>");
}

QString dato(const QString& ancho, const QString& texto) {
  return celda(ancho, kLetra2, texto, u"</font>");
}

QString menudo(const QString& ancho, const QString& texto) {
  return celda(ancho, kLetra1, texto, u"</font>");
}

QString negrita(const QString& ancho, const QString& texto) {
  return celda(ancho, kLetra2 + " <b>", texto, u"</b></font>");
}

// Unlike negrita(), leaves no blank between the font tag and the bold one.
QString negritaPegada(const QString& ancho, const QString& texto) {
  return celda(ancho, kLetra2 + "<b>", texto, u"</b></font>");
}

QString tituloCentrado(const QString& ancho, const QString& texto) {
  return celda(ancho, kCentrado + "<b>", texto, u"</b>");
}

QString negritaCentrada(const QString& ancho, const QString& texto) {
  return celda(ancho, kCentrado + kLetra2 + " <b>", texto, u"</b></font>");
}

QString menudoEnPartes(const QString& ancho, const QStringList& textos) {
  // The parts are escaped here and passed as the leading markup, since passing them as text would
  // escape their tags too.
  QString partes;
  for (const QString& texto : textos) partes += kLetra1 % texto.toHtmlEscaped() % u"</font>\r\n";
  return celda(ancho, partes, {}, {});
}

QString porciento(int partes, int menos, int entero) {
  // Dividing as double keeps the fraction: 100 over 8, less 1, gives 11.5, with at most 15
  // significant digits, before puntoacoma() is applied.
  return puntoacoma(QString::number(static_cast<double>(entero) / partes - menos, 'g', 15)) + u'%';
}

Contenido texto(int columna) {
  // The column is captured by value because the function outlives this call.
  return [columna](const db::Record& fila) { return fila[columna].text(); };
}

Contenido monto(int columna) {
  return [columna](const db::Record& fila) { return fila[columna].money(); };
}

Decimal suma(const db::Recordset& filas, int columna) {
  Decimal total;
  for (const db::Record& fila : filas) total += fila[columna].decimal();
  return total;
}

Pagina::Pagina(const QString& titulo) {
  marcado("<html>").marcado("<head>").marcado("<title>" + titulo.toHtmlEscaped() + "</title>");
  marcado("</head>").marcado("<body>");
}

Pagina& Pagina::encabezado(const QString& texto, const QString& banca) {
  return marcado(kRotulo + (texto + banca).toHtmlEscaped() + "</b></span></address>");
}

Pagina& Pagina::linea(const QString& texto) {
  return marcado(kRotulo + R"(<font size="3">)" + texto.toHtmlEscaped() +
                 "</font></span></b></address>");
}

Pagina& Pagina::separador() { return marcado("<p></p>"); }

Pagina& Pagina::tabla(const Tabla& tabla, const db::Recordset& filas, const QString& bordes) {
  abrirTabla(tabla, bordes);
  for (const db::Record& registro : filas) fila(tabla, registro);
  return cerrarTabla();
}

Pagina& Pagina::abrirTabla(const Tabla& tabla, const QString& bordes) {
  separador();
  // tabla.blancos is the number of spaces between the border value and the width attribute.
  marcado("<table border=" + bordes + QString(tabla.blancos, u' ') + R"(width="100%">)");
  QStringList celdas;
  for (const Columna& columna : tabla.columnas) {
    // Headings take the table's width even where the column has its own, which the data cells
    // prefer.
    celdas << tabla.cabecera(tabla.ancho, columna.titulo);
  }
  return fila(celdas);
}

Pagina& Pagina::fila(const Tabla& tabla, const db::Record& registro) {
  QStringList celdas;
  for (const Columna& columna : tabla.columnas) {
    celdas << columna.celda(columna.ancho.isEmpty() ? tabla.ancho : columna.ancho,
                            columna.contenido(registro));
  }
  return fila(celdas);
}

Pagina& Pagina::fila(const QStringList& celdas) {
  marcado("<tr>");
  for (const QString& celda : celdas) {
    // An empty string writes no cell at all, so the cells after it move one column to the left.
    if (!celda.isEmpty()) marcado(celda);
  }
  return marcado("</tr>");
}

Pagina& Pagina::cerrarTabla() { return marcado("</table>").separador(); }

Pagina& Pagina::total(const QString& rotulo, Decimal monto) {
  return marcado(kCentrado + R"(<font size="3">)" + rotulo.toHtmlEscaped() + monto.grouped() +
                 "</font></p>");
}

// Every line of the page passes through here. Nothing is escaped at this point, so texts must
// arrive escaped.
Pagina& Pagina::marcado(const QString& linea) {
  texto_.append(linea).append(u"\r\n");
  return *this;
}

Pagina& Pagina::pie() { return marcado("</body>").marcado("</html>"); }

// Changes only what has been written so far, so it belongs after the last addition.
Pagina& Pagina::conComillasSimples() {
  texto_.replace(u'"', u'\'');  // those of the texts are already entities
  return *this;
}

QByteArray Pagina::bytes() const { return sys::toAnsi(texto_); }

}  // namespace quimbara::html
