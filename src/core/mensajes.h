#pragma once

#include <QString>

#include "platform/error.h"
#include "platform/ui/message_box.h"

namespace quimbara {

inline const QString kAtencion = "Atención!";
inline const QString kBackOffice = "Quimbara 2007 - BACK OFFICE";
inline const QString kPuntoDeVenta = "Quimbara 2007 - PUNTO DE VENTA";
inline const QString kExito = "La transacción ha sido realizada con éxito!";
inline const QString kProblema = "Ha ocurrido un problema tratando de realizar la transacción";

// An information message, and a critical one.
void informar(const QString& texto, const QString& titulo = kAtencion);
void rechazar(const QString& texto, const QString& titulo = kAtencion);

// The standard answers to a save; both return `hecho`. The second is silent on success.
bool informarResultado(bool hecho);
bool informarSiFalla(bool hecho);

// "¿Deseas Eliminar la información Seleccionada?", with No as the default.
bool confirmarEliminacion(const QString& titulo = "ZOREV ER EDIZ");

// How a window words the standard error routine.
struct FormaDeError {
  bool conNumero = true;
  QString tituloSinConexion = kPuntoDeVenta;
};

void manejoerror(const Error& error, const FormaDeError& forma = {});

}  // namespace quimbara
