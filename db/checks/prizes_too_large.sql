-- Lines due a prize too large for the books to store, and the lines of a ticket, or of a seller's
-- date, whose prizes could not be stored together: processing booked them as no prize. A seller's
-- summary books the lines that count, each as its ticket books it.
SELECT vendedor, nroticket, linea, fechaticket, cod_lot, numero, debido
FROM (SELECT *, sum(del_ticket) FILTER (WHERE NOT anulada)
                  OVER (PARTITION BY vendedor, fechaticket) AS del_dia
      FROM (SELECT *, sum(premio_asentable(debido)) OVER (PARTITION BY vendedor, nroticket)
                        AS del_ticket_entero
            FROM premios_debidos() WHERE debido <> 0) d,
           LATERAL (SELECT CASE WHEN cabe_en_monto(del_ticket_entero) THEN premio_asentable(debido)
                                ELSE 0 END) AS a (del_ticket)) d
WHERE NOT cabe_en_monto(debido) OR NOT cabe_en_monto(del_ticket_entero)
   OR NOT cabe_en_monto(del_dia)
ORDER BY vendedor, nroticket, linea
