/*
 * Asks before a line-up is read for a date still to come.
 */
#include "lineup/fecha_futura.h"

#include "platform/ui/message_box.h"

namespace quimbara {

// The || stops at today or earlier, so those dates pass with no question; otherwise the operator's
// answer is the result.
bool confirmarFechaFutura(QDate elegida, QDate hoy) {
  return elegida <= hoy ||
         ui::ask(
             "Esta acción registrará el pago de la cuota automaticamente en la fecha seleccionada "
             "para los vendedores que tenga asignados prestamos y sus respectivas cuotas diarias.\r"
             "Desea en realidad procesar esta fecha?",
             ui::Icon::Question, "Responda!");
}

}  // namespace quimbara
