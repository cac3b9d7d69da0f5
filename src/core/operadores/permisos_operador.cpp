/*
 * Edits one operator's rights as a single string, read and saved through datos, with the captions
 * taken from kPermisos.
 */
#include "core/datos.h"
#include "core/operadores/operadores.h"
#include "core/permisos.h"

namespace quimbara {

PermisosOperador::PermisosOperador(Sesion& sesion, const QString& operador)
    : ListaPermisos(sesion, "permisobanca", "Permisos Operador", operador, {rotulosDePermisos()}),
      operador_(operador) {}

QString PermisosOperador::leer() { return datos::permisosDeOperador(sesion(), operador_); }

bool PermisosOperador::grabar(const QString& permisos) {
  const int respuesta = datos::grabarPermisosDeOperador(sesion(), operador_, permisos);
  // Only the refusal to leave nobody with right 08 goes on to the message below; 0 is success. The
  // refusal returns false, as any failed save does.
  if (respuesta != datos::kUltimoQueGuarda) return informarResultado(respuesta == 0);
  rechazar(
      "No se puede quitar el permiso 08 al último operador que lo tiene: nadie podría administrar "
      "los operadores");
  return false;
}

}  // namespace quimbara
