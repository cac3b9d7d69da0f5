#include "salespoints/usuarios.h"

namespace quimbara {
namespace {

db::Record ajustesPorOmision() {
  return db::Record()
      .set("nrocolumnas", "40")
      .set("TipoLetra", "N")
      .set("PuertoPrinter", "LPT1")
      .set("PuertoFax", "COM1")
      .set("VelocidadFax", "9600")
      .set("CodTel1", "0212")
      .set("LetraDisquete", "A")
      .set("DIRIP_1", "127.0.0.1")
      .set("DIRIP_OFFLine", "127.0.0.1");
}

}  // namespace

EstacionUsuario::EstacionUsuario(Sesion& sesion, const db::Record& usuario)
    : Estacion(sesion,
               {.nombre = "Form20",
                .titular = itemDe(usuario, "codvendedor", "nombre_vend") + " - " +
                           itemDe(usuario, "usuario", "nombre_usua", " "),
                .fila = {"USUARIOs", db::Record()
                                         .set("CODVendedor", usuario["codvendedor"])
                                         .set("USUARIO", usuario["usuario"])},
                .impresoras = {"LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2", "COM3", "COM4"},
                .porOmision = ajustesPorOmision()}) {}

}  // namespace quimbara
