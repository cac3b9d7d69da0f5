#include "core/formas/editor.h"

namespace quimbara {

Editor::Editor(Sesion& sesion, const QString& nombre, const QString& titulo, Edicion edicion)
    : Ventana(sesion, nombre, titulo),
      grabar_(button("Grabar", "&Grabar", [this] { grabarYCerrar(); }).primary()),
      deshacer_(closeButton("Cancelarcam", "&Deshacer")),
      edicion_(std::move(edicion)) {
  onKey(Qt::Key_Return, [this] { grabar_.click(); });
  closeOnEscape();
}

void Editor::loaded() {
  if (!registro().isEmpty()) display(registro());
  for (ui::Field* campo : fields()) {
    if (campo->isKey() && !agrega()) campo->widget().setEnabled(false);
  }
}

void Editor::grabarYCerrar() {
  if (!camposValidos() || !grabar(values())) return;
  grabado(values());
  close();
}

}  // namespace quimbara
