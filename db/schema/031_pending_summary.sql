-- What a sales point's sale adds to its seller's summary of a date, kept until the sale commits
-- (resumir_lineas(), db/procedures/sales.sql): the summary's row is then held only through the
-- commit, and not from the statement that stores the lines, so that the seller's other sales
-- points need not wait for the rest of the sale. A row lives only within the transaction that
-- wrote it, so the table is unlogged: after a crash that transaction is gone, and with it its rows.
CREATE UNLOGGED TABLE resumen_pendiente (
  transaccion xid8 NOT NULL DEFAULT pg_current_xact_id(),
  vendedor    varchar(5) NOT NULL,
  fecha       date NOT NULL,
  lineas      integer NOT NULL,
  ventas      numeric NOT NULL,
  comision    numeric NOT NULL,
  premios     numeric NOT NULL,
  vendido     numeric NOT NULL,
  tope        numeric NOT NULL
);
CREATE INDEX resumen_pendiente_por_transaccion ON resumen_pendiente (transaccion);
