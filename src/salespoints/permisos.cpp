#include "salespoints/permisos.h"

#include "salespoints/datos.h"

namespace quimbara {
namespace {

const QStringList kOpcionesDeTaquilla{
    "F2-Consulta T.",    "F3-Anular Ticket",    "F4-Pagar Ticket",
    "F5-Calculadora",    "F6-Parametros",       "F7-Reportes",
    "F8-Fecha y Hora",   "F10-Mensajeria",      "F11-Activar Lot.",
    "F12-Resultados",    "A.-Cuadre de Caja",   "B.-Tickets Premiados",
    "C.-Relación Final", "D.-Saldos Operadora", "R.-Registrar Egreso o Gasto",
};

const QStringList kConsultas{
    "01 .- Vendedores",
    "02 .- Usuarios",
    "03 .- Seriales Taquilla",
    "04 .- Cuentas Bancarias",
    "05 .- Premiación",
    "06 .- Line Up Grupo",
    "07 .- Monitoreo",
    "08 .- Ajustar Parametros",
    "09 .- Reporte Punto de Venta",
    "10 .- Reporte Monitor Fiscal",
    "11 .- Reporte de Listas",
    "12 .- Reporte de Resultados por Vendedores",
    "13 .- Reporte de Line Up Grupo",
    "14 .- Movimientos Administrativos",
    "15 .- Saldos Operadora",
    "16 .- Reporte de Gastos/Jugada",
    "17 .- Reporte de Cuentas Bancarias",
    "F10 .- Mensajeria",
};

}  // namespace

PermisosUsuario::PermisosUsuario(Sesion& sesion, const db::Record& usuario)
    : ListaPermisos(sesion, "Form31", "Permisos", usuario["usuario"].text().trimmed(),
                    {.items = kOpcionesDeTaquilla, .ancho = 4, .separador = ""}),
      usuario_(usuario) {
  closeOnEscape();
}

QString PermisosUsuario::leer() { return datos::permisosDeUsuario(sesion(), usuario_); }

bool PermisosUsuario::grabar(const QString& permisos) {
  return informarResultado(datos::grabarPermisosDeUsuario(sesion(), usuario_, permisos));
}

PermisosVendedor::PermisosVendedor(Sesion& sesion, const db::Record& vendedor)
    : ListaPermisos(sesion, "permisoespejo", "Permisos Consulta",
                    itemDe(vendedor, "codvendedor", "nombre_vend"), {kConsultas}),
      codigo_(vendedor["codvendedor"].text()) {}

QString PermisosVendedor::leer() { return datos::permisosDeVendedor(sesion(), codigo_); }

bool PermisosVendedor::grabar(const QString& permisos) {
  return informarResultado(datos::grabarPermisosDeVendedor(sesion(), codigo_, permisos));
}

}  // namespace quimbara
