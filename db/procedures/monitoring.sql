-- Number blocks and the monitors of sales and risk.

-- What a lottery's accumulation table holds for a date, highest first. The play types are
-- '1' triples, '2' terminals, '3' special terminals, '4' special triples and '5' digits. A blank
-- seller means all. Numbers whose sales were all voided are left out.
CREATE FUNCTION sumas_acumuladas(xcod_lot text, xfecha date, xtipo text, xvendedor text)
RETURNS TABLE (numero_normal text, especial text, jugada text, monto_digito numeric,
               monto_normal numeric, montoespecial numeric, desc_jugada text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  tabla text := tabla_acumulado(loteria_de(xcod_lot));
  columna text := CASE WHEN xtipo IN ('1', '2') THEN 'monto_normal'
                       WHEN xtipo IN ('3', '4') THEN 'montoespecial'
                       WHEN xtipo = '5' THEN 'monto_digito' END;
BEGIN
  IF columna IS NULL OR to_regclass(quote_ident(tabla)) IS NULL THEN
    RETURN;
  END IF;
  RETURN QUERY EXECUTE format($q$
    SELECT s.*, coalesce(j.desc_jugada, '')::text
    FROM (SELECT numero_normal::text, coalesce(especial::text, '') AS especial,
                 coalesce(jugada::text, '') AS jugada,
                 coalesce(sum(monto_digito), 0) AS monto_digito,
                 coalesce(sum(monto_normal), 0) AS monto_normal,
                 coalesce(sum(montoespecial), 0) AS montoespecial
          FROM %1$I
          WHERE fecha_acumulas = $1::char(10) AND %2$I <> 0 AND length(numero_normal) = $2
            AND ($3 = '' OR upper(codvendedor) = $3)
          GROUP BY 1, 2, 3) s
    LEFT JOIN jugadeta j
      ON upper(j.especial) = upper(s.especial) AND upper(j.jugada) = upper(s.jugada)
    WHERE s.%2$I > 0
    ORDER BY s.%2$I DESC, 1, 2, 3$q$, tabla, columna)
  USING to_char(xfecha, 'DD/MM/YYYY'),
        CASE WHEN xtipo IN ('2', '3') THEN 2 ELSE 3 END,  -- a digit is stored as '**7'
        upper(btrim(coalesce(xvendedor, '')));
END $$;
