// The two reports over the totals by lottery and seller.
#include "platform/text.h"
#include "reports/text/lineas.h"

namespace quimbara::lineas {
namespace {

using Bloque = QList<db::Record>;

const QString kSeparador(80, u'=');
const QString kColumnas = "\t\tVENTAS\t\tComisión\t\tPremios\t\tTotal";

// Whole units, and nothing for zero.
QString montos(const Cifras& cifras) {
  QStringList textos;
  for (const Decimal monto : {cifras.ventas, cifras.comision, cifras.premios, cifras.total}) {
    textos << (monto.rounded() == 0 ? QString() : monto.grouped(0));
  }
  return textos.join("\t\t");
}

QString linea(const QString& rotulo, const Cifras& cifras) {
  return rotulo + "\t\t" + montos(cifras);
}

QStringList apertura(const CriteriosDeResultados& criterios) {
  return {"\t\t\t<< Quimbara 2007 >>", "\t\t<<<<<< Reporte Detallado de Totales por LOTERIA >>>>>>",
          "\t\tDesde : " + dateText(criterios.desde) + "    Hasta : " + dateText(criterios.hasta),
          ""};
}

QList<Bloque> porLoterias(const db::Recordset& filas) {
  QList<Bloque> bloques;
  for (const db::Record& fila : filas) {
    if (bloques.isEmpty() || bloques.last().first()["COD_LOT"].raw() != fila["COD_LOT"].raw()) {
      bloques.emplaceBack();
    }
    bloques.last() << fila;
  }
  return bloques;
}

QString encabezado(const Bloque& bloque) {
  return "LOTERIA: " + bloque.first()["COD_LOT"].text() + u' ' + bloque.first()["desc_lot"].text();
}

QString grupoDe(const db::Record& fila) { return fila["perteneceal"].text(); }

// The sellers of the group of the lottery's first row are summed into one line, under their head;
// every other seller is listed, and so is the first one with `listarLaPrimera`.
Cifras escribirAgrupada(QStringList& lineas, const Bloque& bloque, bool listarLaPrimera) {
  const QString grupo = grupoDe(bloque.first());
  Cifras delGrupo;
  bool hayGrupo = false;
  Cifras suma;
  for (qsizetype n = 0; n < bloque.size(); ++n) {
    const db::Record& fila = bloque[n];
    const Cifras cifras = Cifras::de(fila);
    suma += cifras;
    const bool sumada = grupoDe(fila) == grupo && !(listarLaPrimera && n == 0);
    if (sumada) {
      delGrupo += cifras;
      hayGrupo = true;
    } else {
      lineas << linea(fila["nombre_vend"].text().trimmed(), cifras);
    }
  }
  if (hayGrupo) lineas << linea(bloque.first()["nombre_JEFE"].text().trimmed(), delGrupo);
  lineas << kSeparador << linea(hayGrupo ? "TOTALES G" : "TOTALES N", suma);
  return suma;
}

}  // namespace

QStringList totales(const CriteriosDeResultados& criterios, const db::Recordset& filas) {
  QStringList lineas = apertura(criterios);
  if (filas.isEmpty()) return lineas;
  const QList<Bloque> bloques = porLoterias(filas);
  Cifras general;
  for (const Bloque& bloque : bloques) {
    if (&bloque != &bloques.first()) lineas << "";
    lineas << encabezado(bloque) << "TIPO" + kColumnas;
    Cifras suma;
    for (const db::Record& fila : bloque) {
      lineas << fila["nombre_vend"].text().trimmed() + u'\t' + montos(Cifras::de(fila));
      suma += Cifras::de(fila);
    }
    lineas << kSeparador << linea("TOTALES ", suma);
    general += suma;
  }
  return lineas << kSeparador << linea("TOTALES ", general);
}

QStringList totalesPorGrupo(const CriteriosDeResultados& criterios, const db::Recordset& filas) {
  QStringList lineas = apertura(criterios);
  if (filas.isEmpty()) return lineas;
  const QString modo = criterios.tipoDeJugada.isEmpty() ? "" : "Modo :" + criterios.tipoDeJugada;
  const QList<Bloque> bloques = porLoterias(filas);
  Cifras general;
  for (qsizetype n = 0; n < bloques.size(); ++n) {
    if (n > 0) lineas << "";
    lineas << encabezado(bloques[n]) + modo << (n == 0 ? "TIPO\t" : "TIPO") + kColumnas;
    const bool otroGrupo = n > 0 && grupoDe(bloques[n].first()) != grupoDe(bloques[n - 1].first());
    general += escribirAgrupada(lineas, bloques[n], otroGrupo);
  }
  return lineas << kSeparador << linea("TOTALES T", general);
}

}  // namespace quimbara::lineas
