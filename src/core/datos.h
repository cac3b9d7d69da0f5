#pragma once

#include "core/formas/editor.h"
#include "core/sesion.h"

namespace quimbara::datos {

// The address that the look-up server has for a server name; "0" when it knows none.
QString obtencionip(Sesion& sesion, const QString& enganche, const QString& nombre);
db::Result validarOperador(Sesion& sesion, const QString& codigo, const QString& clave);
// What scripts/db recorded in the house: see core/acceso/version_de_la_base.h.
QStringList archivosAplicados(Sesion& sesion);
QStringList procedimientosCargados(Sesion& sesion);

void leerListasCompartidas(Sesion& sesion);
// Every seller, with only his code, name and group head: the rows of rs_vendedores.
db::Recordset vendedores(Sesion& sesion);
void limpiarVentas(Sesion& sesion);

db::Recordset operadores(Sesion& sesion);
bool grabarOperador(Sesion& sesion, Modo modo, const db::Record& operador);
// What ACTOPR answers when asked to delete the only operator left, and to delete, or take right
// 08 from, the last operator who holds it.
inline constexpr int kUltimoOperador = 2;
inline constexpr int kUltimoQueGuarda = 3;
// ACTOPR's return value: 0 deleted.
int eliminarOperador(Sesion& sesion, const QString& codigo);
QString permisosDeOperador(Sesion& sesion, const QString& codigo);
// ACTOPR's return value: 0 saved.
int grabarPermisosDeOperador(Sesion& sesion, const QString& codigo, const QString& permisos);

db::Recordset destinatarios(Sesion& sesion);
bool enviarMensaje(Sesion& sesion, const QString& vendedor, const QString& texto);

db::Recordset jugadasEspeciales(Sesion& sesion);

}  // namespace quimbara::datos
