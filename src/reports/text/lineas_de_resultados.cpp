// The two reports that go through every seller and lottery.
#include "platform/text.h"
#include "reports/text/lineas.h"

namespace quimbara::lineas {
namespace {

const QString kRaya(139, u'=');
const QString kColumnas = "\t\t\t\tVenta\tPremios\tComis\t TOTAL ";
constexpr int kAnchoDeNombre = 40;

QString enteros(const Cifras& cifras) {
  return QStringList{cifras.ventas.rounded().plain(), cifras.premios.rounded().plain(),
                     cifras.comision.rounded().plain(), cifras.total.rounded().plain()}
      .join(u'\t');
}

QString lineaDeTotal(const Cifras& cifras) { return "\t\t\t\t" + enteros(cifras); }

// The detailed report drops the fractions before it subtracts, so a line may not add up.
Cifras conNetoEntero(Cifras cifras) {
  cifras.total = cifras.ventas.truncated() - cifras.comision.floored() - cifras.premios.truncated();
  return cifras;
}

// The class as its line has always named it: the first one after an empty piece, and the first
// two after a blank. On the screen and on paper all five stand under "Ti" just the same.
QStringList rotuloDeClase(int clase) {
  const QString nombre = ResultadosPorClase::kClases[clase];
  if (clase == 0) return {"", u' ' + nombre};
  return {clase == 1 ? u' ' + nombre : nombre};
}

QString lineaDeClase(const db::Record& loteria, int clase, const Cifras& cifras) {
  const QString nombre =
      loteria["cod_lot"].text() + " - " + loteria["desc_lot"].text().left(10).trimmed();
  return (QStringList{nombre.leftJustified(kAnchoDeNombre)} + rotuloDeClase(clase) +
          QStringList{cifras.ventas.grouped(0), cifras.premios.grouped(0),
                      cifras.comision.floored().grouped(0), cifras.total.plain()})
      .join(u'\t');
}

Cifras escribirLoteria(QStringList& lineas, const db::Record& loteria,
                       const ResultadosPorClase::Clases& clases) {
  Cifras suma;
  for (int clase = 0; clase < std::ssize(clases); ++clase) {
    const Cifras cifras = conNetoEntero(clases[clase]);
    const Decimal vendido = cifras.ventas.truncated();
    if (clase == 0 ? vendido != 0 : vendido > 0) lineas << lineaDeClase(loteria, clase, cifras);
    suma += cifras;
  }
  if (suma.ventas >= 1) lineas << QString(256, u'-') << "Tot:" + lineaDeTotal(suma) << "";
  return suma;
}

}  // namespace

QStringList detallado(const CriteriosDeResultados& criterios, const db::Recordset& vendedores,
                      const db::Recordset& loterias, const ResultadosPorClase& resultados) {
  QStringList lineas;
  Cifras general;
  for (const db::Record& vendedor : vendedores) {
    const QString codigo = vendedor["codvendedor"].text();
    const QString titular = codigo + u' ' + vendedor["nombre_vend"].text().trimmed();
    lineas << "<< Quimbara 2007 >>"
           << "<<<<<< REPORTE Resultados de Vendedores >>>>>>"
           << "Desde : " + dateText(criterios.desde) + "\t    Hasta : " + dateText(criterios.hasta)
           << "Vendedor : " + titular << "Loteria\t\t\tTi\tVenta\tPremios\tComis\tTOTAL " << kRaya;
    Cifras suma;
    for (const db::Record& loteria : loterias) {
      suma += escribirLoteria(lineas, loteria, resultados.de(codigo, loteria["cod_lot"].text()));
    }
    lineas << kRaya;
    if (suma.ventas >= 1) {
      lineas << "\tTotal Vendedor " + titular + " Bs." << kColumnas << lineaDeTotal(suma) << kRaya;
    }
    general += suma;
  }
  return lineas +
         QStringList{"",   kRaya, "\tTOTALES REPORTADOS Bs.", kColumnas, lineaDeTotal(general),
                     kRaya};
}

QStringList porLoteria(const CriteriosDeResultados& criterios, const db::Recordset& vendedores,
                       const db::Recordset& loterias, const ResultadosPorClase& resultados) {
  QStringList lineas{
      "<< Quimbara 2007 >>", "<<<<<< REPORTE POR LOTERIAS >>>>>>",
      "Desde : " + dateText(criterios.desde) + "    Hasta : " + dateText(criterios.hasta)};
  Cifras general;
  for (const db::Record& loteria : loterias) {
    const QString titular = loteria["cod_lot"].text() + u' ' + loteria["desc_lot"].text();
    lineas << kRaya << "Loteria: " + titular << "Vendedor" + kColumnas << kRaya;
    Cifras suma;
    for (const db::Record& vendedor : vendedores) {
      const QString codigo = vendedor["codvendedor"].text();
      Cifras suyas;
      for (const Cifras& clase : resultados.de(codigo, loteria["cod_lot"].text())) suyas += clase;
      const QString nombre = codigo + " - " + vendedor["nombre_vend"].text().trimmed();
      lineas << nombre.leftJustified(kAnchoDeNombre) + "\t\t" + enteros(suyas);
      suma += suyas;
    }
    lineas << kRaya << "TOTALES LOTERIA : " + titular << lineaDeTotal(suma);
    general += suma;
  }
  return lineas << kRaya << lineaDeTotal(general) << kRaya;
}

}  // namespace quimbara::lineas
