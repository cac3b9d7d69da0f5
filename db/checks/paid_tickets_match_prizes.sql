-- Tickets that were paid another amount than they are now due: their result was corrected, or
-- they were voided, after the payment.
SELECT vendedor, nroticket, fechaticket, estadoticket, pagado_por, pagado_el, monto_pagado,
       montopremio
FROM tickets
WHERE pagado = 'S'
  AND coalesce(monto_pagado, montopremio)
      <> CASE estadoticket WHEN 'ELI' THEN 0 ELSE montopremio END
