/*
 * Builds seven day rows, each a tick and a time, bound to numbered columns of the record. The same
 * rows serve a read-only view and an editor; the use chosen at construction decides the kind of
 * time box. Layout and tab order are both derived from the stored rows.
 */
#include "lotteries/horario.h"

#include "platform/ui/time_box.h"

namespace quimbara {
namespace {

const QStringList kDias{"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};

// Days count from 1 while kDias counts from 0: Monday is dia_1 and hora_1 but kDias[0].
QString columnaDia(int dia) { return QString("dia_%1").arg(dia); }
QString columnaHora(int dia) { return QString("hora_%1").arg(dia); }

QWidget& horaDeConsulta(ui::Window& ventana, int dia) {
  // Days 1 to 7 give the names Text25 to Text31.
  auto* caja = new ui::TextBox(ventana, QString("Text%1").arg(24 + dia));
  return caja->column(columnaHora(dia)).readOnly().chars(11);
}

QWidget& horaDeCaptura(ui::Window& ventana, int dia) {
  auto* caja = new ui::TimeBox(ventana, QString("DTPicker%1").arg(dia), QTime(23, 59, 59));
  caja->setAccessibleName(kDias[dia - 1]);
  return caja->column(columnaHora(dia));
}

}  // namespace

QStringList columnasDeHorario() {
  QStringList columnas;
  // The kind of column is the outer loop because the saving call is positional: all the days go
  // before the first hour.
  for (const auto columna : {columnaDia, columnaHora}) {
    for (int dia = 1; dia <= kDias.size(); ++dia) columnas << columna(dia);
  }
  return columnas;
}

Horario::Horario(ui::Window& ventana, Uso uso) {
  for (int dia = 1; dia <= kDias.size(); ++dia) {
    auto* juega = new ui::CheckBox(ventana, QString("Check%1").arg(dia), kDias[dia - 1]);
    juega->column(columnaDia(dia));
    if (uso == Consulta) juega->readOnly();
    dias_.append(ui::Items{ui::grow(*juega), uso == Consulta ? horaDeConsulta(ventana, dia)
                                                             : horaDeCaptura(ventana, dia)});
  }
}

ui::Item Horario::marco() const {
  // Each call would wrap the same controls in another frame.
  QGroupBox& marco = ui::group("< D i a s     y      H o r a s    Limite >", ui::table(dias_));
  marco.setMinimumWidth(290);  // for its title
  return marco;
}

QList<std::reference_wrapper<QWidget>> Horario::controles() const {
  // Fourteen controls, Monday's tick first and Sunday's time last; the lottery editor splices them
  // into its tab order.
  QList<std::reference_wrapper<QWidget>> controles;
  for (const ui::Items& dia : dias_) {
    for (const ui::Item& control : dia) controles.append(*control.widget);
  }
  return controles;
}

}  // namespace quimbara
