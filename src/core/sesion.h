#pragma once

#include <QDateTime>

#include "core/instalacion.h"
#include "core/ventanas.h"
#include "platform/db/command.h"
#include "platform/ui/signal.h"

namespace quimbara {

// The server's clock at one moment. Business dates never come from the workstation.
struct FechaServidor {
  QDateTime momento;

  QDate fecha() const { return momento.date(); }
  QString fecha_servidor() const;  // dd/mm/yyyy
  QString hora_servidor() const;   // "HH:mm:ss ", with its trailing blank
};

// The seller and start date chosen in the sales report, whose tickets the ticket views look up.
struct VentaConsultada {
  QString vendedor;  // the whole list item, "code - name"
  QDate fecha;
};

// Everything the whole program shares. It outlives every window.
struct Sesion {
  explicit Sesion(const QString& carpeta);

  // Opens `conexion` to `servidor` and `basedatos`. Throws db::ConnectError.
  void abrirconexion();
  // The installation's login at another server or database.
  db::Address direccion(const QString& host, const QString& base) const;

  // For the gateways: calls on the shared connection.
  db::Command procedimiento(const QString& nombre) { return {conexion, nombre}; }
  db::Command sentencia(const QString& sql) { return db::Command::statement(conexion, sql); }
  FechaServidor fechaservidor();

  // Whether the first two characters of the text occur in the operator's permissions.
  bool validapermiso(const QString& opcion) const;
  QString archivo(const QString& nombre) const { return carpeta + u'/' + nombre; }

  const QString carpeta;  // the program folder
  const Instalacion instalacion;
  db::Connection conexion;
  Ventanas ventanas{*this};
  std::function<void()> terminar;  // ends the program

  QString servidor;
  QString puerto;
  QString basedatos;
  QString codigo_operador;  // as typed at the login
  QString nombre_operador;
  QString permisos_operador;
  QString nombre_banca;

  // Read at the login.
  db::Recordset rs_loterias;
  db::Recordset rs_jugadeta;
  db::Recordset rs_vendedores;
  db::Recordset rs_animales;

  // Set by the sales report while it is open; empty otherwise.
  std::function<VentaConsultada()> ventaConsultada;

  // For the main window.
  ui::Signal<QString> tituloCambiado;
  ui::Signal<> lineupMostrado;
};

}  // namespace quimbara
