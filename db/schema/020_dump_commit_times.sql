-- A transaction id means something only on the server that gave it. Restored on another server, the
-- ids that a sale, a void or a processing left (schema 015) would name that server's transactions,
-- or none. So a dump carries what the server still knows of them and nothing restored can read:
-- when each sales point's transaction whose write awaits its verdict committed, recorded just before
-- the dump is taken (scripts/db dump). A restore reads it into the rows, and then no id of the
-- other server is left (db/restored.sql).
CREATE TABLE confirmaciones (
  transaccion   xid8 PRIMARY KEY,
  confirmada_el timestamp NOT NULL
);
