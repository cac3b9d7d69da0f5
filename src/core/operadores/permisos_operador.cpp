#include "core/datos.h"
#include "core/operadores/operadores.h"

namespace quimbara {
namespace {

const QStringList kOpciones{
    "01 .- Jugadas Especiales",
    "02 .- Impuestos",
    "03 .- Vendedores",
    "04 .- Detalles de Jugadas",
    "05 .- Seriales Taquilla",
    "06 .- Usuarios",
    "07 .- Loterias",
    "08 .- Operdores Banca",
    "09 .- Parametros Globales",
    "10 .- Cuentas Bancarias",
    "11 .- Ajustar Parametros",
    "12 .- Parametros Globales",
    "13 .- Bloqueo de Números",
    "14 .- Premiación",
    "15 .- Verificar y Pagar Ticket",
    "16 .- Line Up",
    "17 .- Procesar Resultados",
    "18 .- Monitoreo",
    "19 .- Egresos Diarios Por Vendedor",
    "20 .- Reporte Punto de Venta",
    "21 .- Monitor Fiscal - SENIAT",
    "22 .- Grafico Resumen por Meses",
    "23 .- Resultados Vendedores",
    "24 .- Reporte de Listas",
    "25 .- Reporte Line UP",
    "26 .- Reporte de Movimientos Administrativos",
    "27 .- Reporte de Consolidación Jugada/Gastos",
    "28 .- Reporte de Estado de Cuentas Bancarias",
    "29 .- Reporte de Premiación por Número",
    "30 .- Reporte de Conexiones Activas",
    "31 .- Reporte de Historico de Caducados",
    "32 .- Revisar Tickets",
    "33 .- Consultar Bitacora",
    "F10 .- Mensajeria",
};

}  // namespace

PermisosOperador::PermisosOperador(Sesion& sesion, const QString& operador)
    : ListaPermisos(sesion, "permisobanca", "Permisos Operador", operador, {kOpciones}),
      operador_(operador) {}

QString PermisosOperador::leer() { return datos::permisosDeOperador(sesion(), operador_); }

bool PermisosOperador::grabar(const QString& permisos) {
  const int respuesta = datos::grabarPermisosDeOperador(sesion(), operador_, permisos);
  if (respuesta != datos::kUltimoQueGuarda) return informarResultado(respuesta == 0);
  rechazar(
      "No se puede quitar el permiso 08 al último operador que lo tiene: nadie podría administrar "
      "los operadores");
  return false;
}

}  // namespace quimbara
