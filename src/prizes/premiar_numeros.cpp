#include "prizes/premiar_numeros.h"

#include "prizes/datos.h"

namespace quimbara {
namespace {

bool cifraOUnComodin(QChar tecla, const QString& texto) {
  return ui::keys::digits(tecla, texto) || (tecla == u'*' && !texto.contains(u'*'));
}

// A stored code that has left the list is still shown, so that saving again keeps it.
void elegirPorCodigo(ui::ComboBox& lista, const QString& codigo) {
  const int item = lista.findText(codigo + " - ", Qt::MatchStartsWith);
  lista.setText(item < 0 ? codigo + " - " : lista.itemText(item));
}

}  // namespace

PremiarNumeros::PremiarNumeros(Sesion& sesion, db::Record sorteo, QDate fecha)
    : Premiacion(sesion, "Form17", ""),
      sorteo_(std::move(sorteo)),
      tipo_pago_actual_(ModoDePago{sorteo_["tipode_pago"].integer()}) {
  fijarSorteo(sorteo_, fecha);
  triple1_.filter(cifraOUnComodin).onEdited([this] { derivar(); });
  tripleEspecial_.onEdited([this] { derivarTerminalEspecial(); });
  especial_.onPicked([this] { seguirEspecial(); }).onEdited([this] { seguirEspecial(); });
  // Until the stored result is shown whole, saving would erase the rest of it.
  premiar_.setEnabled(false);

  componer(ui::column({ui::row({ui::grow(loteria_), fecha_}),
                       ui::row({grupoNormal(), ui::grow(grupoEspecial())})}));
  crearGruposOcultos();
  tabOrder({triple1_, terminal1_, triple2_, terminal2_, triple3_, terminal3_, digito_, premiar_,
            regresar_, terminalEspecial_, detalle_, especial_, tripleEspecial_});
  onKey(Qt::Key_Return, [this] { premiar_.click(); });
  closeOnEscape();
}

ui::TextBox& PremiarNumeros::numero(const QString& nombre, const QString& columna, int cifras,
                                    const QString& rotulo) {
  ui::TextBox& caja = textBox(nombre, rotulo).column(columna);
  caja.setAlignment(Qt::AlignCenter);
  return caja.limit(cifras).filter(ui::keys::digits).chars(6);
}

ui::Item PremiarNumeros::grupoNormal() {
  return ui::group("< Premiación Normal >",
                   ui::table({{"Premio", "Triples", "Terminales"},
                              {"1.-", triple1_, terminal1_},
                              {"2.-", triple2_, terminal2_},
                              {"3.-", triple3_, terminal3_},
                              {"Digito", digito_}}),
                   "Frame2");
}

ui::Item PremiarNumeros::grupoEspecial() {
  return ui::group("< Premiación de Jugadas Especiales >",
                   ui::form({especial_, detalle_, tripleEspecial_, terminalEspecial_}), "Frame4");
}

// The pair boxes name no column: a number draw is always saved without a pair result.
void PremiarNumeros::crearGruposOcultos() {
  const ui::Item pares =
      ui::form({numero("Text13", {}, 3, "Sorteo A"), numero("Text12", {}, 3, "Sorteo B"),
                numero("Text11", {}, 3, "Premio Sencillo")});
  for (QWidget* grupo : {&ui::group("< Premios de Pares  >", pares, "Frame3"),
                         &ui::group("< Información de los Números a Pagar >",
                                    ui::column({puntaYCola_, aproximaciones_}), "Frame5"),
                         &ui::group("< Premiación del Digito >", ui::stretch(), "Frame1")}) {
    grupo->setParent(this);
    grupo->hide();
  }
}

void PremiarNumeros::loaded() {
  triple1_.display(sorteo_["pri_triple"]);
  derivar();  // for the lists: the stored numbers replace the derived ones
  display(sorteo_);
  mostrarEspeciales();
  premiar_.setEnabled(true);
}

void PremiarNumeros::derivar() {
  if (triple1_.text().size() != 3) return;
  const NumerosDerivados numeros =
      derivarNumeros(tipo_pago_actual_, triple1_.text(),
                     {terminal1_.text(), terminal2_.text(), terminal3_.text(), digito_.text()});
  terminal1_.setText(numeros.primerTerminal);
  terminal2_.setText(numeros.segundoTerminal);
  terminal3_.setText(numeros.tercerTerminal);
  digito_.setText(numeros.digito);
  puntaYCola_.options(listaPuntaYCola(numeros));
  aproximaciones_.options(listaAproximaciones(numeros));
}

void PremiarNumeros::derivarTerminalEspecial() {
  if (tripleEspecial_.text().size() == 3) terminalEspecial_.setText(tripleEspecial_.text().mid(1));
}

// The stored special result or, without one, the last special play and its first detail.
void PremiarNumeros::mostrarEspeciales() {
  const QStringList especiales =
      itemsDe(datos::especialesPorPremiar(sesion(), codigoLoteria()), "especial", "desc_espec");
  especial_.options(especiales);
  if (const QString jugada = sorteo_["jugada"].text(); !jugada.isEmpty()) {
    elegirPorCodigo(especial_, sorteo_["especial"].text());
    listarDetalles();
    elegirPorCodigo(detalle_, jugada);
  } else if (!especiales.isEmpty()) {
    especial_.setText(especiales.last());
    listarDetalles();
  }

  if (especiales.isEmpty()) {
    findChild<QWidget*>("Frame4")->setEnabled(false);
  } else if (detalle_.count() > 0) {
    tripleEspecial_.setFocus();
    tripleEspecial_.selectAll();
  }
}

void PremiarNumeros::listarDetalles() {
  const QString especial = primerapalabra(especial_.text());
  // First, so that not even a failed reading leaves a detail of the previous special play.
  detalle_.options({});
  especialListado_.clear();
  const QStringList detalles =
      itemsDe(datos::detallesPorPremiar(sesion(), especial), "jugada", "desc_jugada");
  detalle_.options(detalles).setText(detalles.value(0));
  especialListado_ = especial;
}

void PremiarNumeros::seguirEspecial() {
  if (!sameCode(primerapalabra(especial_.text()), especialListado_)) listarDetalles();
}

bool PremiarNumeros::premiar() {
  db::Record resultado = values();
  const QString especial = primerapalabra(especial_.text());
  const QString jugada = primerapalabra(detalle_.text());
  if (especial.isEmpty() || jugada.isEmpty()) {
    resultado.set("triple_especial", "").set("terminal_especial", "");
  } else {
    resultado.set("especial", especial).set("jugada", jugada);
  }
  return grabar(resultado, sesion().codigo_operador);
}

}  // namespace quimbara
