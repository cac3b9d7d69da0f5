#include "core/formas/editor.h"

#include "platform/typed_amount.h"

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

std::optional<Decimal> Editor::montoDe(ui::TextBox& caja) {
  const auto monto = typedAmount(caja.text());
  if (!monto) {
    rechazar(QString("El valor de \"%1\" no es un monto válido").arg(caja.label()->text()));
    caja.setFocus();
  }
  return monto;
}

void Editor::grabarYCerrar() {
  if (!grabar(values())) return;
  grabado(values());
  close();
}

}  // namespace quimbara
