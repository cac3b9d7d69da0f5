#include "reports/text/reportes_de_texto.h"

#include <QRandomGenerator>

#include "core/datos.h"
#include "output/criterios.h"
#include "output/ventana_texto.h"
#include "reports/text/datos.h"
#include "reports/text/lineas.h"

namespace quimbara::texto {
namespace {

bool hayVentasEl(Sesion& sesion, QDate fecha, const QString& extremo) {
  if (datos::hayLineasEl(sesion, fecha)) return true;
  rechazar("No hay datos " + extremo + " esta Fecha... Por favor cambie el Valor ", kBackOffice);
  return false;
}

void reportarResultados(Sesion& sesion, const CriteriosDeResultados& criterios,
                        const db::Recordset& vendedores, const QString& sinLoterias,
                        decltype(lineas::detallado) escribir) {
  if (!hayVentasEl(sesion, criterios.desde, "DESDE")) return;
  if (!hayVentasEl(sesion, criterios.hasta, "HASTA")) return;
  VentanaTexto::escribir({});
  const db::Recordset loterias = datos::loteriasDelReporte(sesion, criterios.loteria);
  if (loterias.isEmpty()) return ui::tell(sinLoterias);
  if (vendedores.isEmpty()) return ui::tell("NO HAY VENDEDORES SELECCIONADOS");
  const ResultadosPorClase resultados(datos::resultadosPorClase(sesion, criterios));
  VentanaTexto::mostrar(sesion, escribir(criterios, vendedores, loterias, resultados));
}

void reportarTotales(Sesion& sesion, const CriteriosDeResultados& criterios,
                     decltype(lineas::totales) escribir) {
  VentanaTexto::escribir(escribir(criterios, {}));
  const db::Recordset filas = datos::resultadosPorLoteria(sesion, criterios);
  if (Criterios::hayDatos(filas)) VentanaTexto::mostrar(sesion, escribir(criterios, filas));
}

}  // namespace

void rptdetallado(Sesion& sesion, CriteriosDeResultados criterios) {
  criterios.loteria = "";
  reportarResultados(sesion, criterios,
                     datos::vendedoresEntre(sesion, criterios.primero, criterios.ultimo),
                     "NO HAY LOTERIAS DEFINIDAS", lineas::detallado);
}

void rptporloteria(Sesion& sesion, const CriteriosDeResultados& criterios) {
  const bool todos = criterios.primero.isEmpty() && criterios.ultimo.isEmpty();
  reportarResultados(sesion, criterios,
                     todos ? datos::vendedores(sesion)
                           : datos::vendedoresEntre(sesion, criterios.primero, criterios.ultimo),
                     "NO HAY LOTERIAS SELECCIONADOS", lineas::porLoteria);
}

void rptresumidovendeLOTERIA99(Sesion& sesion, CriteriosDeResultados criterios) {
  criterios.tipoDeJugada = "";
  reportarTotales(sesion, criterios, lineas::totales);
}

void rptresumidovendeLOTERIAojo(Sesion& sesion, const CriteriosDeResultados& criterios) {
  reportarTotales(sesion, criterios, lineas::totalesPorGrupo);
}

db::Recordset recordset_demo() {
  db::Recordset articulos({"ID", "Description", "Unit Price", "Units In Stock", "Sub Total"});
  QRandomGenerator& azar = *QRandomGenerator::global();
  for (int numero = 0; numero < 120; ++numero) {
    const Decimal precio = Decimal(azar.bounded(10'100)).percent(1);
    const int unidades = azar.bounded(2000);
    articulos.append({QString::asprintf("PID%05d", numero),
                      QString("Sample Stock Item %1").arg(numero), precio, unidades,
                      precio * unidades});
  }
  return articulos;
}

}  // namespace quimbara::texto
