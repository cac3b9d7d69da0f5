#pragma once

#include "core/mensajes.h"

namespace quimbara {

// The delete question of the sellers and of their users, which has the program's own title.
inline bool confirmarBaja() {
  return ui::ask("¿Deseas Eliminar la información Seleccionada?", ui::Icon::Critical, kBackOffice,
                 ui::Answer::No);
}

}  // namespace quimbara
