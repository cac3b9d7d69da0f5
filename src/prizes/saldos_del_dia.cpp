#include "prizes/saldos_del_dia.h"

#include "output/ventana_texto.h"
#include "prizes/datos.h"

namespace quimbara {
namespace {

// Only ever shown: the row itself is stored by the procedure.
QString comoInsercion(const db::Record& saldo) {
  QStringList valores;
  for (const db::Value& valor : saldo.values()) valores << valor.text();
  return "insert into saldosdias (" + saldo.columns().join(", ") + ") values ('" +
         valores.join("', '") + "')";
}

}  // namespace

void calcularSaldosDelDia(Sesion& sesion, const QString& loteria) {
  VentanaTexto::escribir({});
  const db::Result resultado =
      datos::saldosDelDia(sesion, loteria.trimmed(), sesion.fechaservidor());
  if (resultado.returnValue == 1) return ui::tell("Esta loteria no esta parametrizada");
  if (resultado.returnValue == 2) return ui::tell("NO HAY VENDEDORES SELECCIONADOS");
  for (const db::Record& terminales : resultado.rows()) ui::tell(comoInsercion(terminales));
}

}  // namespace quimbara
