/*
 * Runs the unattended readings and decides whether a failure is told. A lost server is looked up
 * across all open monitors, other failures in the monitor itself; a successful reading clears both
 * notes.
 */
#include "monitoring/monitor.h"

namespace quimbara {

void Monitor::refrescar() {
  try {
    consultar();
  } catch (const Error& error) {
    if (!yaSeAviso(error)) handleError(error);
    return;
  }
  fallando_ = false;
  for (Monitor* monitor : abiertos()) monitor->sinServidor_ = false;
}

// Takes note of the failure too.
bool Monitor::yaSeAviso(const Error& error) {
  const bool perdido = error.fault() == Fault::Closed || error.fault() == Fault::Unreachable ||
                       error.fault() == Fault::OutcomeUnknown;
  if (!perdido) return std::exchange(fallando_, true);
  // Asked before this monitor sets its own flag; otherwise it would find itself and no loss would
  // be told.
  const bool sabido = std::ranges::any_of(abiertos(), &Monitor::sinServidor_);
  sinServidor_ = true;
  return sabido;
}

QList<Monitor*> Monitor::abiertos() {
  QList<Monitor*> monitores;
  for (ui::Window* ventana : all()) {
    if (auto* monitor = dynamic_cast<Monitor*>(ventana)) monitores << monitor;
  }
  return monitores;
}

}  // namespace quimbara
