-- The operational reports.

-- Nothing records connections, so a user counts as connected when he has a ticket today.
CREATE FUNCTION rptconex()
RETURNS TABLE (codvendedor text, nombre_vend text, fecha date, ultima_venta time,
               conexiones bigint)
LANGUAGE sql STABLE AS $$
  SELECT v.codvendedor, v.nombre_vend, current_date, max(t.horaticket),
         count(DISTINCT upper(rtrim(t.usuario)))
  FROM tickets t JOIN vendedor v ON v.codvendedor = t.vendedor
  WHERE t.fechaticket = current_date
  GROUP BY v.codvendedor
  ORDER BY v.codvendedor
$$;
