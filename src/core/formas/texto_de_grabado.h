#pragma once

#include "core/formas/editor.h"

namespace quimbara {

// How the save of a seller, a special play or a detail is acknowledged; the code follows.
inline QString textoDeGrabado(Modo modo) {
  return modo == Modo::Agregar ? "Se Agrego perfectamente " : "Se Actualizo perfectamente ";
}

}  // namespace quimbara
