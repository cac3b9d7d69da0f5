#pragma once

#include <QStringList>

#include "platform/db/recordset.h"
#include "platform/text.h"

namespace quimbara {

// The code of a list item such as "003 - Triple": the text before the first blank.
inline QString primerapalabra(const QString& texto) { return texto.section(u' ', 0, 0); }

inline QString comaapunto(QString texto) { return texto.replace(u',', u'.'); }
inline QString puntoacoma(QString texto) { return texto.replace(u'.', u','); }
inline QString quitarpuntos(QString texto) { return texto.remove(u'.'); }

// With "." as the decimal point; a number too long for the width is left whole.
inline QString alinearderecha(Decimal valor, int ancho) {
  return valor.plain().rightJustified(ancho);
}

// A ticket number as it is stored: ten digits.
inline QString completarTicket(const QString& numero) {
  return numero.trimmed().rightJustified(10, u'0');
}

// The list item of a row, "code - name", and those of a whole result.
QString itemDe(const db::Record& fila, QAnyStringView codigo, QAnyStringView nombre,
               const QString& separador = " - ");
QStringList itemsDe(const db::Recordset& filas, QAnyStringView codigo, QAnyStringView nombre,
                    const QString& separador = " - ");

// The 32 animals, each as "01-Pajáro".
const QStringList& tabla_animales();
// The name in the first entry that contains the text; empty when none does.
QString nombreanimal(const QString& texto);

}  // namespace quimbara
