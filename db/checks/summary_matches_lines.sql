-- Sellers and dates whose summary differs from the lines of their tickets: its figures from the
-- lines that count, and its bounds (vendido, tope) from every line, voided or not.
SELECT vendedor, fecha, r.ventas, d.ventas AS ventas_lineas, r.comision,
       d.comision AS comision_lineas, r.premios, d.premios AS premios_lineas,
       r.vendido, d.vendido AS vendido_lineas, r.tope, d.tope AS tope_lineas
FROM resumen_diario r
FULL JOIN (
  SELECT t.vendedor, t.fechaticket AS fecha,
         count(*) FILTER (WHERE t.estadoticket <> 'ELI') AS lineas,
         sum(CASE d.tipo_jugada WHEN '1' THEN d.monto_normal WHEN '2' THEN d.montoespecial END)
           FILTER (WHERE t.estadoticket <> 'ELI') AS ventas,
         sum(d.comision) FILTER (WHERE t.estadoticket <> 'ELI') AS comision,
         sum(d.montopremio) FILTER (WHERE t.estadoticket <> 'ELI') AS premios,
         sum(d.monto) AS vendido, sum(d.tope_de_premio) AS tope
  FROM tickets t JOIN tickdeta d USING (vendedor, nroticket)
  GROUP BY 1, 2
) d USING (vendedor, fecha)
WHERE (coalesce(r.lineas, 0), coalesce(r.ventas, 0), coalesce(r.comision, 0), coalesce(r.premios, 0),
       coalesce(r.vendido, 0), coalesce(r.tope, 0))
   <> (coalesce(d.lineas, 0), coalesce(d.ventas, 0), coalesce(d.comision, 0), coalesce(d.premios, 0),
       coalesce(d.vendido, 0), coalesce(d.tope, 0))
