-- Seller results.

-- Whether a seller's code lies in a range; a blank end is open.
CREATE FUNCTION vendedor_entre(codigo text, primero text, ultimo text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT (en_blanco(primero) OR upper(codigo) >= upper(btrim(primero)))
     AND (en_blanco(ultimo) OR upper(codigo) <= upper(btrim(ultimo)))
$$;

-- One row for each lottery and seller with sales, unrounded. xmodo is a kind of line ('D' for the
-- digit); blank or '000' is all of them.
CREATE FUNCTION rpt_res_ven_loteria(fechareport1 text, fechareport2 text, vendedor1 text,
                                    vendedor2 text, laloteria text, xmodo text DEFAULT '')
RETURNS TABLE (cod_lot text, desc_lot text, vendedor text, nombre_vend text, nombre_jefe text,
               perteneceal text, total_venta numeric, comision numeric, premios numeric,
               subtotal numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  desde date := a_fecha(fechareport1);
  hasta date := a_fecha(fechareport2);
  loteria text := loteria_de(laloteria);
  xclase text := CASE WHEN en_blanco(xmodo) OR btrim(xmodo) = '000' THEN NULL
                      WHEN upper(btrim(xmodo)) = 'D' THEN 'Dg' ELSE initcap(btrim(xmodo)) END;
BEGIN
  RETURN QUERY
  SELECT l.cod_lot::text, l.desc_lot::text, v.codvendedor::text, v.nombre_vend::text,
         jefe.nombre_vend::text, jefe.codvendedor::text, s.ventas, s.comision, s.premios,
         s.ventas - s.comision - s.premios
  FROM (SELECT d.cod_lot, d.vendedor, sum(d.monto) AS ventas, sum(d.comision) AS comision,
               sum(d.montopremio) AS premios
        FROM tickdeta d
        WHERE d.fechaticket BETWEEN desde AND hasta AND NOT d.anulada
          AND (en_blanco(laloteria) OR d.cod_lot = loteria)
          AND (xclase IS NULL OR d.clase = xclase)
          AND vendedor_entre(d.vendedor, vendedor1, vendedor2)
        GROUP BY d.cod_lot, d.vendedor) s
  JOIN loterias l ON l.cod_lot = s.cod_lot
  JOIN (vendedor v LEFT JOIN vendedor jefe ON upper(jefe.codvendedor) = upper(rtrim(v.perteneceal)))
    ON v.codvendedor = s.vendedor
  ORDER BY l.cod_lot, jefe.codvendedor NULLS FIRST, v.codvendedor;
END $$;
