/*
 * Runs the login, from the saved settings to the main window. When loaded, it fills the boxes from
 * the server list and the settings file; conectar then checks the boxes, opens the connection,
 * compares the database with this program and validates the operator, in that order. A good login
 * goes to entrar, which fills the shared session and opens Form1, and a wrong one goes to
 * contarFallo. The flag dentro_ tells closing() whether the window goes away after a login or
 * because the user gave up.
 */
#include "core/acceso/acceso.h"

#include <QStyle>

#include "core/acceso/version_de_la_base.h"
#include "core/datos.h"
#include "platform/system/download.h"
#include "platform/system/files.h"
#include "platform/ui/look.h"

namespace quimbara {
namespace {

constexpr int kIntentos = 5;
constexpr auto kTresModificadores = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
const char* const kListaDeServidores = "server.txt";

// Looks at the first three characters alone: text starting with 192 counts as an address, while
// "casa" gives "cas", which is no number, and is looked up as a name.
bool esDireccion(const QString& servidor) { return Decimal::parse(servidor.left(3)).has_value(); }

}  // namespace

Acceso::Acceso(Sesion& sesion)
    : Ventana(sesion, "Form21", "Bienvenido a Quimbara On Line Back Office DURIDEZIDO") {
  formaDeError({.tituloSinConexion = kBackOffice});
  clave_.setStyleSheet("lineedit-password-character: 64");  // "@"
  componer();
  onKey(Qt::Key_Return, [this] { conectar(); });
  // Shows or hides the group with the server and the database, which stays hidden when a settings
  // file was found. The F8 combination below enables or disables the two boxes themselves.
  onKey(kTresModificadores | Qt::Key_F2, [this] { destino_.setVisible(destino_.isHidden()); });
  onKey(kTresModificadores | Qt::Key_F8, [this] {
    servidor_.setEnabled(!servidor_.isEnabled());
    base_.setEnabled(!base_.isEnabled());
  });
}

void Acceso::componer() {
  using namespace ui;
  Label& emblema = label("Image1");
  emblema.setPixmap(emblem(64));
  Label& lema = label("Label6", "SOFTWARE ON LINE PARA CENTROS DE APUESTAS  DE LOTERIAS ");
  lema.setWordWrap(true);
  QWidget& marca =
      panel(column({emblema, label({}, "Quimbara").role("logo"), stretch(), lema}), {}, "brand");
  marca.layout()->setContentsMargins(28, 36, 28, 28);
  marca.setFixedWidth(250);

  Button& buscar = button("busca_ip", {}, [this] { descargarServidores(); });
  buscar.role("compact").tip("Busca Servidores en la Red");
  buscar.setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  Button& entrar = button("Command1", "Conectar", [this] { conectar(); }).primary();
  Button& salir = closeButton("Command2", "Salir");
  QWidget& campos =
      panel(column({label({}, "Back Office").role("title"), usuario_, clave_, destino_, espera_,
                    stretch(), row({buscar, stretch(), entrar, salir})}));
  campos.layout()->setContentsMargins(32, 36, 32, 28);
  campos.setMinimumSize(400, 400);

  const Item todo = row({marca, grow(campos)});
  todo.layout->setSpacing(0);
  setBareContent(todo);
  tabOrder({usuario_, clave_, servidor_, base_, entrar, salir, buscar});
}

void Acceso::loaded() {
  leerServidores();
  // Without a settings file the group is shown, so that server and database can be entered, and
  // the installation's ipEnganche is the one value filled in.
  const auto guardados = Ajustes::leer(sesion(), QDate::currentDate());
  destino_.setVisible(!guardados);
  ajustes_ = guardados.value_or(Ajustes{.ipEnganche = sesion().instalacion.ipEnganche});
  sesion().codigo_operador = ajustes_.usuario;
  usuario_.setText(ajustes_.usuario);
  servidor_.setText(ajustes_.servidor);
  base_.setText(ajustes_.basedatos);
}

void Acceso::activated() {
  if (!usuario_.text().isEmpty()) clave_.setFocus();
}

void Acceso::closing() {
  // main turns off quitting with the last window, so without this call the program would go on
  // running with no window.
  if (!dentro_) sesion().terminar();
}

void Acceso::leerServidores() {
  servidor_.options(servidoresDe(sys::readText(sesion().archivo(kListaDeServidores))));
}

void Acceso::descargarServidores() {
  espera_.show();
  if (sys::download(sesion().instalacion.descargas + "/pagina/descargas/server.txt",
                    sesion().archivo(kListaDeServidores))) {
    leerServidores();
    // Selects the last server of the list just downloaded.
    servidor_.setText(servidor_.itemText(servidor_.count() - 1));
  } else {
    ui::tell("Ocurrio un Error ne la Descarga");
  }
  espera_.hide();
}

void Acceso::conectar() {
  if (isBlank(usuario_.text()) || isBlank(clave_.text()) || isBlank(servidor_.text()) ||
      isBlank(base_.text())) {
    rechazar("Debe llenar todos los campos");
    return usuario_.setFocus();
  }
  abrirconexion();
  // Checked before the operator is validated, so no login is tried on a database built for another
  // release.
  if (const auto rechazo = versionAjena()) {
    sesion().conexion.close();
    return rechazar(*rechazo);
  }
  const db::Result validacion =
      datos::validarOperador(sesion(), usuario_.text().trimmed(), clave_.text().trimmed());
  if (!validacion.succeeded()) {
    ui::tell("Clave o Nombre de usuario incorrectos", ui::Icon::Warning, kAtencion);
    return usuario_.setFocus();
  }
  // A call that succeeds without a row means wrong credentials, and this is the case that counts
  // as a failed attempt.
  if (const auto operador = validacion.rows().first()) return entrar(*operador);
  contarFallo();
}

void Acceso::abrirconexion() {
  Sesion& s = sesion();
  s.servidor = servidor_.text().trimmed();
  s.basedatos = base_.text().trimmed();
  // The demonstration setting redirects this one database name; others are used as typed.
  if (ajustes_.demostracion && s.basedatos == u"ridodi") s.basedatos = "demo";
  if (!esDireccion(s.servidor)) {
    // A server given by name is resolved through ipEnganche. Only the session gets the result, and
    // the box keeps the name.
    s.servidor = datos::obtencionip(s, ajustes_.ipEnganche, servidor_.text());
    // As a host, "0" would reach this very machine.
    if (s.servidor == u"0") throw db::ConnectError(Error(Fault::Unreachable, "Unknown server"));
  }
  s.abrirconexion();
}

std::optional<QString> Acceso::versionAjena() {
  Sesion& s = sesion();
  if (auto rechazo = version::segunArchivos(datos::archivosAplicados(s), s.basedatos)) {
    return rechazo;
  }
  // A house with this program's schema files has the table of the procedures loaded.
  return version::segunProcedimientos(datos::procedimientosCargados(s), s.basedatos);
}

void Acceso::contarFallo() {
  sesion().conexion.close();
  // The count goes up before the comparison: failures 1 to 4 allow another try and the fifth
  // closes the window, which ends the program because dentro_ is still false. The connection was
  // closed above, and conectar opens it again on each try.
  if (++intentos_fallidos_ < kIntentos) {
    return rechazar("Acceso Denegado.. Intente de Nuevo...", kBackOffice);
  }
  rechazar("Acceso Denegado al Sistema.. Terminando...", kBackOffice);
  close();
}

void Acceso::entrar(const db::Record& operador) {
  Sesion& s = sesion();
  // Principal's constructor reads these session fields for its title and status bar, so they are
  // set before Form1 opens.
  s.codigo_operador = usuario_.text();
  s.nombre_operador = operador["nombreope"].text();
  s.nombre_banca = operador["Name_banca"].text();
  s.permisos_operador = operador["permisooperador"].text();
  // Before the main window opens: with a list missing it would work on an empty house.
  datos::leerListasCompartidas(s);
  // Saves what the boxes show, not the session's values: a server name stays a name and is
  // resolved again next time, and ridodi is kept even when the session went to demo. The three
  // values go by position: database, server, user.
  guard([&] { Ajustes{base_.text(), servidor_.text(), usuario_.text()}.escribir(s); });
  s.ventanas.abrir("Form1");
  // Must be set before close(), or closing() would end the program right after a good login.
  dentro_ = true;
  close();
}

}  // namespace quimbara
