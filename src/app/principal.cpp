/*
 * Builds the main window from the list in secciones(): a side menu with a button per visible
 * section, one page of option buttons per section, and a status bar. One page is on show at a
 * time, and mostrarSeccion switches between them by looking frames and buttons up by object name.
 * A click on an option goes through elegir, which checks the right, shows the notice and opens the
 * window. The session must already hold the operator and the house, because the constructor copies
 * them into the title and the status bar.
 */
#include "app/principal.h"

#include <QStatusBar>

#include "core/datos.h"
#include "platform/ui/look.h"

namespace quimbara {

Principal::Principal(Sesion& sesion) : Ventana(sesion, "Form1", "Quimbara On Line - Back Office") {
  if (!sesion.nombre_banca.isEmpty()) setWindowTitle(windowTitle() + " - " + sesion.nombre_banca);
  const ui::Item cuerpo = ui::row({menuLateral(), ui::grow(paginas())});
  const ui::Item todo = ui::column({ui::grow(cuerpo), barraDeEstado()});
  cuerpo.layout->setSpacing(0);
  todo.layout->setSpacing(0);
  setBareContent(todo);
  resize(1060, 660);
  // Comes after setBareContent, since findChild sees only widgets that already hang from this
  // window.
  mostrarSeccion(secciones().first());

  button("Command31", "Limpiar Ventas", [this] { limpiarVentas(); });
  button("Command34", "bORRAR VEND_LOT", {});
  onKey(Qt::Key_F1, [this] { abrir("Guia"); });
  sesion.tituloCambiado.connect(*this, [this](const QString& titulo) { setWindowTitle(titulo); });
  // Counterpart of elegir, which shows the notice before the line-up opens.
  sesion.lineupMostrado.connect(*this, [this] { espera_.hide(); });
}

ui::Item Principal::menuLateral() {
  ui::Label& emblema = label({});
  emblema.setPixmap(ui::emblem(38));
  emblema.setContentsMargins(8, 8, 0, 22);
  ui::Label& nombre = label({}, "Quimbara").role("logo");
  nombre.setContentsMargins(0, 8, 0, 22);

  ui::Items menu{ui::row({emblema, ui::grow(nombre)})};
  for (const Seccion& seccion : secciones()) {
    // The handler keeps a reference to the list's own element, which outlives this window.
    ui::Button& boton = button(seccion.boton, seccion.rotulo, [&] { mostrarSeccion(seccion); });
    boton.role("section").setCheckable(true);
    // The button of a hidden section is created all the same, because mostrarSeccion looks up each
    // section's button and uses it without a null check.
    if (!seccion.oculta) menu << boton;
  }
  const auto mensajeria = [this] {
    // F1 is the code of a right here, not the key: the key for this tool is F10.
    if (exigirPermiso("F1")) abrir("Form18");
  };
  menu << ui::stretch()
       << herramienta("XPButton24", "F5 - Calculadora", Qt::Key_F5,
                      [this] { abrir("fCalculator"); })
       << herramienta("XPButton25", "F8 - Calendario Servidor", Qt::Key_F8,
                      [this] { abrir("calendario"); })
       << herramienta("Mensajerias", "F10 - Mensajeria", Qt::Key_F10, mensajeria)
       << closeButton("XPButton1", "Salir").role("tool");

  const ui::Item columna = ui::column(menu);
  columna.layout->setSpacing(4);
  QWidget& lateral = ui::panel(columna, {}, "brand");
  lateral.layout()->setContentsMargins(14, 16, 14, 14);
  lateral.setFixedWidth(236);
  return lateral;
}

ui::Button& Principal::herramienta(const QString& nombre, const QString& rotulo, Qt::Key tecla,
                                   const ui::Handler& accion) {
  // Key and button share one handler, so a right checked inside it holds for both.
  onKey(tecla, accion);
  return button(nombre, rotulo, accion).role("tool");
}

ui::Item Principal::paginas() {
  ui::Items paginas;
  for (const Seccion& seccion : secciones()) paginas << pagina(seccion);
  QWidget& area = ui::panel(ui::column(paginas << ui::stretch() << espera_));
  area.layout()->setContentsMargins(20, 24, 20, 16);
  return area;
}

QWidget& Principal::pagina(const Seccion& seccion) {
  QList<ui::Items> filas;
  for (const Opcion& opcion : seccion.opciones) {
    ui::Button& boton = button(opcion.boton, opcion.rotulo, [&] { elegir(opcion); }).role("tile");
    // Skipped after its button exists, so a hidden option leaves no gap in the grid.
    if (opcion.oculta) continue;
    // Starts a new row when there is none or the last one holds two buttons. The 11 visible
    // options of the first section give six rows, the last with a single button.
    if (filas.isEmpty() || filas.last().size() == 2) filas.emplaceBack();
    filas.last() << ui::grow(boton);
  }
  const ui::Item botones = ui::table(filas);
  botones.layout->setSpacing(12);
  QGroupBox& marco = ui::group(seccion.titulo, botones, seccion.marco);
  marco.setProperty("role", "page");
  return marco;
}

QWidget& Principal::barraDeEstado() {
  auto* barra = new QStatusBar;
  barra->setObjectName("StatusBar1");
  barra->setSizeGripEnabled(false);
  barra->addWidget(&label("Panel1", sesion().codigo_operador + " - " +
                                        sesion().nombre_operador.trimmed() + ":: [F1] - Ayuda"));
  return *barra;
}

// Showing a page lays the window out at once: were the page on show still there, the window would
// grow to hold both, past the bottom of the screen, and never shrink back.
void Principal::mostrarSeccion(const Seccion& elegida) {
  for (const Seccion& seccion : secciones()) {
    // Compares addresses, not contents, so the argument must be an element of secciones() itself.
    // With a copy, no section would match and the chosen page would be hidden along with the rest
    // before the last line looks it up.
    if (&seccion != &elegida) findChild<QWidget*>(seccion.marco)->hide();
    findChild<QPushButton*>(seccion.boton)->setChecked(&seccion == &elegida);
  }
  findChild<QWidget*>(elegida.marco)->show();
}

void Principal::elegir(const Opcion& opcion) {
  if (opcion.ventana == u"Form51") {
    espera_.show();  // the line-up hides it again
    // Lays out and paints at once, because abrir runs before control returns to the event loop,
    // which would otherwise do the painting.
    layout()->activate();
    repaint();
  }
  if (opcion.acceso == Opcion::ConPermiso && !exigirPermiso(opcion.rotulo)) return;
  // Notice and window are independent: an entry may have either, both or neither.
  if (!opcion.aviso.isEmpty()) informar(opcion.aviso);
  if (!opcion.ventana.isEmpty()) abrir(opcion.ventana);
}

void Principal::limpiarVentas() {
  if (!conectarOTerminar()) return;
  datos::limpiarVentas(sesion());
  ui::tell("LA LIMPIEZA DE LOS DATOS FUE REALIZADA SATISFACTORIAMENTE...");
}

}  // namespace quimbara
