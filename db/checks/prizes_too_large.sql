-- Lines due a prize too large for the books to store, and the lines of a ticket whose prizes
-- could not be stored together: processing booked them as no prize.
SELECT vendedor, nroticket, linea, fechaticket, cod_lot, numero, debido
FROM (SELECT *, sum(premio_asentable(debido)) OVER (PARTITION BY vendedor, nroticket) AS del_ticket
      FROM premios_debidos() WHERE debido <> 0) d
WHERE NOT cabe_en_monto(debido) OR NOT cabe_en_monto(del_ticket)
ORDER BY vendedor, nroticket, linea
