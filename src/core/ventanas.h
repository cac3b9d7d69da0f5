#pragma once

#include <QHash>
#include <functional>

#include "platform/ui/window.h"

namespace quimbara {

struct Sesion;

// Opens windows by name, for those who cannot include them. The names are given in src/app/.
class Ventanas {
 public:
  explicit Ventanas(Sesion& sesion) : sesion_(sesion) {}

  // A window built from the session alone is brought forward when it is already open. One whose
  // constructor also takes a record is built afresh at each opening, for the values handed over.
  template <class Clase, class... Fijos>
  void registrar(const QString& nombre, Fijos... fijos) {
    constexpr bool conDatos = std::is_constructible_v<Clase, Sesion&, Fijos..., const db::Record&>;
    fabricas_[nombre] = {conDatos, [=, this]([[maybe_unused]] const db::Record& datos) {
                           if constexpr (conDatos) {
                             return new Clase(sesion_, fijos..., datos);
                           } else {
                             return new Clase(sesion_, fijos...);
                           }
                         }};
  }

  void abrir(const QString& nombre, const db::Record& datos = {}, ui::Window* origen = nullptr);
  QStringList nombres() const { return fabricas_.keys(); }

 private:
  struct Fabrica {
    bool conDatos = false;
    std::function<ui::Window*(const db::Record&)> crear;
  };

  Sesion& sesion_;
  QHash<QString, Fabrica> fabricas_;
};

}  // namespace quimbara
