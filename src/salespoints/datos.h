#pragma once

#include "core/formas/editor.h"
#include "core/sesion.h"

namespace quimbara::datos {

// The functions that take a user take a record with the columns of this list.
db::Recordset usuariosDeTaquilla(Sesion& sesion);
bool grabarUsuario(Sesion& sesion, Modo modo, const db::Record& usuario);
bool eliminarUsuario(Sesion& sesion, const db::Record& usuario);
QString permisosDeUsuario(Sesion& sesion, const db::Record& usuario);
bool grabarPermisosDeUsuario(Sesion& sesion, const db::Record& usuario, const QString& permisos);

QString permisosDeVendedor(Sesion& sesion, const QString& codigo);
bool grabarPermisosDeVendedor(Sesion& sesion, const QString& codigo, const QString& permisos);

// The values are the search procedure's modes.
enum class Busqueda {
  VendedoresPorCodigo = 1,
  VendedoresPorNombre,
  SerialesPorSerial,
  SerialesPorVendedor
};

db::Recordset seriales(Sesion& sesion);
db::Recordset vendedoresParaSerial(Sesion& sesion);
db::Recordset buscarParaSerial(Sesion& sesion, Busqueda busqueda, const QString& texto);
bool asignarSerial(Sesion& sesion, const db::Record& serial, const QString& vendedor);
bool eliminarSerial(Sesion& sesion, const QString& serial);

}  // namespace quimbara::datos
