#pragma once

#include <QString>
#include <array>

namespace quimbara {

// The calculator's four registers and the state table that drives them.
class Calculo {
 public:
  struct Registro {
    QString texto;  // without its sign, with "," as the decimal point
    bool conComa = false;
    bool negativo = false;
  };
  enum { kPrimero, kSegundo, kResultado, kMemoria, kRegistros };

  // Whether it is one of the calculator's keys at all.
  static bool conoce(QChar tecla);
  // False when the key is refused.
  bool pulsar(QChar tecla);

  const Registro& registro(int numero) const { return registros_[numero]; }
  const QString& operacion() const { return operacion_; }
  bool conIgual() const { return conIgual_; }

 private:
  bool ejecutar(int accion, QChar tecla);
  bool agregar(QChar tecla);
  void elegirOperacion(QChar tecla);
  void calcular();
  void encadenar(QChar tecla);
  void limpiarCuenta();
  void limpiarTodo();

  std::array<Registro, kRegistros> registros_;
  int actual_ = kPrimero;
  int estado_ = 1;
  QString operacion_;
  bool conIgual_ = false;
};

}  // namespace quimbara
