#pragma once

#include "core/mensajes.h"
#include "core/sesion.h"
#include "core/textos.h"
#include "platform/ui/window.h"

namespace quimbara {

// A window of the back office: it has the session and the standard error routine.
class Ventana : public ui::Window {
 public:
  Ventana(Sesion& sesion, const QString& nombre, const QString& titulo)
      : Window(nombre, titulo), sesion_(sesion) {}

 protected:
  Sesion& sesion() const { return sesion_; }

  // Opens a window of another folder by its name.
  void abrir(const QString& nombre, const db::Record& datos = {});

  // Builds a window that returns to this one, in place of any open one of the same name. The
  // caller connects to its signals and then calls present() or presentModal().
  template <class Clase, class... Argumentos>
  Clase& crear(Argumentos&&... argumentos) {
    auto* ventana = new Clase(sesion_, std::forward<Argumentos>(argumentos)...);
    adoptar(*ventana);
    return *ventana;
  }

  // False, after saying so, when the operator lacks the right that the text begins with.
  bool exigirPermiso(const QString& opcion);
  // False, once the operator has been told and the focus put there, when a field holds what it
  // cannot give, such as a text that is no amount or no time. Check it before the call, so that
  // the operator is not told of a lost connection.
  bool camposValidos();
  // The amount that the box holds; nothing, once the operator has been told and the focus put
  // there, when its text is no amount. Check it before the call, so that the procedure is never
  // sent what it cannot read.
  std::optional<Decimal> montoDe(ui::TextBox& caja);
  // For the few windows that end the program when the server cannot be reached.
  bool conectarOTerminar(const QString& titulo = kBackOffice);

  // The error routine's wording: for the whole window, or for one piece of work.
  void formaDeError(FormaDeError forma) { forma_ = std::move(forma); }
  bool proteger(const FormaDeError& forma, const ui::Handler& trabajo);
  void handleError(const Error& error) override { manejoerror(error, forma_); }

 private:
  void adoptar(ui::Window& ventana);

  Sesion& sesion_;
  FormaDeError forma_;
};

}  // namespace quimbara
