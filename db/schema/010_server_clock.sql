-- The dates and times that an insert leaves out are the server's, whatever time zone the session
-- sets: triggers fill them (preparar_ticket() and poner_reloj() in db/procedures/). These defaults
-- took the session's zone, and would have filled the columns before the triggers could.
ALTER TABLE tickets ALTER fechaticket DROP DEFAULT, ALTER horaticket DROP DEFAULT;
ALTER TABLE premiar ALTER horapremio DROP DEFAULT;
ALTER TABLE premiarv ALTER horapremio DROP DEFAULT;
ALTER TABLE mensajes ALTER enviado DROP DEFAULT;
ALTER TABLE bitacora ALTER fecha DROP DEFAULT, ALTER hora DROP DEFAULT;
ALTER TABLE movimientos ALTER fecha_mov DROP DEFAULT, ALTER hora_mov DROP DEFAULT;
ALTER TABLE gastos ALTER fecha_gasto DROP DEFAULT;
