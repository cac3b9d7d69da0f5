-- What a seller's summary of a date can be asked to hold (docs/money-rules.md). Each of its
-- figures is an amount, which a movement books as a numeric(18, 3).

-- Refuses a sales point's lines as they are added to their seller's summary of the date, when it
-- would then carry more sales, or more largest prizes, than an amount holds. The bounds kept with
-- the summary (vendido, tope) count every line, voided or not, and are asked first; only above an
-- amount are the lines themselves summed, which a sale seldom reaches, leaving out those of a
-- ticket whose void counts (retiene_topes()). The summary's row is locked by then, so a sale or a
-- void of the same seller and date that committed meanwhile is in it, and no other can change it
-- until this one ends.
CREATE FUNCTION revisar_resumen() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  IF es_taquilla()
     AND (NOT cabe_en_monto(NEW.vendido)
             AND NOT cabe_en_monto(vendido_del_dia(NEW.vendedor, NEW.fecha))
          OR NOT cabe_en_monto(NEW.tope)
             AND NOT cabe_en_monto(premios_mayores_del_dia(NEW.vendedor, NEW.fecha))) THEN
    RAISE EXCEPTION 'Con esta venta, las ventas y los premios del vendedor % del % no caben en un monto',
      NEW.vendedor, to_char(NEW.fecha, 'DD/MM/YYYY') USING ERRCODE = 'check_violation';
  END IF;
  RETURN NULL;
END $$;

-- Only what grows is judged: a void, or processing, of a summary that the back office's own sales
-- took past an amount (the checks list it) is not refused. A condition passes only a summary near
-- that (a tenth of what an amount holds, or more) to the function, which judges it by
-- cabe_en_monto(): a trigger's condition calls a function rather than inlining it, as a query
-- would, and every sale would pay for that call. A test fails when the literal and cabe_en_monto()
-- part.
CREATE TRIGGER revisar_alta AFTER INSERT ON resumen_diario FOR EACH ROW
WHEN (NEW.vendido >= 1e14 OR NEW.tope >= 1e14)
EXECUTE FUNCTION revisar_resumen();
CREATE TRIGGER revisar_cambio AFTER UPDATE OF vendido, tope ON resumen_diario FOR EACH ROW
WHEN ((NEW.vendido > OLD.vendido OR NEW.tope > OLD.tope)
      AND (NEW.vendido >= 1e14 OR NEW.tope >= 1e14))
EXECUTE FUNCTION revisar_resumen();

-- What a seller's lines of a date held in sales, and their largest prizes together
-- (premios_mayores()), of the tickets that hold his bounds. In PL/pgSQL, so that they may be made
-- before the functions they call.
CREATE FUNCTION vendido_del_dia(xvendedor text, xfecha date) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT coalesce(sum(d.monto), 0)
          FROM tickets t
          JOIN tickdeta d ON d.vendedor = t.vendedor AND d.nroticket = t.nroticket
          WHERE t.vendedor = xvendedor AND t.fechaticket = xfecha AND retiene_topes(t));
END $$;

CREATE FUNCTION premios_mayores_del_dia(xvendedor text, xfecha date) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT coalesce(sum(premios_mayores(t.vendedor, t.nroticket)), 0)
          FROM tickets t
          WHERE t.vendedor = xvendedor AND t.fechaticket = xfecha AND retiene_topes(t));
END $$;
