-- Tickets whose amount, prize, date or state differs from that of their lines.
SELECT t.vendedor, t.nroticket, t.montoticket, sum(d.monto) AS monto_lineas, t.montopremio,
       sum(d.montopremio) AS premio_lineas
FROM tickets t LEFT JOIN tickdeta d USING (vendedor, nroticket)
GROUP BY t.vendedor, t.nroticket
HAVING t.montoticket <> coalesce(sum(d.monto), 0)
    OR t.montopremio <> coalesce(sum(d.montopremio), 0)
    OR (t.premiado = 'S') <> (t.montopremio > 0)
    OR bool_or(d.anulada <> (t.estadoticket = 'ELI') OR d.fechaticket <> t.fechaticket)
