#pragma once

#include "parameters/editor_parametros.h"

namespace quimbara {

// A lottery or a special play is handed to each of these as its "code - name".

// A seller's parameters for a lottery.
class EditorVenLot : public EditorParametros {
 public:
  EditorVenLot(Sesion& sesion, const db::Record& vendedor, const QString& loteria);

 private:
  void activated() override { cargar(); }
  void closing() override;
  void leer() override;
  bool guardar() override;
  bool borrar() override;
  void declararOcultos();
};

// A seller's parameters for a special play of a lottery.
class EditorVendespec : public EditorParametros {
 public:
  EditorVendespec(Sesion& sesion, const QString& vendedor, const QString& loteria,
                  const QString& jugada);

 private:
  void closing() override;
  void leer() override;
  bool guardar() override;
  bool borrar() override;
};

// A lottery's parameters for a special play.
class EditorLotespec : public EditorParametros {
 public:
  EditorLotespec(Sesion& sesion, const QString& loteria, const QString& jugada);

 private:
  void closing() override;
  void leer() override;
  bool guardar() override;
  bool borrar() override;

  Modo modoLeido_ = Modo::Agregar;
  bool cambiado_ = false;
};

}  // namespace quimbara
