-- Sellers' daily summaries with a figure larger than an amount holds, which no movement could
-- book. A sales point's sale cannot make one; the back office's own lines are not refused.
SELECT vendedor, fecha, ventas, comision, premios, neto
FROM resumen_diario
WHERE NOT (cabe_en_monto(ventas) AND cabe_en_monto(comision) AND cabe_en_monto(premios)
           AND cabe_en_monto(neto))
ORDER BY vendedor, fecha
