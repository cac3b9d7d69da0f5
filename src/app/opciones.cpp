/*
 * Holds the main window's menu as data: four sections, each with a frame, a button and a list of
 * options. Principal walks secciones() to build its pages and buttons, and an option's click hands
 * that same entry back to it. The entry then decides whether a right is asked for, which notice is
 * shown and which window is opened. Window names must match those that registrarVentanas
 * registers.
 */
#include "app/opciones.h"

namespace quimbara {
namespace {

constexpr auto kLibre = Opcion::Libre;
constexpr auto kConPermiso = Opcion::ConPermiso;

// Works on its own copy and returns it, so an entry can be wrapped in place within a list.
// Principal still creates the button of a hidden option but leaves it out of the grid.
Opcion oculta(Opcion opcion) {
  opcion.oculta = true;
  return opcion;
}

QList<Opcion> actualizar() {
  // Fields go by position: button, caption, window, access, notice. Entry 02 has an empty window
  // and kLibre, so a click asks for no right and just shows the notice.
  return {
      {"Command10", "01 .- Jugadas Especiales", "form2"},
      {"XPButton7", "02 .- Impuestos", {}, kLibre, "Opción en desarrollo"},
      {"Command13", "03 .- Vendedores", "Form3"},
      {"Command11", "04 .- Detalles de Jugadas", "Form6"},
      {"XPButton9", "05 .- Seriales Taquilla", "registroserial"},
      {"Command14", "06 .- Usuarios", "Form4"},
      {"Command12", "07 .- Loterias", "Form5"},
      {"XPButton2", "08 .- Operadores Banca", "Form32"},
      {"XPButton17", "09 .- Parametros Globales", "Form43"},
      {"XPButton20", "10 .- Cuentas Bancarias", "mastercuenta"},
      {"XPButton10", "11 .- Ajustar Parametros", "Form48"},
      oculta({"XPButton4", "12 .- Regiones", "mastergobernacion"}),
      oculta({"XPButton5", "10 .- Alcaldias", "masteralcaldia"}),
      oculta({"XPButton33", "13 .- Dupletas", {}, kLibre}),
  };
}

QList<Opcion> diario() {
  // Renumbering a caption changes the right it asks for. Two entries here start with 15, so one
  // right opens both.
  return {
      {"Command1", "13 .- Bloqueo de Números", "Form14"},
      {"Command28", "14 . - Premiación", "Form38"},
      {"XPButton18", "15 .- Verficar y Pagar Ticket", "pagaticket"},
      {"XPButton8", "15 .- Correo Electrónico", {}, kConPermiso, "Opción en desarrollo"},
      {"Command2", "16 .- Line Up", "Form51"},
      {"XPButton11", "17 . - Procesar Resultados", "Form37"},
      {"Command5", "18 .- Monitoreo", "Form33"},
      {"XPButton21", "19 .- Egresos Diarios Por Vendedor", "mastergastos"},
      {"bitacora_b", "33 .- Consultar Bitacora", "bitacora"},
  };
}

QList<Opcion> reportes() {
  return {
      {"Command19", "20 .- Punto de Venta", "Form23"},
      {"XPButton6", "21 .- Monitor Fiscal - SENIAT", {}, kLibre, "Esta opción esta en desarrollo"},
      {"XPButton19", "22 .- Grafico Resumen por Meses", "Form29"},
      {"Command20", "23 .- Resultados de Vendedores", "Form25"},
      {"XPButton15", "24 .- Reporte de Listas", "Form40"},
      {"XPButton3", "25 .- Line Up", "Form42"},
      {"XPButton16", "26 .- Movimientos Administrativos", "Form41"},
      {"XPButton22", "27 .- Reporte de Consolidación Jugada/Gastos", "rptgastojugada"},
      {"XPButton23", "28 .- Reporte de Estado de Cuentas Bancarias", "rptcuenta"},
      {"XPButton26", "29 .- Reporte de Premiacion por número", "rpn"},
      {"XPButton27", "30 .- Reporte de Conexiones Activas", "Form57"},
      {"XPButton28", "31 .- Historico de Tickets Caducados", "RPTTCKCADUCO"},
      {"XPButton32", "32 .- Revisar Tickets", "Form55"},
      // Free, like the two fiscal options: their codes are the rights of other options.
      {"XPButton34", "33 .- Loterias No Premiadas", "Reporte_no_premiado", kLibre},
  };
}

QList<Opcion> fiscal() {
  return {
      {"XPButton29", "30 .- Procesar Impuestos", "Form30", kLibre},
      {"XPButton31", "31 .- Reporte Fiscal", "reporfiscal", kLibre},
  };
}

}  // namespace

const QList<Seccion>& secciones() {
  // Built on the first call and kept until the program ends. Principal's click handlers refer to
  // these very elements and it tells sections apart by address, so hand out the reference and
  // leave the list unchanged. The last field, true for Frame4, hides a section.
  static const QList<Seccion> todas{
      {"Frame1", "Actualizar", "XPButton12", "Actualizar", actualizar()},
      {"Frame2", "Diario", "XPButton13", "Diario", diario()},
      {"Frame3", "Reportes", "XPButton14", "Reportes", reportes()},
      {"Frame4", "Módulo Fiscal", "XPButton30", "Fiscal", fiscal(), true},
  };
  return todas;
}

}  // namespace quimbara
