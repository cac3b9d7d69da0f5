-- The transaction that sold a ticket. A sales point stores a ticket and its lines in one, and may
-- add no line to a ticket stored before (preparar_linea()). Earlier tickets have none.
ALTER TABLE tickets ADD venta xid8;
ALTER TABLE tickets ALTER venta SET DEFAULT pg_current_xact_id();
