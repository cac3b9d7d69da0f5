#pragma once

#include <QDate>
#include <QHash>
#include <array>

#include "platform/db/recordset.h"

namespace quimbara {

// What the criteria boxes of a results window hold.
struct CriteriosDeResultados {
  QDate desde;
  QDate hasta;
  QString primero;  // seller codes; empty for none
  QString ultimo;
  QString loteria;
  QString tipoDeJugada;  // the whole text of its box

  // The mode of rpt_res_ven_loteria for that text.
  QString modo() const;
};

// The four figures of a line of any results report.
struct Cifras {
  Decimal ventas;
  Decimal premios;
  Decimal comision;
  Decimal total;

  // Of a row of rpt_res_ven_loteria.
  static Cifras de(const db::Record& fila);
  Cifras& operator+=(const Cifras& otras);
};

// The rows of calcularresultados, by seller and lottery.
class ResultadosPorClase {
 public:
  static constexpr std::array kClases{"Dg", "Te", "Tp", "Te2", "Tp2"};
  using Clases = std::array<Cifras, kClases.size()>;

  explicit ResultadosPorClase(const db::Recordset& filas);

  // Unrounded, and all zero for a pair without sales.
  Clases de(const QString& vendedor, const QString& loteria) const;

 private:
  QHash<std::pair<QString, QString>, Clases> cifras_;
};

}  // namespace quimbara
