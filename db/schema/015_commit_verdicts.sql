-- A sales point's write counts as it commits, not as it is stored (db/procedures/sales_commits.sql).
-- The server tells when a transaction committed only while it keeps commit times, and only until
-- the transaction's id is frozen: so each verdict is kept with its row once it is reached. Earlier
-- rows have none, and count as they were stored.
--
-- The transaction that stored each line (a sales point stores a ticket and its lines in one), and
-- whether a sales point's login stored it: the back office's lines are not fenced. Then the
-- verdict: whether the line committed too late to win (null until it is judged), and when it
-- committed (null when the server could not tell).
ALTER TABLE tickdeta ADD venta xid8, ADD de_taquilla boolean NOT NULL DEFAULT false,
                     ADD tardia boolean, ADD confirmada_el timestamp;
-- Set apart, so that the earlier lines are not rewritten: they keep none.
ALTER TABLE tickdeta ALTER venta SET DEFAULT pg_current_xact_id();

-- The same for a sales point's void of a ticket.
ALTER TABLE tickets ADD anulacion xid8, ADD anulacion_tardia boolean,
                    ADD anulacion_confirmada_el timestamp;

-- What the last processing of each draw saw: the lines of its snapshot and of its own transaction,
-- which its snapshot leaves out. A line committed after it was not seen, and its prize is not known
-- until the draw is processed again.
ALTER TABLE premiar ADD visto pg_snapshot, ADD visto_por xid8;
