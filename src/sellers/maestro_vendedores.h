#pragma once

#include "core/formas/maestro.h"
#include "sellers/ficha_vendedor.h"

namespace quimbara {

class MaestroVendedores : public Maestro {
 public:
  explicit MaestroVendedores(Sesion& sesion);

 private:
  void activated() override;
  db::Recordset leer() override;
  void mostrarDetalle(const db::Record& vendedor) override;
  void nuevo() override;
  void modificar(const db::Record& vendedor) override;
  void eliminar(const db::Record& vendedor) override;
  void borrar(const QString& codigo);
  bool impedido(const QString& codigo);
  // A handler that opens the window for the current seller, to whom the list then returns.
  ui::Handler abridorDe(const QString& ventana);
  void declararBotonesOcultos();

  FichaVendedor ficha_{*this, FichaVendedor::Consulta};
  ui::Button& permisos_ = button("Command44", "&Permisos", abridorDe("permisoespejo"));
};

}  // namespace quimbara
