/*
 * Builds the "code - name" items of lists from database rows, and looks up animal names in a fixed
 * table.
 */
#include "core/textos.h"

namespace quimbara {

// Both parts are trimmed: "003 " and "Triple " give "003 - Triple", from which primerapalabra()
// takes "003" back.
QString itemDe(const db::Record& fila, QAnyStringView codigo, QAnyStringView nombre,
               const QString& separador) {
  return fila[codigo].text().trimmed() + separador + fila[nombre].text().trimmed();
}

// One item for each row, in the same order, so an item's index is also its row's.
QStringList itemsDe(const db::Recordset& filas, QAnyStringView codigo, QAnyStringView nombre,
                    const QString& separador) {
  QStringList items;
  for (const db::Record& fila : filas) items << itemDe(fila, codigo, nombre, separador);
  return items;
}

const QStringList& tabla_animales() {
  static const QStringList animales{
      "01-Pajáro", "02-Lechuza", "03-Caimán", "04-Cochino", "05-Araña",  "06-Culebra",
      "07-Perro",  "08-Ratón",   "09-Pavo",   "10-Pato",    "11-Paloma", "12-Mariposa",
      "13-Rana",   "14-Caballo", "15-Chivo",  "16-Zorro",   "17-Garza",  "18-Gallo",
      "19-Oso",    "20-Tortuga", "21-Burro",  "22-Alacran", "23-Mono",   "24-Pescado",
      "25-Tigre",  "26-Alacrán", "27-Gato",   "28-Loro",    "29-Venado", "30-Conejo",
      "31-Toro",   "32-Gallina"};
  return animales;
}

QString nombreanimal(const QString& texto) {
  for (const QString& animal : tabla_animales()) {
    // The first match in table order wins: "12" finds "12-Mariposa", and mid(3) drops "12-". The
    // match is case-sensitive and may fall within the name.
    if (animal.contains(texto)) return animal.mid(3);
  }
  return {};
}

}  // namespace quimbara
