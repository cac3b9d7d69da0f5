-- Lines due a prize too large for the books to store: processing booked them as no prize.
SELECT vendedor, nroticket, linea, fechaticket, cod_lot, numero, debido
FROM premios_debidos()
WHERE NOT cabe_en_monto(debido)
ORDER BY vendedor, nroticket, linea
