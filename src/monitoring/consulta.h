#pragma once

#include <QDate>
#include <QStringList>

namespace quimbara {

inline const QString kTipoAnimalitos = "X";
inline const QStringList kTiposDeMonitor{"X - Animalitos",     "1 - Triples",
                                         "2 - Terminales",     "3 - Ter. Especial",
                                         "4 - Trip. Especial", "5 - Digito"};

// What a monitor watches, and how.
struct ConsultaMonitor {
  QDate fecha;
  QString tipo;      // the code of one of kTiposDeMonitor
  QString loteria;   // "code - name"
  QString numero;    // empty for all
  int monto = 0;     // the least amount listed
  QString vendedor;  // empty for all
  int columnas = 0;
  int segundos = 0;
};

}  // namespace quimbara
