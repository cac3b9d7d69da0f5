#include "sellers/datos.h"

namespace quimbara::datos {
namespace {

// In the order in which ACTVEN takes them.
const QStringList kParametrosDeVenta{
    "lim_digito", "premio_digito", "comi_digito", "montom_digito", "lim_numa",    "lim_numb",
    "comispar",   "premiopar",     "montom_par",  "sencillo_par",  "lim_tri",     "lim_ter",
    "comi_tri",   "comi_ter",      "minimo_tri",  "minimo_ter",    "p_tri_1",     "p_tri_2",
    "p_tri_3",    "p_ter_1",       "p_ter_2",     "p_ter_3",       "pagacomodin", "montocomodin"};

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
  db::Command orden = sesion.procedimiento("ACTVEN");
  orden.with(xmodo(modo), vendedor["codvendedor"], vendedor["nombre_vend"],
             vendedor["direccion_vend"], vendedor["telefono_vend"], vendedor["clave_vend"],
             vendedor["email_vend"], vendedor["estado_vend"], vendedor["tipode_pago"], "", "",
             vendedor["perteneceal"], 0, vendedor["diascaduca"], vendedor["comision_jefe"],
             vendedor["impuesto"], "0", vendedor["rif"], vendedor["nit"]);
  for (const QString& parametro : kParametrosDeVenta) orden.with(vendedor[parametro]);
  return orden.with("0", sesion.codigo_operador).timeout(900).run().succeeded();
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
