#pragma once

#include "core/ventanas.h"

namespace quimbara {

// Says which class stands behind each name that a window is opened by.
void registrarVentanas(Ventanas& ventanas);

}  // namespace quimbara
