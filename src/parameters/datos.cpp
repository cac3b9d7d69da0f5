#include "parameters/datos.h"

namespace quimbara::datos {
namespace {

// In the order of the procedures' parameters.
const QStringList kTriplesYTerminales{"Minimo_tri", "Minimo_ter", "Lim_Tri", "Lim_ter",
                                      "Comi_Tri",   "Comi_Ter",   "P_tri_1", "P_tri_2",
                                      "P_tri_3",    "P_ter_1",    "P_ter_2", "P_ter_3"};
const QStringList kMontosVenLot =
    kTriplesYTerminales +
    QStringList{"Montom_digito", "Lim_digito", "Comi_digito", "Premio_digito", "Lim_NumA",
                "Lim_numB",      "Montom_par", "Comispar",    "PremioPar",     "Sencillo_Par"};

// A null stays null.
QList<db::Value> argumentos(const db::Record& valores, const QStringList& columnas) {
  QList<db::Value> lista;
  for (const QString& columna : columnas) {
    const db::Value& valor = valores[columna];
    lista << (valor.isNull() ? valor : comaapunto(valor.text()));
  }
  return lista;
}

// For the modes that ignore the amounts.
QList<db::Value> ceros(const QStringList& columnas) {
  return QList<db::Value>(columnas.size(), "0");
}

const char* modoSegun(const db::Command& busqueda) {
  return xmodo(busqueda.rows().isEmpty() ? Modo::Agregar : Modo::Modificar);
}

bool parametroslotespec(Sesion& sesion, const char* modo, const ClaveParametros& clave,
                        const QList<db::Value>& montos) {
  return sesion.procedimiento("parametroslotespec")
      .with(modo, clave.loteria, clave.especial)
      .withAll(montos)
      .run()
      .succeeded();
}

QString unirCodigos(const QStringList& codigos, int ancho) {
  QString todos;
  for (const QString& codigo : codigos) todos += codigo.leftJustified(ancho);
  return todos;
}

}  // namespace

db::Recordset listaVenLot(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.procedimiento("dspvenlot").with(clave.vendedor).rows();
}

std::optional<db::Record> leerVenLot(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.procedimiento("ACTVENDLOTE")
      .with(clave.vendedor, clave.loteria)
      .withAll(ceros(kMontosVenLot))
      .with(" ", 0, 0, "0", "3", 0)
      .rows()
      .first();
}

bool grabarVenLot(Sesion& sesion, const ClaveParametros& clave, const db::Record& valores) {
  const char* modo =
      modoSegun(sesion.procedimiento("busVENDLOTE").with(clave.vendedor, clave.loteria));
  return sesion.procedimiento("ACTVENDLOTE")
      .with(clave.vendedor, clave.loteria)
      .withAll(argumentos(valores, kMontosVenLot))
      .withAll(argumentos(valores, {"Pagacomodin", "Montocomodin", "Comision_Jefe", "tipode_pago"}))
      .with(modo, comaapunto(valores["IMPUESTO"].text()), sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

void eliminarVenLot(Sesion& sesion, const ClaveParametros& clave) {
  sesion.sentencia("DELETE FROM VEN_LOT WHERE CODVENDEDOR = $1 AND COD_LOT = $2")
      .with(clave.vendedor, clave.loteria)
      .run();
}

db::Recordset jugadasConParametros(Sesion& sesion) {
  return sesion.sentencia("SELECT * FROM jugadas ORDER BY especial").rows();
}

db::Recordset listaVendespec(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.procedimiento("dspvendespec").with(clave.vendedor, clave.especial).rows();
}

std::optional<db::Record> leerVendespec(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.procedimiento("ACTVENDJUGES")
      .with(clave.vendedor, clave.loteria, clave.especial)
      .withAll(ceros(kTriplesYTerminales))
      .with("1", "0", "3")
      .rows()
      .first();
}

bool grabarVendespec(Sesion& sesion, const ClaveParametros& clave, const db::Record& valores) {
  const char* modo = modoSegun(
      sesion.procedimiento("busVENDLOTEspe").with(clave.vendedor, clave.loteria, clave.especial));
  return sesion.procedimiento("ACTVENDJUGES")
      .with(clave.vendedor, clave.loteria, clave.especial)
      .withAll(argumentos(valores, kTriplesYTerminales))
      .with(valores["tipode_pago"], comaapunto(valores["Comision_Jefe"].text()), modo,
            sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

void eliminarVendespec(Sesion& sesion, const ClaveParametros& clave) {
  sesion
      .sentencia("DELETE FROM vendespec WHERE codvendedor = $1 AND COD_LOT = $2 AND ESPECIAL = $3")
      .with(clave.vendedor, clave.loteria, clave.especial)
      .run();
}

bool actualizarColumna(Sesion& sesion, const ClaveParametros& clave, const QString& columna,
                       const QString& valor) {
  db::Command llamada = sesion.procedimiento("actvenlotcol").with(clave.vendedor, columna, valor);
  if (clave.especial.isEmpty()) return llamada.with("ven_lot").run().succeeded();
  return llamada.with("vendespec", clave.especial, sesion.codigo_operador).run().succeeded();
}

db::Recordset listaLotespec(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.procedimiento("dspparamlotespec").with(clave.loteria).rows();
}

std::optional<db::Record> leerLotespec(Sesion& sesion, const ClaveParametros& clave) {
  return sesion.sentencia("SELECT * FROM LOTESPEC WHERE COD_LOT = $1 AND ESPECIAL = $2")
      .with(clave.loteria, clave.especial)
      .rows()
      .first();
}

bool grabarLotespec(Sesion& sesion, Modo modo, const ClaveParametros& clave,
                    const db::Record& valores) {
  return parametroslotespec(sesion, modo == Modo::Agregar ? "A" : "M", clave,
                            argumentos(valores, kTriplesYTerminales));
}

bool eliminarLotespec(Sesion& sesion, const ClaveParametros& clave) {
  return parametroslotespec(sesion, "B", clave, ceros(kTriplesYTerminales));
}

bool ajustarParametros(Sesion& sesion, const QStringList& vendedores, const QStringList& loterias,
                       const TextosDeAjuste& ajuste) {
  return sesion.procedimiento("ajustaparametros_animales")
      .with(unirCodigos(vendedores, 5), unirCodigos(loterias, 3), ajuste.cadenaajuste,
            ajuste.campos, ajuste.valores, sesion.codigo_operador)
      .timeout(900)
      .run()
      .succeeded();
}

std::optional<db::Record> leerParametrosBanca(Sesion& sesion) {
  return sesion.procedimiento("dsppb").rows().first();
}

void grabarParametrosBanca(Sesion& sesion, const db::Record& valores) {
  sesion.procedimiento("ACTPARAM")
      .with(valores["msgticket"], valores["tiempo_anula"], valores["Name_banca"],
            valores["tasa_venta"], valores["tasa_premio"], comaapunto(valores["montom"].text()),
            sesion.codigo_operador)
      .run();
}

}  // namespace quimbara::datos
