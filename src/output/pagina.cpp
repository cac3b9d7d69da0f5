/*
 * Writes a report page as lines of markup and turns them into bytes. The public constructor opens
 * the page, marcado() appends each line to the last string of partes_, and pie() closes the page,
 * so it is called last, before bytes(). A long table adds strings of its own to partes_, whose
 * order is the order of the page. Plain texts are escaped where they are wrapped in markup;
 * marcado() and ponerCelda() write what they get unchanged.
 */
#include "output/pagina.h"

#include <QStringBuilder>
#include <future>

#include "core/textos.h"
#include "platform/system/files.h"

namespace quimbara::html {
namespace {

// A table of fewer rows is written in one piece.
constexpr qsizetype kFilasPorPieza = 2000;
constexpr qsizetype kPiezas = 8;

// Work on several pieces goes side by side; on one, it is done where it is asked for.
std::launch aLaPar(qsizetype piezas) {
  return piezas > 1 ? std::launch::async : std::launch::deferred;
}

const QString kLetra1 = "<font face = 'Arial' size = '1' color = 'black'>";
const QString kLetra2 = "<font face = 'Arial' size = '2' color = 'black'>";

// An attribute's value as the page quotes it.
QString entre(Comillas comillas, QStringView valor) {
  // The enumerator's value is the quote character itself, so the cast is all the choice there is.
  const QChar comilla(static_cast<char16_t>(comillas));
  return comilla % valor % comilla;
}

QString centrado(Comillas comillas) { return "<p align=" + entre(comillas, u"center") + '>'; }

// Leaves the address, span and b tags open for the caller to close.
QString rotulo(Comillas comillas) {
  return "<address align=" + entre(comillas, u"center") +
         "><span style=" + entre(comillas, u"font-style: normal") + "><b>";
}

QString letra3(Comillas comillas) { return "<font size=" + entre(comillas, u"3") + '>'; }

// Most texts have nothing to escape, and a long page has hundreds of thousands of them.
QString escapado(const QString& texto) {
  // These must be the characters that toHtmlEscaped() replaces: a text whose special characters
  // were all missing from this list would reach the page unescaped.
  const auto marca = [](QChar letra) {
    return letra == u'<' || letra == u'>' || letra == u'&' || letra == u'"';
  };
  return std::ranges::any_of(texto, marca) ? texto.toHtmlEscaped() : texto;
}

// Just texto is escaped; antes and despues are markup and go in as they are.
QString celda(const QString& ancho, Comillas comillas, const QString& antes, const QString& texto,
              QStringView despues) {
  return u"<td width=" % entre(comillas, ancho) % u">" % antes % escapado(texto) % despues %
         u"</td>";
}

}  // namespace

QString titulo(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, "<b>", texto, u"</b>");
}

QString dato(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, kLetra2, texto, u"</font>");
}

QString menudo(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, kLetra1, texto, u"</font>");
}

QString negrita(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, kLetra2 + " <b>", texto, u"</b></font>");
}

QString negritaPegada(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, kLetra2 + "<b>", texto, u"</b></font>");
}

QString tituloCentrado(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, centrado(comillas) + "<b>", texto, u"</b>");
}

QString negritaCentrada(const QString& ancho, const QString& texto, Comillas comillas) {
  return celda(ancho, comillas, centrado(comillas) + kLetra2 + " <b>", texto, u"</b></font>");
}

QString menudoEnPartes(const QString& ancho, const QStringList& textos, Comillas comillas) {
  QString partes;
  // Escaped here because the joined parts are passed to celda() as markup, in the place of antes.
  for (const QString& texto : textos) partes += kLetra1 % texto.toHtmlEscaped() % u"</font>\r\n";
  return celda(ancho, comillas, partes, {}, {});
}

QString porciento(int partes, int menos, int entero) {
  // The cast keeps the fraction: 100 / 6 gives 16.6666666666667 at 15 significant digits, where
  // whole numbers would give 16. A whole result has no decimals: 100 / 4 is written as 25%.
  return puntoacoma(QString::number(static_cast<double>(entero) / partes - menos, 'g', 15)) + u'%';
}

