/*
 * Ties window names to the classes behind them, so that the menu, the login and the shortcut keys
 * can open a window by a string without including its class. main runs this once, before it opens
 * the first window. Arguments after the name choose a variant, which lets one class serve several
 * names. A name used in secciones() or in a call to abrir has to be spelled here in the same way,
 * and renaming one means changing both places.
 */
#include "app/registro.h"

#include "app/principal.h"
#include "core/acceso/acceso.h"
#include "core/escritorio/calculadora.h"
#include "core/escritorio/calendario.h"
#include "core/escritorio/guia.h"
#include "core/escritorio/mensajeria.h"
#include "core/operadores/operadores.h"
#include "lineup/historico.h"
#include "lineup/lineup.h"
#include "lotteries/loterias.h"
#include "monitoring/bloqueo_numeros.h"
#include "monitoring/parametros_monitor.h"
#include "movements/cuentas/cuentas.h"
#include "movements/gastos/gastos.h"
#include "movements/movimientos.h"
#include "movements/reportes/reportes.h"
#include "output/ventana_texto.h"
#include "parameters/ajuste_masivo.h"
#include "parameters/parametros_banca.h"
#include "parameters/rejillas.h"
#include "plays/dupletas.h"
#include "plays/jugadas.h"
#include "prizes/catalogo_premios.h"
#include "prizes/premiar_animales.h"
#include "prizes/procesar_resultados.h"
#include "reports/operational/actividad_agencias.h"
#include "reports/operational/grafico/resumen_por_meses.h"
#include "reports/operational/reporte_asistencias.h"
#include "reports/operational/reporte_bitacora.h"
#include "reports/operational/reporte_conexiones.h"
#include "reports/operational/reporte_lineup.h"
#include "reports/operational/reporte_listas.h"
#include "reports/operational/reporte_no_premiadas.h"
#include "reports/operational/reporte_premios_numero.h"
#include "reports/operational/reporte_punto_venta.h"
#include "reports/results/resultados_vendedores.h"
#include "salespoints/permisos.h"
#include "salespoints/seriales.h"
#include "salespoints/usuarios.h"
#include "sellers/estacion.h"
#include "sellers/maestro_vendedores.h"
#include "taxes/impuestos_vendedor.h"
#include "taxes/monitor_fiscal.h"
#include "taxes/procesar_impuestos.h"
#include "taxes/territorio.h"
#include "tickets/caducados.h"
#include "tickets/pago_ticket.h"
#include "tickets/verificacion.h"

