#include "core/escritorio/guia.h"

#include <QFileInfo>

namespace quimbara {
namespace {

constexpr auto kArchivo = "quimba.html";

}  // namespace

Guia::Guia(Sesion& sesion) : Ventana(sesion, "Guia", "Quimbara: guía del operador") {
  pagina_.setObjectName("Pagina");
  // The guide's own links move within it; any other goes to the desktop.
  pagina_.setOpenExternalLinks(true);
  setContent(ui::grow(pagina_), {closeButton("Regresar", "Regresar")});
  closeOnEscape();
  resize(900, 660);
}

void Guia::loaded() {
  const QString guia = sesion().archivo(kArchivo);
  if (!QFileInfo(guia).isReadable()) {
    informar(QString("No se encontró la guía del operador: falta el archivo %1 en la carpeta del "
                     "programa")
                 .arg(kArchivo));
    close();
    return;
  }
  // As a file, so that the pictures it names are found beside it.
  pagina_.setSource(QUrl::fromLocalFile(guia));
}

}  // namespace quimbara
