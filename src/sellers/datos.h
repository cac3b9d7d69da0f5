#pragma once

#include "core/formas/editor.h"
#include "core/sesion.h"

namespace quimbara::datos {

// Every seller with his whole record, his access key included.
db::Recordset fichasDeVendedores(Sesion& sesion);
// The record has the columns of that list, with codes and numbers as they are to be stored.
bool grabarVendedor(Sesion& sesion, Modo modo, const db::Record& vendedor);
// What keeps him from being deleted ("tiene tickets"...), or an empty text.
QString impedimentoDeBorrado(Sesion& sesion, const QString& codigo);
// A refusal is an error.
void eliminarVendedor(Sesion& sesion, const QString& codigo);

db::Recordset regionesParaVendedor(Sesion& sesion);
db::Recordset alcaldiasDeRegion(Sesion& sesion, const QString& region);

// The row that holds a workstation's settings. The names of the table and of the key's columns
// are always literals of the program.
struct FilaDeEstacion {
  QString tabla;
  db::Record clave;
};

std::optional<db::Record> leerEstacion(Sesion& sesion, const FilaDeEstacion& fila);
// False when the row is gone.
bool grabarEstacion(Sesion& sesion, const FilaDeEstacion& fila, const db::Record& ajustes);
// That update as the operator is shown it, without the password. It is never sent.
QString describirEstacion(const FilaDeEstacion& fila, const db::Record& ajustes);

}  // namespace quimbara::datos
