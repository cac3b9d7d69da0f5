#include "core/escritorio/calculadora.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>

namespace quimbara {
namespace {

struct Tecla {
  int indice;
  const char* rotulo;
  char envia;  // 0 for the one that closes the window
  int ancho = 1;
};

// Row by row, four columns wide.
// clang-format off
constexpr Tecla kTeclas[] = {
    {17, "C", 'C'},   {21, "±", 'P'},  {20, "^", '^'}, {19, "Salir", 0},
    {15, "M", 'M'},   {16, "Ex", 'X'}, {14, "R", 'R'}, {13, "÷", '/'},
    {7, "7", '7'},    {8, "8", '8'},   {9, "9", '9'},  {12, "×", '*'},
    {4, "4", '4'},    {5, "5", '5'},   {6, "6", '6'},  {11, "-", '-'},
    {1, "1", '1'},    {2, "2", '2'},   {3, "3", '3'},  {10, "+", '+'},
    {0, "0", '0', 2}, {18, "=", '=', 2}};
// clang-format on

QString ayudaDe(const Tecla& tecla) {
  if (!tecla.envia) return "Quit";
  return (tecla.envia == '=' ? "Enter or Key " : "Key ") + QString(QChar(tecla.envia));
}

}  // namespace

Calculadora::Calculadora(Sesion& sesion) : Ventana(sesion, "fCalculator", "Calculadora") {
  setContent(ui::column({pantalla(), teclado()}));
  closeOnEscape();
}

ui::Item Calculadora::pantalla() {
  const std::array ayudas{"First Operand", "Second Operand", "Result", "Memory"};
  const std::array<ui::Item, Calculo::kRegistros> marcas{"", operacion_, igual_, "M"};
  QList<ui::Items> lineas;
  for (int n = 0; n < Calculo::kRegistros; ++n) {
    valores_[n] = &label(QString("lblReg(%1)").arg(n)).tip(ayudas[n]).role("amount");
    signos_[n] = &label(QString("lblVZ(%1)").arg(n)).tip("Sign");
    signos_[n]->setFixedWidth(10);
    lineas << ui::Items{marcas[n], ui::grow(*valores_[n]), *signos_[n]};
  }
  valores_[Calculo::kResultado]->setStyleSheet("font-size: 20px");
  return ui::group({}, ui::table(lineas));
}

ui::Item Calculadora::teclado() {
  auto* rejilla = new QGridLayout;
  rejilla->setSpacing(6);
  const auto colocar = [rejilla](ui::Button& boton, int fila, int columna, int alto, int ancho) {
    boton.role("key").setFocusPolicy(Qt::NoFocus);
    boton.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rejilla->addWidget(&boton, fila, columna, alto, ancho);
  };
  int lugar = 0;
  for (const Tecla& tecla : kTeclas) {
    ui::Button& boton = button(QString("btButton(%1)").arg(tecla.indice), tecla.rotulo, [=, this] {
      if (tecla.envia) return pulsar(QChar(tecla.envia));
      close();
    });
    colocar(boton.tip(ayudaDe(tecla)), lugar / 4, lugar % 4, 1, tecla.ancho);
    lugar += tecla.ancho;
  }
  colocar(button("Command1", "Bs.", [this] { convertir(1000); }), 0, 4, 3, 1);
  colocar(button("Command2", "BsF.", [this] { convertir(0.001); }), 3, 4, 3, 1);
  for (int columna = 0; columna < 5; ++columna) rejilla->setColumnMinimumWidth(columna, 56);
  return ui::grow(rejilla);
}

bool Calculadora::previewKey(const QKeyEvent& evento) {
  if (evento.text().isEmpty()) return false;
  pulsar(evento.text()[0]);
  return true;
}

void Calculadora::pulsar(QChar tecla) {
  if (!calculo_.pulsar(tecla)) QApplication::beep();
  if (!Calculo::conoce(tecla)) return;  // a stray key must not undo a conversion on display
  for (int n = 0; n < Calculo::kRegistros; ++n) {
    valores_[n]->setText(calculo_.registro(n).texto);
    signos_[n]->setText(calculo_.registro(n).negativo ? "-" : "");
  }
  operacion_.setText(calculo_.operacion());
  igual_.setText(calculo_.conIgual() ? "=" : "");
}

// Only what is shown changes: the next key brings the registers back.
void Calculadora::convertir(double factor) {
  for (ui::Label* valor : valores_) {
    bool esNumero = false;
    const double mostrado = comaapunto(quitarpuntos(valor->text())).toDouble(&esNumero);
    const auto convertido = Decimal::parse(QString::number(mostrado * factor, 'f', 6));
    if (esNumero && convertido) valor->setText(convertido->grouped());
  }
}

}  // namespace quimbara
