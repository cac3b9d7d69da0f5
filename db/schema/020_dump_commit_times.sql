-- A transaction id means something only on the server that gave it. Restored on another server,
-- the ids that a sale, a void or a processing left (schema 015) would name that server's
-- transactions, or none. So a dump carries what the server still knows of them and no restored
-- copy can read: when each sales point's transaction whose write awaits its verdict committed,
-- recorded just before the dump is taken (scripts/db dump). A restore reads it into the rows, and
-- then no id of the other server is left (db/restored.sql).
CREATE TABLE confirmaciones (
  transaccion   xid8 PRIMARY KEY,
  confirmada_el timestamp NOT NULL
);

-- The sales points' sales and voids by their transactions, so that a dump finds at once those that
-- committed while it recorded the rest: a ticket and its lines are one transaction.
CREATE INDEX tickets_por_venta ON tickets (venta) WHERE de_taquilla;
CREATE INDEX tickets_por_anulacion ON tickets (anulacion) WHERE anulacion IS NOT NULL;
