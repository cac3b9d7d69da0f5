#include "prizes/catalogo_premios.h"

#include "prizes/datos.h"
#include "prizes/premiar_animales.h"
#include "prizes/premiar_numeros.h"

namespace quimbara {

CatalogoPremios::CatalogoPremios(Sesion& sesion)
    : Ventana(sesion, "Form38", "Catalogo de Premios") {
  sorteos_.minRows(14).columns({{"cod_lot", "Codigo", 1100},
                                {"desc_lot", "Descripción", 3500},
                                {"pri_terminal", "Premio"},
                                {"desc_animal", "Animalito", 2200}});
  fecha_.onCommitted([this] { mostrar_grid(); });
  const ui::Handler registrar =
      sorteos_.withCurrent([this](const db::Record& sorteo) { abrirResultado(sorteo); });
  // Whatever its caption says, 16 is the right to the line-up.
  const auto procesar = [this] {
    if (exigirPermiso("17")) abrir("Form37");
  };

  const ui::Item filtros = ui::row({opcion(1, "Todas"), opcion(2, "Premiados"),
                                    opcion(3, "No Premiados"), opcion(4, "No premiados x Hora")});
  setContent(ui::column({ui::row({fecha_, ui::stretch(), ui::group({}, filtros, "Frame3")}),
                         label("Label1", "Loterias:").role("caption"), ui::grow(sorteos_)}),
             {button("XPButton11", "16 . - Procesar Resultados", procesar), ui::stretch(),
              button("Command1", "Registrar - Modificar Premio", registrar).primary(),
              closeButton("XPButton1", "Regresar")});
  sorteos_.setFocus();
  onKey(sorteos_, Qt::Key_Return, registrar);
  closeOnEscape();
}

ui::Option& CatalogoPremios::opcion(int filtro, const QString& rotulo) {
  ui::Option& boton = option(QString("Option%1").arg(filtro), rotulo);
  boton.setChecked(filtro == filtro_);
  return boton.onClick([this, filtro] {
    filtro_ = filtro;
    mostrar_grid();
  });
}

void CatalogoPremios::loaded() { fecha_.setDate(sesion().fechaservidor().fecha()); }

void CatalogoPremios::mostrar_grid() {
  // If the reading fails, one date's results must not be left to be saved under another.
  sorteos_.setRows({});
  fecha_.setDate(fecha_.date());  // one still being typed counts as settled once it is listed
  sorteos_.setRows(datos::sorteosDelCatalogo(sesion(), fecha_.date(), filtro_), marcador_grid_);
}

// A draw of pairs, or of any other mixture of plays, has no window here.
void CatalogoPremios::abrirResultado(const db::Record& sorteo) {
  const bool especiales = sorteo["juegaespecial"].yes();
  const bool animales = sorteo["juegapar"].yes();
  const bool sencillo = sorteo["lim_numb"].decimal() == 0;
  if (sorteo["jueganormal"].yes() || (sencillo && especiales && !animales)) {
    marcador_grid_ = sorteos_.currentRow();
    crear<PremiarNumeros>(sorteo, fecha_.date()).presentModal();
  } else if (sencillo && animales && !especiales) {
    marcador_grid_ = sorteos_.currentRow();
    crear<PremiarAnimal>(sorteo, fecha_.date()).presentModal();
  }
}

}  // namespace quimbara
