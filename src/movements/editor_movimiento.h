#pragma once

#include "core/formas/editor.h"
#include "movements/movimiento.h"

namespace quimbara {

// Adds a movement, or modifies a row of dspmov. The current editor and its older twin differ only
// in what their Gemelo says.
class EditorMovimiento : public Editor {
 public:
  struct Gemelo {
    QString nombre;
    bool centimos;           // amounts shown as 1.234,50 and stored with their cents, else whole
    bool ceroSinCuenta;      // an amount of 0 needs no account, as a positive one
    bool tiposDeLaCasa;      // only the types that the house lets this operator enter
    bool conOperador;        // the save is logged under the operator
    bool nombraNumeroUsado;  // a document number found used has words of its own
    bool tabulacionDeCaja;   // the focus goes through the fields in the order of the cash desk
  };

  // `vendedor` is "code - name".
  EditorMovimiento(Sesion& sesion, Generacion generacion, const QString& vendedor,
                   const Edicion& edicion);

  // Hands the movement in the fields to its twin line-up's adjustment in place. No save calls it:
  // after a save every open line-up follows the books (LineupAbierto::seguirMovimiento).
  void actmem();

 private:
  void loaded() override;
  bool grabar(const db::Record& valores) override;

  void configurarMonto();
  void leerCuentasYFecha();
  void proponerMonto();
  bool estaCompleto() const;
  // Whether the movement is stored, by this save or by an earlier one whose answer was lost.
  bool enviar(const Movimiento& movimiento);
  bool estaGrabado(const Movimiento& movimiento) const;
  void explicarRechazo(int respuesta);
  QStringList tiposOfrecidos() const;
  Decimal montoEscrito() const;
  Decimal monto() const;
  bool montoAdmitido();
  Movimiento escrito() const;
  std::optional<Movimiento> anterior() const;

  const Generacion generacion_;
  const Gemelo& gemelo_;
  QString hora_;
  ui::Label& vendedor_ = add<ui::Label>("Label2", "", "Vendedor:").role("heading");
  ui::TextBox& numero_ =
      textBox("txtnomov", "Documento Nro.:").column("nromov").limit(10).chars(14).key();
  ui::Label& fecha_ = add<ui::Label>("Desdes", "desdes", "Fecha:").column("fecha_mov");
  ui::ComboBox& cuenta_ = comboBox("txt_cuenta", "Cuenta:");
  ui::ComboBox& pago_ = comboBox("txt_pago", "Tipo de pago").column("tipo_pago");
  ui::ComboBox& tipo_ = comboBox("txtdescri_mov", "Descripción:").column("descri_mov");
  // Every key, so that nothing typed vanishes: the save names it when it is no amount.
  ui::TextBox& monto_ = textBox("txtmonto_mov", "Monto Movimiento")
                            .column("monto_mov")
                            .holdsAmount()
                            .mayBeNegative()
                            .chars(18);
  ui::TextBox& observaciones_ =
      textBox("txtobserva_mov", "Observ.:").column("observa_mov").limit(200).minChars(44);
};

}  // namespace quimbara