namespace quimbara {

void registrarVentanas(Ventanas& ventanas) {
  // main opens this one at start-up, and after a good login Acceso opens Form1 by name.
  ventanas.registrar<Acceso>("Form21");
  ventanas.registrar<Principal>("Form1");
  ventanas.registrar<MaestroOperadores>("Form32");
  // These four open from the main window's tools and keys: F10, F5, F8 and F1, in this order.
  ventanas.registrar<Mensajeria>("Form18");
  ventanas.registrar<Calculadora>("fCalculator");
  ventanas.registrar<Calendario>("calendario");
  ventanas.registrar<Guia>("Guia");

  // Lotteries and special plays.
  ventanas.registrar<MaestroLoterias>("Form5");
  // Written with a small f, as in the menu entry 01.
  ventanas.registrar<CatalogoJugadas>("form2");
  ventanas.registrar<MaestroDetallesDeJugada>("Form6");
  // The menu's Dupletas entry is hidden and has an empty window name, so it does not lead here.
  ventanas.registrar<MaestroDupletas>("DUP00001");

  // Sellers and sales points.
  ventanas.registrar<MaestroVendedores>("Form3");
  // This window, permisoespejo and Form20 have no entry in secciones(), unlike Form3, Form4 and
  // registroserial.
  ventanas.registrar<EstacionVendedor>("Form19");
  ventanas.registrar<PermisosVendedor>("permisoespejo");
  ventanas.registrar<MaestroUsuarios>("Form4");
  ventanas.registrar<EstacionUsuario>("Form20");
  ventanas.registrar<RegistroSeriales>("registroserial");

  // Taxes.
  ventanas.registrar<ListaTerritorial>("mastergobernacion", ListaTerritorial::Regiones);
  // Same class as the line above; the constant picks which of the two territory lists the window
  // handles. Both menu entries are hidden.
  ventanas.registrar<ListaTerritorial>("masteralcaldia", ListaTerritorial::Alcaldias);
  ventanas.registrar<ImpuestosVendedor>("masterven_imp");
  ventanas.registrar<ProcesarImpuestos>("Form30");
  // Menu entry 21 does not open this window: it has no window name and just shows a notice.
  ventanas.registrar<MonitorFiscal>("Form36");

  // Sale parameters.
  ventanas.registrar<RejillaVenLot>("Form44");
  // The three grids of this group have no menu entry, while Form48 and Form43 are entries 11 and
  // 09.
  ventanas.registrar<RejillaVendespec>("paramvendespe");
  ventanas.registrar<RejillaLotespec>("Form46");
  ventanas.registrar<AjusteMasivo>("Form48");
  ventanas.registrar<ParametrosBanca>("Form43");

  // Draw results and prizes.
  ventanas.registrar<CatalogoPremios>("Form38");
  ventanas.registrar<ProcesarResultados>("Form37");
  // The one window of this group without a menu entry; the others are entries 14, 17 and 15.
  ventanas.registrar<PremiarParAnimales>("premiar_par_animales");
  ventanas.registrar<PagoTicket>("pagaticket");

  // Tickets.
  ventanas.registrar<VerificacionDeTickets>("Form55");
  // Easy to confuse with the next name: menu entry 31, the history of expired tickets, opens this
  // one and not caducados.
  ventanas.registrar<ReporteDeCaducos>("RPTTCKCADUCO");
  ventanas.registrar<HistoricoDeCaducados>("caducados");
  ventanas.registrar<VentanaTexto>("Form24");

  // Blocking and monitoring.
  ventanas.registrar<BloqueoNumeros>("Form14");
  ventanas.registrar<ParametrosMonitor>("Form33");

  // Line-up and movements.
  ventanas.registrar<VentanaLineup>("Form51", Generacion::Actual);
  // The generation sets this name apart from Form51, which the menu opens as entry 16.
  // Principal::elegir also tests for the name Form51 to show its waiting notice, so a new name
  // there has to be changed in that test too.
  ventanas.registrar<VentanaLineup>("Form26", Generacion::Antigua);
  ventanas.registrar<HistoricoLineup>("Form53", Generacion::Antigua);
  ventanas.registrar<MovimientosDeVendedor>("Form27", Generacion::Antigua);

  // Accounts and expenses.
  ventanas.registrar<MaestroCuentas>("mastercuenta");
  ventanas.registrar<SelectorGastos>("mastergastos");
  ventanas.registrar<ReporteMovimientos>("Form41");
  // deCuentas() and deJugadaYGastos() run here, at start-up and before any login, not when the
  // window opens. What they return therefore cannot depend on the operator or on an open
  // connection.
  ventanas.registrar<ReporteSaldos>("rptcuenta", ReporteSaldos::deCuentas());
  ventanas.registrar<ReporteSaldos>("rptgastojugada", ReporteSaldos::deJugadaYGastos());

  // Operational reports.
  ventanas.registrar<ReportePuntoVenta>("Form23");
  ventanas.registrar<ReporteListas>("Form40");
  ventanas.registrar<ReporteLineup>("Form42");
  ventanas.registrar<ResumenPorMeses>("Form29");
  ventanas.registrar<ReportePremiosNumero>("rpn");
  ventanas.registrar<ReporteNoPremiadas>("Reporte_no_premiado");
  ventanas.registrar<ReporteConexiones>("Form49");
  ventanas.registrar<ReporteBitacora>("bitacora");
  ventanas.registrar<ActividadAgencias>("Form57");
  ventanas.registrar<ReporteAsistencias>("Form56");

  // Seller results and text reports.
  ventanas.registrar<ResultadosVendedores>("Form25", ResultadosVendedores::Resultados);
  // The same class in its fiscal variant, named by an entry of the hidden fiscal section; Form25
  // is entry 23 of the reports.
  ventanas.registrar<ResultadosVendedores>("reporfiscal", ResultadosVendedores::Fiscal);
}

}  // namespace quimbara
