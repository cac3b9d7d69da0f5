/*
 * Cuts a page of markup into paragraphs and tables in one forward pass, a block for each call of
 * siguiente(). leerMarca() moves posicion_ past one tag and adds the text before it to pendiente_;
 * anotarAspecto() marks the look there, and tomarTexto() hands it over and leaves it empty. Tag
 * names are views into pagina_, which siguiente() relies on to step back to a tag.
 */
#include "output/lector_pagina.h"

#include <algorithm>
#include <utility>

namespace quimbara::html {
namespace {

// The digit that an attribute's value begins with, however it is quoted; 0 when there is none.
int cifraDe(QStringView atributos, QStringView nombre) {
  const qsizetype inicio = atributos.indexOf(nombre);
  if (inicio < 0) return 0;
  for (const QChar letra : atributos.sliced(inicio + nombre.size())) {
    // Only one digit counts: "2" gives 2 and "12" gives 1. A letter has the digit value -1, which
    // becomes 0.
    if (letra.isLetterOrNumber()) return std::max(letra.digitValue(), 0);
  }
  return 0;
}

QString sinEntidades(QString texto) {
  if (!texto.contains(u'&')) return texto;
  texto.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
  // Ampersands come last: an escaped ampersand followed by "lt;" would otherwise be decoded twice
  // and end as a less-than sign.
  return texto.replace("&amp;", "&");
}

bool terminaParrafo(QStringView marca) {
  return marca.isEmpty() || marca == u"p" || marca == u"/p" || marca == u"address" ||
         marca == u"/address" || marca == u"table";
}

}  // namespace

std::optional<Bloque> LectorDePagina::siguiente(qsizetype filas) {
  if (enTabla_) return leerTabla(Bloque::RestoDeTabla, filas);
  while (posicion_ < pagina_.size()) {
    const Marca marca = leerMarca();
    if (marca.nombre == u"/title") pendiente_ = {};
    if (terminaParrafo(marca.nombre)) {
      // The tag that ends a text is read again on the next call. By then nothing is pending, so
      // the loop moves past it.
      if (Texto texto = tomarTexto(); !texto.texto.isEmpty()) {
        // A tag that opens something belongs to the next block.
        if (!marca.nombre.isEmpty()) posicion_ = marca.nombre.data() - pagina_.constData() - 1;
        if (marca.nombre != u"/address") return Bloque{Bloque::Parrafo, texto};
        return Bloque{texto.tamano == 0 ? Bloque::Encabezado : Bloque::Rotulo, texto};
      }
    }
    if (marca.nombre == u"table") {
      bordes_ = cifraDe(marca.atributos, u"border") > 0;
      return leerTabla(Bloque::Tabla, filas);
    }
    anotarAspecto(marca);
  }
  return std::nullopt;
}

Bloque LectorDePagina::leerTabla(Bloque::Clase clase, qsizetype filas) {
  Bloque tabla{.clase = clase, .bordes = bordes_};
  Fila fila;
  bool enCelda = false;
  // Stopping at the row limit leaves enTabla_ set. If the table's rows end exactly there, the next
  // call finds just the closing tag and returns a block without rows.
  for (enTabla_ = true; enTabla_ && tabla.filas.size() < filas;) {
    const Marca marca = leerMarca();
    enTabla_ = !marca.nombre.isEmpty() && marca.nombre != u"/table";
    const bool terminaFila = !enTabla_ || marca.nombre == u"tr" || marca.nombre == u"/tr";
    if (terminaFila || marca.nombre == u"td" || marca.nombre == u"/td") {
      if (enCelda) fila << tomarTexto();
      pendiente_ = {};
      enCelda = marca.nombre == u"td";
    }
    if (terminaFila && !fila.isEmpty()) tabla.filas << std::exchange(fila, {});
    // Comes after the reset above, so that the alignment of a td counts for its own cell.
    anotarAspecto(marca);
  }
  return tabla;
}

// Adds the text before the next tag to what is pending. A "<" that begins no name is text.
LectorDePagina::Marca LectorDePagina::leerMarca() {
  const QStringView resto = QStringView(pagina_).sliced(posicion_);
  qsizetype inicio = resto.indexOf(u'<');
  while (inicio >= 0 && inicio + 1 < resto.size() && !resto[inicio + 1].isLetter() &&
         resto[inicio + 1] != u'/') {
    inicio = resto.indexOf(u'<', inicio + 1);
  }
  // With no ">" to close it, the rest of the page is text, and the empty name returned means the
  // end.
  const qsizetype fin = inicio < 0 ? -1 : resto.indexOf(u'>', inicio);
  pendiente_.texto += fin < 0 ? resto : resto.first(inicio);
  posicion_ += fin < 0 ? resto.size() : fin + 1;
  if (fin < 0) return {};

  const QStringView marca = resto.sliced(inicio + 1, fin - inicio - 1);
  const qsizetype blanco = marca.indexOf(u' ');
  return blanco < 0 ? Marca{marca, {}} : Marca{marca.first(blanco), marca.sliced(blanco)};
}

void LectorDePagina::anotarAspecto(const Marca& marca) {
  if (marca.nombre == u"b") {
    // The closing tag does not clear this, so one bold word makes the whole text bold.
    pendiente_.negrita = true;
  } else if (marca.nombre == u"font") {
    pendiente_.tamano = cifraDe(marca.atributos, u"size");
  } else if (marca.atributos.contains(u"center")) {
    pendiente_.centrado = true;
  }
}

Texto LectorDePagina::tomarTexto() {
  Texto texto = std::exchange(pendiente_, {});
  texto.texto = sinEntidades(std::move(texto.texto).simplified());
  return texto;
}

}  // namespace quimbara::html
