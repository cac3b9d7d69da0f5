#pragma once

#include <array>

namespace quimbara {

// The answers of PAGATICKETnew that the desk reads. The database keeps their one list
// (respuestas_de_pago() in db/procedures/tickets_payment.sql), and a test holds each code here to
// the code of its key there.
enum Veredicto {
  kConforme = 0,
  kSinPremio = 3,
  kSinProcesar = 4,
  kOtroPremio = 5,
  kCancelado = 6,
  kCaducado = 7,
  kNoExiste = 8,
  kAnulado = 9,
  kAislamiento = 12,
  // Not of this server: the desk's answer for a payment that another system had registered.
  kYaRegistrado = 55,
};

// What the desk says of a ticket with that answer, after "El Ticket con el serial " and the serial.
struct FinalDePago {
  Veredicto veredicto;
  const char* clave;  // its key in the database's list; null for kYaRegistrado
  const char* mensaje;
};

inline constexpr std::array kFinalesDePago{
    FinalDePago{kConforme, "pagable", " se ha registrado como cancelado con exito!"},
    FinalDePago{kSinPremio, "sin_premio", " no esta premiado!"},
    FinalDePago{kSinProcesar, "sin_procesar",
                " tiene sorteos sin resultado o sin procesar: su premio aún no se conoce!"},
    FinalDePago{kOtroPremio, "otro_premio",
                " ya no tiene el premio mostrado y no se ha pagado: verifíquelo de nuevo!"},
    FinalDePago{kCancelado, "pagado", " ya ha sido cancelado!"},
    FinalDePago{kCaducado, "caducado", " esta caducado!"},
    FinalDePago{kNoExiste, "no_existe", " no existe!"},
    FinalDePago{kAnulado, "anulado", " ha sido anulado!"},
    FinalDePago{kAislamiento, "aislamiento",
                " no se ha pagado: el pago se hace solo con el aislamiento read committed!"},
    FinalDePago{kYaRegistrado, nullptr, " ya fue registrado como pagado!"}};

}  // namespace quimbara
