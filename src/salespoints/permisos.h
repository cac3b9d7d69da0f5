#pragma once

#include "core/formas/lista_permisos.h"

namespace quimbara {

// The sales-point program reads both strings, so their codes and layout never change.

// The options of the sales-point program that one of its users may use.
class PermisosUsuario : public ListaPermisos {
 public:
  PermisosUsuario(Sesion& sesion, const db::Record& usuario);

 private:
  QString leer() override;
  bool grabar(const QString& permisos) override;

  const db::Record usuario_;
};

// What a seller may consult.
class PermisosVendedor : public ListaPermisos {
 public:
  PermisosVendedor(Sesion& sesion, const db::Record& vendedor);

 private:
  QString leer() override;
  bool grabar(const QString& permisos) override;

  const QString codigo_;
};

}  // namespace quimbara
