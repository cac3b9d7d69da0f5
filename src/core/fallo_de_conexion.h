#pragma once

#include "platform/error.h"

namespace quimbara {

// Tells the operator why the connection could not be opened. The standard error routine does so
// by itself; this is for the windows that have a routine of their own.
void explicarFalloDeConexion(const Error& causa);

}  // namespace quimbara
