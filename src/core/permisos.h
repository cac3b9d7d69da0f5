#pragma once

#include <QStringList>
#include <array>
#include <string_view>

namespace quimbara {

// The rights that an operator can be granted, as the rights editor lists them. The first two
// characters of each are what his string of rights holds (validapermiso()).
inline constexpr std::array<std::string_view, 34> kPermisos{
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

// The code of the one right that the editor names so (what follows its ".- "). A window whose
// captions number its options otherwise asks for its rights by this; a name that is not there
// once does not compile.
consteval std::string_view permiso(std::string_view nombre) {
  std::string_view codigo;
  for (const std::string_view item : kPermisos) {
    if (item.substr(item.find(".- ") + 3) != nombre) continue;
    if (!codigo.empty()) throw "two rights have that name";
    codigo = item.substr(0, 2);
  }
  if (codigo.empty()) throw "no right has that name";
  return codigo;
}

inline QStringList rotulosDePermisos() {
  QStringList rotulos;
  for (const std::string_view item : kPermisos) {
    rotulos << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  }
  return rotulos;
}

}  // namespace quimbara
