#pragma once

#include "core/formas/editor.h"
#include "parameters/textos_de_ajuste.h"

namespace quimbara {

// Names a row of parameters, or with some of its codes empty, a list of them.
struct ClaveParametros {
  QString vendedor;
  QString loteria;
  QString especial;
};

namespace datos {

// A seller's parameters for a lottery: VEN_LOT. The save adds or modifies by what it finds.
db::Recordset listaVenLot(Sesion& sesion, const ClaveParametros& clave);
std::optional<db::Record> leerVenLot(Sesion& sesion, const ClaveParametros& clave);
bool grabarVenLot(Sesion& sesion, const ClaveParametros& clave, const db::Record& valores);
void eliminarVenLot(Sesion& sesion, const ClaveParametros& clave);

// A seller's parameters for a special play of a lottery: vendespec. Likewise.
db::Recordset jugadasConParametros(Sesion& sesion);
db::Recordset listaVendespec(Sesion& sesion, const ClaveParametros& clave);
std::optional<db::Record> leerVendespec(Sesion& sesion, const ClaveParametros& clave);
bool grabarVendespec(Sesion& sesion, const ClaveParametros& clave, const db::Record& valores);
void eliminarVendespec(Sesion& sesion, const ClaveParametros& clave);

// In the seller's rows of vendespec when the key names a special play, else in those of VEN_LOT.
bool actualizarColumna(Sesion& sesion, const ClaveParametros& clave, const QString& columna,
                       const QString& valor);

// A lottery's parameters for a special play: LOTESPEC.
db::Recordset listaLotespec(Sesion& sesion, const ClaveParametros& clave);
std::optional<db::Record> leerLotespec(Sesion& sesion, const ClaveParametros& clave);
bool grabarLotespec(Sesion& sesion, Modo modo, const ClaveParametros& clave,
                    const db::Record& valores);
bool eliminarLotespec(Sesion& sesion, const ClaveParametros& clave);

bool ajustarParametros(Sesion& sesion, const QStringList& vendedores, const QStringList& loterias,
                       const TextosDeAjuste& ajuste);

std::optional<db::Record> leerParametrosBanca(Sesion& sesion);
// A refusal throws.
void grabarParametrosBanca(Sesion& sesion, const db::Record& valores);

}  // namespace datos
}  // namespace quimbara