Contenido texto(int columna) {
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

Pagina::Pagina(const QString& titulo, Comillas comillas) : comillas_(comillas) {
  marcado("<html>").marcado("<head>").marcado("<title>" + titulo.toHtmlEscaped() + "</title>");
  marcado("</head>").marcado("<body>");
}

Pagina& Pagina::encabezado(const QString& texto, const QString& banca) {
  return marcado(rotulo(comillas_) + (texto + banca).toHtmlEscaped() + "</b></span></address>");
}

Pagina& Pagina::linea(const QString& texto) {
  return marcado(rotulo(comillas_) + letra3(comillas_) + texto.toHtmlEscaped() +
                 "</font></span></b></address>");
}

Pagina& Pagina::separador() { return marcado("<p></p>"); }

// The rows of a long table are written in pieces side by side, and kept in their order: the
// figures' formatting is most of a page's work.
Pagina& Pagina::tabla(const Tabla& tabla, const db::Recordset& filas, const QString& bordes) {
  abrirTabla(tabla, bordes);
  // Up to 3999 rows make one piece, 5000 make 2, and 16000 or more make 8.
  const qsizetype piezas = std::clamp<qsizetype>(filas.size() / kFilasPorPieza, 1, kPiezas);
  if (piezas == 1) {  // kept in the page's own part, so that a short page starts no thread
    for (const db::Record& registro : filas) fila(tabla, registro);
    return cerrarTabla();
  }
  // Runs on several threads at once, with tabla and filas shared by reference, so the functions of
  // the columns must bear being called side by side. Each thread writes to a Pagina of its own,
  // which has no page head and holds a single string.
  const auto escribir = [&](qsizetype desde, qsizetype hasta) {
    Pagina parte(comillas_);
    for (qsizetype fila = desde; fila < hasta; ++fila) parte.fila(tabla, filas[fila]);
    return parte.partes_.first();
  };
  std::vector<std::future<QString>> escritas;
  for (qsizetype pieza = 0; pieza < piezas; ++pieza) {
    // The end of one piece and the start of the next come from the same expression, so no row is
    // lost or repeated: 5001 rows in 2 pieces give 0 to 2500 and 2500 to 5001.
    escritas.push_back(std::async(std::launch::async, escribir, filas.size() * pieza / piezas,
                                  filas.size() * (pieza + 1) / piezas));
  }
  // Collected in the order of launching, whichever piece is finished first.
  for (auto& escrita : escritas) partes_ << escrita.get();
  // The closing tag and all that follows go to a fresh string. A page with one table of 5000 rows
  // thus has 4: the head, two pieces and the end.
  partes_ << QString();
  return cerrarTabla();
}

Pagina& Pagina::abrirTabla(const Tabla& tabla, const QString& bordes) {
  separador();
  marcado("<table border=" + bordes + QString(tabla.blancos, u' ') +
          "width=" + entre(comillas_, u"100%") + '>');
  QStringList celdas;
  for (const Columna& columna : tabla.columnas) {
    // Headings get the table's width even where the column has its own; a different one has to
    // come from the cabecera function.
    celdas << tabla.cabecera(tabla.ancho, columna.titulo, comillas_);
  }
  return fila(celdas);
}

Pagina& Pagina::fila(const Tabla& tabla, const db::Record& registro) {
  marcado("<tr>");
  for (const Columna& columna : tabla.columnas) {
    ponerCelda(columna.celda(columna.ancho.isEmpty() ? tabla.ancho : columna.ancho,
                             columna.contenido(registro), comillas_));
  }
  return marcado("</tr>");
}

Pagina& Pagina::fila(const QStringList& celdas) {
  marcado("<tr>");
  for (const QString& celda : celdas) ponerCelda(celda);
  return marcado("</tr>");
}

void Pagina::ponerCelda(const QString& celda) {
  // An empty string leaves the cell out altogether. An empty text still has its cell, since the
  // cell functions wrap it in a td.
  if (!celda.isEmpty()) marcado(celda);
}

Pagina& Pagina::cerrarTabla() { return marcado("</table>").separador(); }

Pagina& Pagina::total(const QString& rotulo, Decimal monto) {
  return marcado(centrado(comillas_) + letra3(comillas_) + rotulo.toHtmlEscaped() +
                 monto.grouped() + "</font></p>");
}

Pagina& Pagina::marcado(const QString& linea) {
  partes_.last().append(linea).append(u"\r\n");
  return *this;
}

Pagina& Pagina::pie() { return marcado("</body>").marcado("</html>"); }

// The pieces of a long table are converted side by side too; a page without one has one piece.
QByteArray Pagina::bytes() const {
  std::vector<std::future<QByteArray>> convertidas;
  for (const QString& parte : partes_) {
    // Each string ends after a whole line, so converting them separately cuts no character in two.
    convertidas.push_back(std::async(aLaPar(partes_.size()), sys::toAnsi, parte));
  }
  QByteArray bytes;
  for (auto& convertida : convertidas) bytes += convertida.get();
  return bytes;
}

}  // namespace quimbara::html
