-- What a seller's summary of a date can be asked to hold (docs/money-rules.md). Each of its
-- figures is an amount, which a movement books as a numeric(18, 3).

-- Refuses a sales point's lines once they have been added to their summaries (`cambios`), when a
-- seller's date would then carry more sales, or more largest prizes, than an amount holds. Voided
-- lines count: processing brings back a void that came too late, with its sale and its prize.
-- The bound kept with the summary (tope) is asked first; only above an amount are the largest
-- prizes themselves summed, which a sale seldom reaches.
CREATE FUNCTION revisar_resumen(cambios resumen_diario[], ticket text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  desbordado resumen_diario;
BEGIN
  SELECT r.* INTO desbordado
  FROM resumen_diario r JOIN unnest(cambios) c ON (c.vendedor, c.fecha) = (r.vendedor, r.fecha)
  WHERE NOT cabe_en_monto(r.vendido)
     OR NOT cabe_en_monto(r.tope) AND NOT cabe_en_monto(premios_mayores_del_dia(r.vendedor, r.fecha))
  LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Ticket %: con él, las ventas y los premios del vendedor % del % no caben en un monto',
      ticket, desbordado.vendedor, to_char(desbordado.fecha, 'DD/MM/YYYY')
      USING ERRCODE = 'check_violation';
  END IF;
END $$;

-- The largest prizes of a seller's lines of a date together (premios_mayores()). In PL/pgSQL, so
-- that it may be made before the function it calls.
CREATE FUNCTION premios_mayores_del_dia(xvendedor text, xfecha date) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT coalesce(sum(premios_mayores(t.vendedor, t.nroticket)), 0)
          FROM tickets t WHERE t.vendedor = xvendedor AND t.fechaticket = xfecha);
END $$;
