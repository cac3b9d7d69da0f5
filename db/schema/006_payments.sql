-- Every payment of a ticket. The ticket's own columns hold only the last one, and a PAGADO set
-- back to 'N' would hide the first: this record survives it, and db/checks/ lists a ticket
-- paid more than once.
CREATE TABLE pagos (
  id         bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  vendedor   varchar(5) NOT NULL,
  nroticket  varchar(20) NOT NULL,
  pagado_por varchar(5),
  pagado_el  timestamp(0) NOT NULL,
  monto      monto NOT NULL,
  FOREIGN KEY (vendedor, nroticket) REFERENCES tickets ON DELETE CASCADE
);
CREATE INDEX pagos_por_ticket ON pagos (vendedor, nroticket);

INSERT INTO pagos (vendedor, nroticket, pagado_por, pagado_el, monto)
SELECT vendedor, nroticket, pagado_por, coalesce(pagado_el, localtimestamp),
       coalesce(monto_pagado, montopremio)
FROM tickets WHERE pagado = 'S';
