#include "movements/editor_movimiento.h"

#include "movements/cuentas/datos.h"
#include "movements/datos.h"
#include "movements/lineup_abierto.h"

namespace quimbara {
namespace {

// The current editor works as the cash desk does; the older one kept whole amounts and asked
// little of what was typed.
const EditorMovimiento::Gemelo kActual{.nombre = "Form52",
                                       .centimos = true,
                                       .ceroSinCuenta = true,
                                       .tiposDeLaCasa = true,
                                       .conOperador = true,
                                       .nombraNumeroUsado = true,
                                       .tabulacionDeCaja = true};

const EditorMovimiento::Gemelo kAntiguo{.nombre = "Form28",
                                        .centimos = false,
                                        .ceroSinCuenta = false,
                                        .tiposDeLaCasa = false,
                                        .conOperador = false,
                                        .nombraNumeroUsado = false,
                                        .tabulacionDeCaja = false};

const EditorMovimiento::Gemelo& gemeloDe(Generacion generacion) {
  return generacion == Generacion::Actual ? kActual : kAntiguo;
}

}  // namespace

EditorMovimiento::EditorMovimiento(Sesion& sesion, Generacion generacion, const QString& vendedor,
                                   const Edicion& edicion)
    : Editor(sesion, gemeloDe(generacion).nombre, "Actualiza Movimientos", edicion),
      generacion_(generacion),
      gemelo_(gemeloDe(generacion)) {
  vendedor_.setText(vendedor);
  configurarMonto();
  tipo_.onPicked([this] { proponerMonto(); }).onFocus([this] { tipo_.lineEdit()->selectAll(); });
  onKey(Qt::Key_Return, {});  // money is saved only by the button
  componer(ui::form({vendedor_, numero_, fecha_, cuenta_, pago_, tipo_, monto_, observaciones_}));
  if (gemelo_.tabulacionDeCaja) {
    tabOrder({pago_, cuenta_, numero_, monto_, observaciones_, grabar_, deshacer_, tipo_});
  }
}

void EditorMovimiento::configurarMonto() {
  if (!gemelo_.centimos) {
    monto_.format([](const db::Value& monto) { return monto.decimal().plain(); });
  }
}

void EditorMovimiento::loaded() {
  pago_.options(kTiposDePagoDeMovimiento).setText(kTiposDePagoDeMovimiento.first());
  tipo_.options(tiposOfrecidos());
  Editor::loaded();
  // Without its lists and its date it could only save something other than what was meant.
  if (!proteger({.conNumero = false}, [this] { leerCuentasYFecha(); })) close();
}

void EditorMovimiento::leerCuentasYFecha() {
  const QStringList cuentas =
      itemsDe(datos::cuentasBancarias(sesion()), "codigo_cuenta", "banco_cuenta");
  const FechaServidor ahora = sesion().fechaservidor();
  hora_ = ahora.hora_servidor();
  cuenta_.options(cuentas);
  if (agrega()) {
    cuenta_.setText(cuentas.value(0));
    fecha_.setText(ahora.fecha_servidor());
  } else if (!registro()["codigo_cuenta"].isNull()) {
    cuenta_.setText(itemDe(registro(), "codigo_cuenta", "banco_cuenta"));
  }
}

QStringList EditorMovimiento::tiposOfrecidos() const {
  return gemelo_.tiposDeLaCasa ? tiposPermitidos(sesion().basedatos, sesion().codigo_operador)
                               : kTiposEditables;
}

// A payment is usually of the whole play balance.
void EditorMovimiento::proponerMonto() {
  if (!esPagoDeJugada(tipo_.text())) return;
  const auto saldo = LineupAbierto::saldoPropuesto(generacion_, primerapalabra(vendedor_.text()),
                                                   gemelo_.centimos);
  if (saldo) monto_.setText(*saldo);
}

Decimal EditorMovimiento::montoEscrito() const {
  if (const auto monto = monto_.heldAmount()) return *monto;
  throw Error(Fault::Conversion, "Not an amount");
}

// As it will be stored, so that the line-up is adjusted by exactly that.
Decimal EditorMovimiento::monto() const {
  const Decimal escrito = montoEscrito();
  return gemelo_.centimos ? escrito.rounded(kAmountPlaces) : escrito;
}

// Neither editor rounds what was typed: the older one keeps whole amounts and refuses cents, the
// newer one refuses what an amount column would round. A stored amount that was not touched is
// left as it is.
bool EditorMovimiento::montoAdmitido() {
  const auto escrito = montoDe(monto_);
  if (!escrito) return false;
  const bool intacto = !agrega() && *escrito == registro()["monto_mov"].decimal();
  const AmountRule regla{.mayBeNegative = true, .whole = !gemelo_.centimos};
  const QString falta = regla.fault(*escrito);
  if (intacto || falta.isEmpty()) return true;
  rechazar(monto_.said(falta));
  monto_.setFocus();
  return false;
}

Movimiento EditorMovimiento::escrito() const {
  return {.numero = numero_.text(),
          .tipo = trimmedRight(tipo_.text()),
          .monto = monto(),
          .fecha = fecha_.value().date(),
          .hora = hora_,
          .vendedor = primerapalabra(vendedor_.text()),
          .observaciones = observaciones_.text(),
          .cuenta = primerapalabra(cuenta_.text().trimmed()),
          .pago = primerapalabra(pago_.text().trimmed())};
}

std::optional<Movimiento> EditorMovimiento::anterior() const {
  if (agrega()) return std::nullopt;
  return Movimiento{.tipo = trimmedRight(registro()["descri_mov"].text()),
                    .monto = registro()["monto_mov"].decimal()};
}

// A movement keeps its own type even when it is not on offer. A reversal, which is a negative
// amount, must say through which account it went and how.
bool EditorMovimiento::estaCompleto() const {
  const bool montoCorriente = gemelo_.ceroSinCuenta ? monto() >= 0 : montoEscrito() > 0;
  const QString tipo = trimmedRight(tipo_.text());
  const bool tipoValido =
      tiposOfrecidos().contains(tipo) || (!agrega() && tipo == anterior()->tipo);
  return tipoValido && (montoCorriente || (!isBlank(cuenta_.text()) && !isBlank(pago_.text())));
}

bool EditorMovimiento::grabar(const db::Record& /*valores*/) {
  if (isBlank(numero_.text())) {
    rechazar("Debe especificar el Nro. del Documento");
    return false;
  }
  if (!montoAdmitido()) return false;
  if (!estaCompleto()) {
    ui::tell("Debe llenar los campos correctamente");
    return false;
  }
  if (!enviar(escrito())) return false;
  ui::tell("Movimiento Grabado Correctamente");
  LineupAbierto::seguirMovimiento(primerapalabra(vendedor_.text()));
  return true;
}

// The document number is the movement's identity. When the answer to a save was lost, or a repeat
// finds its number used, the movement stored under it tells whether this one is saved: asking
// for another number would post it twice.
bool EditorMovimiento::enviar(const Movimiento& movimiento) {
  int respuesta = 0;
  try {
    respuesta = datos::grabarMovimiento(sesion(), modo(), movimiento,
                                        gemelo_.conOperador ? sesion().codigo_operador : QString());
  } catch (const Error& error) {
    if (error.fault() != Fault::OutcomeUnknown || !estaGrabado(movimiento)) throw;
    return true;
  }
  if (respuesta == 0 || (respuesta == datos::kDocumentoYaUsado && estaGrabado(movimiento))) {
    return true;
  }
  explicarRechazo(respuesta);
  return false;
}

bool EditorMovimiento::estaGrabado(const Movimiento& movimiento) const {
  const auto guardado =
      datos::movimientoGrabado(sesion(), movimiento.vendedor, movimiento.fecha, movimiento.numero);
  return guardado && mismoMovimiento(*guardado, movimiento);
}

void EditorMovimiento::explicarRechazo(int respuesta) {
  if (respuesta != datos::kDocumentoYaUsado || !gemelo_.nombraNumeroUsado) {
    return ui::tell("Hubo problemas para actualizar registro");
  }
  rechazar("El Nro. de Documento ya ha sido utilizado, Por favor verifique!", "Atención");
  numero_.setFocus();
}

void EditorMovimiento::actmem() {
  if (LineupAbierto* lineup = LineupAbierto::de(generacion_)) lineup->actmem(escrito(), anterior());
}

}  // namespace quimbara
