#include "sellers/datos.h"

namespace quimbara::datos {
namespace {

// ACTVEN's parameters between the mode and the operator, in its order, named as the columns they
// fill: the seller's particulars, his terms of sale and his region.
const QStringList kParametrosDeActven =
    QStringList{"codvendedor",     "nombre_vend",   "direccion_vend",
                "telefono_vend",   "clave_vend",    "email_vend",
                "estado_vend",     "tipode_pago",   "codigobanco",
                "cuentabanco",     "perteneceal",   "correticks",
                "diascaduca",      "comision_jefe", "impuesto",
                "codigo_alcaldia", "rif",           "nit"} +
    QStringList{"lim_digito", "premio_digito", "comi_digito", "montom_digito", "lim_numa",
                "lim_numb",   "comispar",      "premiopar",   "montom_par",    "sencillo_par",
                "lim_tri",    "lim_ter",       "comi_tri",    "comi_ter",      "minimo_tri",
                "minimo_ter", "p_tri_1",       "p_tri_2",     "p_tri_3",       "p_ter_1",
                "p_ter_2",    "p_ter_3",       "pagacomodin", "montocomodin"} +
    QStringList{"xcodigo_gobernacion"};

// What no seller window keeps: every save stores it as a new seller has it.
const db::Record kFueraDeLaVentana{
    {"codigobanco", "cuentabanco", "correticks", "codigo_alcaldia", "xcodigo_gobernacion"},
    {"", "", 0, "0", "0"}};

const QStringList kAjustesDeEstacion{
    "Diascaduca",   "MargenIzquierdo", "FilasSalto",  "TipoLetra", "PuertoPrinter", "PuertoFax",
    "VelocidadFax", "CodTel1",         "Nrotel1",     "CodTel2",   "Nrotel2",       "LetraDisquete",
    "ModoTrabajo",  "BDONLine",        "DIRIP_1",     "DIRIP_2",   "DIRIP_OFFLine", "BDOFFLINE",
    "nrocolumnas",  "claveoffline",    "TiempoAnular"};

// How a value stands in a statement.
using Escritura = std::function<QString(const db::Value&)>;

Escritura comoArgumento(QList<db::Value>& argumentos) {
  return [&argumentos](const db::Value& valor) {
    argumentos << valor;
    return QString("$%1").arg(argumentos.size());
  };
}

QString condicion(const db::Record& clave, const Escritura& escribir) {
  QStringList partes;
  for (const QString& columna : clave.columns()) {
    partes << columna + " = " + escribir(clave[columna]);
  }
  return " WHERE " + partes.join(" AND ");
}

QString actualizacion(const FilaDeEstacion& fila, const db::Record& ajustes,
                      const Escritura& escribir) {
  QStringList cambios;
  for (const QString& columna : kAjustesDeEstacion) {
    if (ajustes.has(columna)) cambios << columna + " = " + escribir(ajustes[columna]);
  }
  const QString primero = cambios.takeFirst();
  return "UPDATE " + fila.tabla + " SET " + primero + " ," + cambios.join(" , ") +
         condicion(fila.clave, escribir);
}

}  // namespace

db::Recordset fichasDeVendedores(Sesion& sesion) { return sesion.procedimiento("LIST_VEN").rows(); }

bool grabarVendedor(Sesion& sesion, Modo modo, const db::Record& vendedor) {
  db::Record valores = vendedor;
  for (const QString& columna : kFueraDeLaVentana.columns()) {
    valores.set(columna, kFueraDeLaVentana[columna]);
  }
  db::Command orden = sesion.procedimiento("ACTVEN").with(xmodo(modo));
  for (const QString& parametro : kParametrosDeActven) orden.with(valores[parametro]);
  return orden.with(sesion.codigo_operador).timeout(900).run().succeeded();
}

QString impedimentoDeBorrado(Sesion& sesion, const QString& codigo) {
  return sesion.sentencia("SELECT impedimento_de_borrado($1)").with(codigo).rows()[0][0].text();
}

void eliminarVendedor(Sesion& sesion, const QString& codigo) {
  sesion.procedimiento("Borreven").with(codigo).run();
}

db::Recordset regionesParaVendedor(Sesion& sesion) {
  return sesion.procedimiento("DSPGBR").with("0", "00").rows();
}

db::Recordset alcaldiasDeRegion(Sesion& sesion, const QString& region) {
  return sesion.procedimiento("DSPALcdgob").with(region).rows();
}

std::optional<db::Record> leerEstacion(Sesion& sesion, const FilaDeEstacion& fila) {
  QList<db::Value> argumentos;
  const QString consulta =
      "SELECT * FROM " + fila.tabla + condicion(fila.clave, comoArgumento(argumentos));
  return sesion.sentencia(consulta).withAll(argumentos).rows().first();
}

bool grabarEstacion(Sesion& sesion, const FilaDeEstacion& fila, const db::Record& ajustes) {
  QList<db::Value> argumentos;
  const QString sentencia = actualizacion(fila, ajustes, comoArgumento(argumentos));
  return sesion.sentencia(sentencia).withAll(argumentos).run().affected > 0;
}

QString describirEstacion(const FilaDeEstacion& fila, const db::Record& ajustes) {
  return actualizacion(fila, db::Record(ajustes).set("claveoffline", "********"),
                       [](const db::Value& valor) { return "'" + valor.text() + "'"; });
}

}  // namespace quimbara::datos
