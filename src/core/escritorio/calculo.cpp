#include "core/escritorio/calculo.h"

#include <cmath>

#include "core/textos.h"

namespace quimbara {
namespace {

using Registro = Calculo::Registro;

enum Accion {
  Rechazar = 100,
  LimpiarTodo,
  LimpiarActual,
  Agregar,
  Empezar,
  ElegirOperacion,
  Calcular,
  Encadenar,
  CalcularYEncadenar,
  QuitarOperacion,
  IrAMemoria,
  TraerMemoria,
  OperarMemoria,
  LimpiarMemoria,
  CambiarPorMemoria,
  CambiarSigno,
  RepetirYCalcular,
  CambiarOperandos,
  MemoriaAlSegundo,
  EmpezarDeNuevo,
  IrAlPrimero,
};

struct Paso {
  int accion;
  int siguiente;
};

// clang-format off
constexpr Paso kTabla[9][7] = {
  // digit     operator  equals    clear     memory    exchange  sign
  {{104, 2}, {105, 3}, {100, 1}, {101, 1}, {110, 8}, {100, 1}, {100, 1}},  // 1 nothing yet
  {{103, 2}, {105, 3}, {100, 2}, {102, 1}, {100, 2}, {100, 2}, {115, 2}},  // 2 first operand
  {{104, 4}, {100, 3}, {116, 5}, {109, 6}, {118, 4}, {100, 3}, {100, 3}},  // 3 operation chosen
  {{103, 4}, {108, 3}, {106, 5}, {102, 7}, {100, 4}, {117, 4}, {115, 4}},  // 4 second operand
  {{119, 2}, {107, 3}, {100, 5}, {101, 1}, {110, 8}, {117, 5}, {100, 5}},  // 5 result
  {{100, 6}, {105, 3}, {100, 6}, {101, 1}, {100, 6}, {100, 6}, {100, 6}},  // 6 operation cleared
  {{104, 4}, {100, 7}, {100, 7}, {101, 1}, {100, 7}, {100, 7}, {115, 4}},  // 7 second one awaited
  {{100, 8}, {112, 5}, {111, 9}, {113, 5}, {120, 5}, {114, 9}, {115, 5}},  // 8 memory command
  {{100, 9}, {105, 7}, {100, 9}, {101, 1}, {110, 8}, {100, 9}, {100, 9}},  // 9 memory recalled
};
// clang-format on

// The accepted keys, what each stands for, and its column of the table.
constexpr QStringView kTecleadas = u"0123456789,.+-*/H^R[=\rCMXP";
constexpr QStringView kTraducidas = u"0123456789,,+-×÷^^[[==CMXP";
constexpr QStringView kClases = u"00000000000011111111223456";
constexpr int kLargo = 14;

bool esError(const Registro& registro) { return registro.texto.startsWith("Error"); }

double valorDe(const Registro& registro) {
  return comaapunto(registro.texto).toDouble() * (registro.negativo ? -1 : 1);
}

double aplicar(double a, const QString& operacion, double b) {
  if (operacion == u"+") return a + b;
  if (operacion == u"-") return a - b;
  if (operacion == u"×") return a * b;
  if (operacion == u"÷") return a / b;
  if (operacion == u"^") return std::pow(a, b);
  if (operacion == u"[") return std::pow(b, 1 / a);
  return 0;
}

QString textoDe(const Registro& a, const QString& operacion, const Registro& b, double valor) {
  if (esError(a)) return a.texto;
  if (esError(b)) return b.texto;
  if ((operacion == u"÷" && valorDe(b) == 0) || (operacion == u"[" && valorDe(a) == 0)) {
    return "Error 11";
  }
  if (std::isnan(valor)) return "Error 5";
  if (std::isinf(valor)) return "Error 6";
  return puntoacoma(QString::number(std::abs(valor), 'G', 15));
}

void operar(const Registro& a, const QString& operacion, const Registro& b, Registro& destino) {
  const double valor = aplicar(valorDe(a), operacion, valorDe(b));
  destino.texto = textoDe(a, operacion, b, valor);
  destino.negativo = valor < 0 && !esError(destino);
}

}  // namespace

bool Calculo::conoce(QChar tecla) { return kTecleadas.contains(tecla.toUpper()); }

bool Calculo::pulsar(QChar tecla) {
  const qsizetype lugar = kTecleadas.indexOf(tecla.toUpper());
  if (lugar < 0) return false;
  const Paso paso = kTabla[estado_ - 1][kClases[lugar].digitValue()];
  estado_ = paso.siguiente;
  return ejecutar(paso.accion, kTraducidas[lugar]);
}

bool Calculo::ejecutar(int accion, QChar tecla) {
  auto& [primero, segundo, resultado, memoria] = registros_;
  Registro& actual = registros_[actual_];
  // clang-format off
  switch (accion) {
    case LimpiarTodo:        limpiarTodo(); break;
    case LimpiarActual:      actual = {}; break;
    case Agregar:            return agregar(tecla);
    case Empezar:            actual = {}; return agregar(tecla);
    case ElegirOperacion:    elegirOperacion(tecla); break;
    case Calcular:           calcular(); break;
    case Encadenar:          encadenar(tecla); break;
    case CalcularYEncadenar: calcular(); encadenar(tecla); break;
    case QuitarOperacion:    operacion_.clear(); break;
    case IrAMemoria:         actual_ = kMemoria; break;
    case TraerMemoria:       primero = memoria; limpiarCuenta(); break;
    case OperarMemoria:      operar(memoria, tecla, resultado, memoria); break;
    case LimpiarMemoria:     memoria = {}; break;
    case CambiarPorMemoria:  std::swap(primero, memoria); limpiarCuenta(); break;
    case CambiarSigno:       actual.negativo = !actual.negativo; break;
    case RepetirYCalcular:   segundo = primero; calcular(); break;
    case CambiarOperandos:   std::swap(primero, segundo); break;
    case MemoriaAlSegundo:   segundo = memoria; break;
    case EmpezarDeNuevo:     limpiarTodo(); return agregar(tecla);
    case IrAlPrimero:        actual_ = kPrimero; break;
    default:                 return false;
  }
  // clang-format on
  return true;
}

bool Calculo::agregar(QChar tecla) {
  Registro& actual = registros_[actual_];
  if (actual.texto.size() >= kLargo || (tecla == u',' && actual.conComa)) return false;
  actual.texto += tecla;
  actual.conComa |= tecla == u',';
  return true;
}

void Calculo::elegirOperacion(QChar tecla) {
  operacion_ = tecla;
  actual_ = kSegundo;
}

void Calculo::calcular() {
  conIgual_ = true;
  operar(registros_[kPrimero], operacion_, registros_[kSegundo], registros_[kResultado]);
}

void Calculo::encadenar(QChar tecla) {
  registros_[kPrimero] = registros_[kResultado];
  limpiarCuenta();
  elegirOperacion(tecla);
}

void Calculo::limpiarCuenta() {
  registros_[kSegundo] = registros_[kResultado] = {};
  operacion_.clear();
  conIgual_ = false;
}

void Calculo::limpiarTodo() {
  registros_[kPrimero] = {};
  limpiarCuenta();
  actual_ = kPrimero;
}

}  // namespace quimbara
