-- Tickets paid more than once: their PAGADO was set back to 'N' after a payment, and they were
-- paid again. Each payment is in pagos, whatever the ticket says now.
SELECT vendedor, nroticket, count(*), sum(monto)
FROM pagos
GROUP BY vendedor, nroticket
HAVING count(*) > 1
