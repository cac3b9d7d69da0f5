-- The figures of the text reports and of the daily balances.
--
-- Unlike every other figure, their commission is worked out at today's rates, by a rule of their
-- own: a terminal never takes the animal rate, one row's rates serve all special plays, and the
-- lottery's row wins over the seller's even where it is null. Combos count in no kind.

CREATE FUNCTION calcularresultados(xdesde text, xhasta text, xprimero text, xultimo text,
                                   xcod_lot text)
RETURNS TABLE (vendedor text, cod_lot text, clase text, ventas numeric, premios numeric,
               comision numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  desde date := a_fecha(xdesde);
  hasta date := a_fecha(xhasta);
  loteria text := loteria_de(xcod_lot);
BEGIN
  RETURN QUERY
  SELECT s.vendedor::text, s.cod_lot::text, s.clase::text, s.ventas, s.premios,
         porcentaje_de(s.ventas, coalesce(CASE s.clase
           WHEN 'Dg' THEN coalesce(vl.comi_digito, l.comi_digito)
           WHEN 'Te' THEN coalesce(vl.comi_ter, l.comi_ter)
           WHEN 'Tp' THEN coalesce(vl.comi_tri, l.comi_tri)
           WHEN 'Te2' THEN CASE WHEN le.cod_lot IS NULL THEN ve.comi_ter ELSE le.comi_ter END
           WHEN 'Tp2' THEN CASE WHEN le.cod_lot IS NULL THEN ve.comi_tri ELSE le.comi_tri END
         END::numeric, 0))
  FROM (SELECT d.vendedor, d.cod_lot, d.clase, sum(d.monto) AS ventas, sum(d.montopremio) AS premios
        FROM tickdeta d
        WHERE d.fechaticket BETWEEN desde AND hasta AND NOT d.anulada AND d.clase <> 'Co'
          AND (en_blanco(xcod_lot) OR d.cod_lot = loteria)
          AND vendedor_entre(d.vendedor, xprimero, xultimo)
        GROUP BY d.vendedor, d.cod_lot, d.clase) s
  JOIN loterias l ON l.cod_lot = s.cod_lot
  LEFT JOIN ven_lot vl ON vl.codvendedor = s.vendedor AND vl.cod_lot = s.cod_lot
  LEFT JOIN (SELECT DISTINCT ON (e.cod_lot) e.* FROM lotespec e ORDER BY e.cod_lot, e.especial) le
    ON le.cod_lot = s.cod_lot
  LEFT JOIN (SELECT DISTINCT ON (e.codvendedor, e.cod_lot) e.* FROM vendespec e
             ORDER BY e.codvendedor, e.cod_lot, e.especial) ve
    ON ve.codvendedor = s.vendedor AND ve.cod_lot = s.cod_lot;
END $$;
