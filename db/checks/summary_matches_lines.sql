-- Sellers and dates whose summary differs from the lines of their tickets.
SELECT vendedor, fecha, r.ventas, d.ventas AS ventas_lineas, r.comision,
       d.comision AS comision_lineas, r.premios, d.premios AS premios_lineas
FROM resumen_diario r
FULL JOIN (
  SELECT t.vendedor, t.fechaticket AS fecha, count(*) AS lineas,
         sum(CASE d.tipo_jugada WHEN '1' THEN d.monto_normal WHEN '2' THEN d.montoespecial END)
           AS ventas,
         sum(d.comision) AS comision, sum(d.montopremio) AS premios
  FROM tickets t JOIN tickdeta d USING (vendedor, nroticket)
  WHERE t.estadoticket <> 'ELI'
  GROUP BY 1, 2
) d USING (vendedor, fecha)
WHERE (coalesce(r.lineas, 0), coalesce(r.ventas, 0), coalesce(r.comision, 0), coalesce(r.premios, 0))
   <> (coalesce(d.lineas, 0), coalesce(d.ventas, 0), coalesce(d.comision, 0), coalesce(d.premios, 0))
