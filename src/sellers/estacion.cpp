#include "sellers/estacion.h"

#include "sellers/codigos.h"

namespace quimbara {
namespace {

// A box that does not select its text on getting the focus.
class CajaDeAjuste : public ui::TextBox {
 public:
  using TextBox::TextBox;

 private:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    deselect();
  }
};

}  // namespace

Estacion::Estacion(Sesion& sesion, TipoDeEstacion tipo)
    : Ventana(sesion, tipo.nombre,
              "Configuración de la Estación de Trabajo para > " + tipo.titular),
      tipo_(std::move(tipo)) {
  // Until the stored settings have been read, saving would blank them all.
  grabar_.setEnabled(false);
  setContent(ui::table({{ui::group("< Parametros del ticket >", parametrosDelTicket()),
                         ui::group("< Parametros de Funcionamiento del Sistema >",
                                   parametrosDeFuncionamiento())},
                        {ui::group("< Parametros de Comunicación >", parametrosDeComunicacion()),
                         ui::group("< Trabajo OFF LINE >", trabajoOffLine())}}),
             {grabar_, closeButton("Salir", "&Regresar")});
  ordenarTabulacion();
}

bool Estacion::retomar(const QString& nombre) {
  ui::Window* abierta = ui::Window::find(nombre);
  if (abierta) abierta->present();
  return abierta != nullptr;
}

ui::Item Estacion::parametrosDelTicket() {
  const auto cifra = [this](const char* nombre, const char* columna, const char* etiqueta,
                            int digitos) -> ui::TextBox& {
    return caja(nombre, columna, etiqueta, digitos).filter(ui::keys::digits);
  };
  auto& margen = cifra("Text4", "MargenIzquierdo", "Margen Izquierdo", 2);
  auto& filas = cifra("Text5", "FilasSalto", "Filas del Salto", 2);
  auto& columnas = cifra("Text6", "nrocolumnas", "Numero de Columnas", tipo_.digitosDeColumnas);
  auto& letra =
      caja("Text7", "TipoLetra", "Letra (Normal , Comprimida)", 1).filter(ui::keys::oneOf("CN"));
  auto& dias = cifra("Text1", "Diascaduca", "Dias Validos del Premio", 2);
  auto& impresora =
      lista("Combo1", "PuertoPrinter", "Puerto de la Impresora", tipo_.impresoras, 50);

  const auto pasar = [this](ui::TextBox& desde, QWidget& hasta) {
    onKey(desde, Qt::Key_Return, [&desde, &hasta] {
      if (!isBlank(desde.text())) hasta.setFocus();
    });
  };
  pasar(margen, filas);
  pasar(filas, columnas);
  pasar(columnas, letra);
  pasar(dias, impresora);
  onKey(letra, Qt::Key_Return, [&letra, &dias] {
    if (letra.text() == u"C" || letra.text() == u"N") dias.setFocus();
  });

  ui::Items campos{margen, filas, columnas, letra, dias, impresora};
  if (tipo_.conTiempoDeAnular) campos << cifra("Text17", "TiempoAnular", "Tiempo para Anular", 2);
  return ui::form(campos);
}

ui::Item Estacion::parametrosDeComunicacion() {
  return ui::form(
      {lista("Combo2", "PuertoFax", "Puerto del FAX MODEM", {"COM1", "COM2", "COM3", "COM4"}, 50),
       lista("Combo3", "VelocidadFax", "Velocidad ( B.P.S. )",
             {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}, 20),
       ui::row({caja("Text9", "CodTel1", "Número Teléfonico de la Banca", 4),
                caja("Text10", "Nrotel1", {}, 10), ui::stretch()}),
       ui::row({caja("Text11", "CodTel2", "Número Alterno de la Banca", 4),
                caja("Text12", "Nrotel2", {}, 10), ui::stretch()}),
       caja("Text8", "LetraDisquete", "Letra que identifica la Unidad de Disquete", 1)});
}

