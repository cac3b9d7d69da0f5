-- Whether a sales point's login stored a ticket, which preparar_ticket() records as it stores it:
-- the checks of its lines, stored in the same transaction, then need not ask who is connected for
-- each line. A ticket stored earlier counts as the back office's; no sales point adds a line to it.
ALTER TABLE tickets ADD de_taquilla boolean NOT NULL DEFAULT false;
