-- The prizes of every day before today. Most winners came for their money the next morning; the
-- others have let their tickets expire, or can still be paid.

DO $$
BEGIN
  PERFORM procesepremios2(to_char(current_date - dias, 'DD/MM/YYYY'))
  FROM generate_series(27, 1, -1) dias;
END $$;

UPDATE tickets
SET pagado = 'S', pagado_por = 'ADMIN', monto_pagado = montopremio,
    pagado_el = least(fechaticket + 1 + horaticket, localtimestamp)
WHERE premiado = 'S' AND muestra.azar(vendedor || nroticket, 4) > 0;