ui::Item Estacion::parametrosDeFuncionamiento() {
  return ui::form({caja("Text16", "BDONLine", "Accesar B.D. On Line", 20),
                   caja("Text15", "DIRIP_1", "Dirección IP Primaria", 15),
                   caja("Text14", "DIRIP_2", "Dirección IP Secundaria", 15), "Modo de Trabajo",
                   *modos_[0], *modos_[1], *modos_[2]});
}

ui::Item Estacion::trabajoOffLine() {
  return ui::form({caja("Text13", "DIRIP_OFFLine", "Dirección IP Off Line", 15),
                   caja("Text2", "BDOFFLINE", "B.D. off line", 20),
                   caja("Text3", "claveoffline", "Clave para trabajar off line", 10).masked()});
}

// The layout gives the order, but for the voiding time, which comes after the buttons.
void Estacion::ordenarTabulacion() {
  if (!tipo_.conTiempoDeAnular) return;
  setTabOrder(findChild<QWidget*>("Salir"), findChild<QWidget*>("Text17"));
}

ui::TextBox& Estacion::caja(const QString& nombre, const QString& columna, const QString& etiqueta,
                            int limite) {
  ui::TextBox& ajuste = add<CajaDeAjuste>(nombre, etiqueta).column(columna).limit(limite);
  // Trailing blanks too are saved back as they were stored.
  return ajuste.format(&db::Value::text).chars(std::max(limite, 4));
}

// The limit is the width of the column, so it never cuts a stored value.
ui::ComboBox& Estacion::lista(const QString& nombre, const QString& columna,
                              const QString& etiqueta, const QStringList& items, int limite) {
  ui::ComboBox& combo = comboBox(nombre, etiqueta).column(columna).options(items);
  combo.lineEdit()->setMaxLength(limite);
  return combo;
}

void Estacion::loaded() {
  const auto guardada = datos::leerEstacion(sesion(), tipo_.fila);
  if (!informarSiFalla(guardada.has_value())) return;

  db::Record ajustes = tipo_.porOmision;
  for (const char* columna : {"MargenIzquierdo", "FilasSalto", "Diascaduca", "ModoTrabajo"}) {
    ajustes.set(columna, "0");
  }
  for (const QString& columna : guardada->columns()) {
    if (!(*guardada)[columna].isNull()) ajustes.set(columna, (*guardada)[columna]);
  }
  display(ajustes);
  for (size_t modo = 0; modo < modos_.size(); ++modo) {
    modos_[modo]->setChecked(ajustes["ModoTrabajo"].text() == QString::number(modo));
  }
  grabar_.setEnabled(true);
}

void Estacion::grabar() {
  db::Record ajustes = values().set("ModoTrabajo", "");
  for (size_t modo = 0; modo < modos_.size(); ++modo) {
    if (modos_[modo]->isChecked()) ajustes.set("ModoTrabajo", QString::number(modo));
  }
  ajustes.set("Diascaduca", ajustes["Diascaduca"].orElse(kDiasCaducaPorOmision));

  if (tipo_.muestraSentencia) ui::tell(datos::describirEstacion(tipo_.fila, ajustes));
  if (informarSiFalla(datos::grabarEstacion(sesion(), tipo_.fila, ajustes))) {
    ui::tell("Se Actualizo Correctamente...");
  }
}

EstacionVendedor::EstacionVendedor(Sesion& sesion, const db::Record& vendedor)
    : Estacion(sesion,
               {.nombre = "Form19",
                .titular = itemDe(vendedor, "codvendedor", "nombre_vend", " "),
                .fila = {"VENDEDOR", db::Record().set("CODVendedor", vendedor["codvendedor"])},
                .impresoras = {"LPT1", "LPT2", "LPT3", "LPT4", "WINDOWS"},
                .porOmision = db::Record().set("TiempoAnular", "5"),
                .digitosDeColumnas = 1,
                .conTiempoDeAnular = true,
                .muestraSentencia = true}) {}

}  // namespace quimbara
