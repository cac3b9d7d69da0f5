#pragma once

#include <QStringList>

#include "reports/text/cifras.h"

// The tab-separated lines of the four text reports.
namespace quimbara::lineas {

QStringList detallado(const CriteriosDeResultados& criterios, const db::Recordset& vendedores,
                      const db::Recordset& loterias, const ResultadosPorClase& resultados);
QStringList porLoteria(const CriteriosDeResultados& criterios, const db::Recordset& vendedores,
                       const db::Recordset& loterias, const ResultadosPorClase& resultados);

// Over the rows of rpt_res_ven_loteria; without rows, only the opening lines.
QStringList totales(const CriteriosDeResultados& criterios, const db::Recordset& filas);
QStringList totalesPorGrupo(const CriteriosDeResultados& criterios, const db::Recordset& filas);

}  // namespace quimbara::lineas
