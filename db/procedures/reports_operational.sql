-- The operational reports.

-- Nothing records connections, so a user counts as connected when he has a ticket today.
CREATE FUNCTION rptconex()
RETURNS TABLE (codvendedor text, nombre_vend text, fecha date, ultima_venta time,
               conexiones bigint)
LANGUAGE sql STABLE AS $$
  SELECT v.codvendedor, v.nombre_vend, hoy(), max(t.horaticket),
         count(DISTINCT upper(rtrim(t.usuario)))
  FROM tickets t JOIN vendedor v ON v.codvendedor = t.vendedor
  WHERE t.fechaticket = hoy()
  GROUP BY v.codvendedor
  ORDER BY v.codvendedor
$$;

-- Those below that have optional filters are planned afresh at each call: one plan cannot serve
-- both one seller and all of them.

-- Mode '0' lists every ticket, '1' the voided, '2' the winners still to be paid, '3' the paid.
CREATE FUNCTION rptptovta(xfecha text, xcodigo_vend text, xmodo text, xfechah text)
RETURNS TABLE (nroticket varchar, montoticket monto, horaticket time, usuario varchar,
               estadoticket text, premiado varchar, montopremio monto, pagado varchar,
               hora_anulacion time, usuario_anulacion varchar)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  codigo text := vendedor_de(xcodigo_vend);
BEGIN
  RETURN QUERY
    SELECT t.nroticket, t.montoticket, t.horaticket, t.usuario,
           CASE t.estadoticket WHEN 'ELI' THEN 'ELI' ELSE 'ACT' END, t.premiado, t.montopremio,
           t.pagado, t.hora_anulacion, t.usuario_anulacion
    FROM tickets t
    WHERE t.fechaticket BETWEEN a_fecha(xfecha) AND a_fecha(xfechah)
      AND (en_blanco(xcodigo_vend) OR t.vendedor = codigo)
      AND CASE xmodo
            WHEN '0' THEN true
            WHEN '1' THEN t.estadoticket = 'ELI'
            WHEN '2' THEN t.estadoticket <> 'ELI' AND t.premiado = 'S' AND t.pagado <> 'S'
            WHEN '3' THEN t.pagado = 'S'
          END
    ORDER BY t.fechaticket, t.nroticket, t.vendedor;
END $$;

-- A group is its head and the sellers who belong to him.
CREATE FUNCTION rpttaquillatotalesgrupo(xfechad text, xfechah text, xvendedor text,
                                        xgrupo text DEFAULT NULL)
RETURNS TABLE (vendedor text, total_venta numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  codigo text := vendedor_de(xvendedor);
BEGIN
  RETURN QUERY
    SELECT v.codvendedor || ' - ' || rtrim(v.nombre_vend), ventas.total
    FROM (SELECT t.vendedor, sum(t.montoticket) AS total
          FROM tickets t
          WHERE t.fechaticket BETWEEN a_fecha(xfechad) AND a_fecha(xfechah)
            AND t.estadoticket <> 'ELI' AND (en_blanco(xvendedor) OR t.vendedor = codigo)
          GROUP BY t.vendedor) ventas
    JOIN vendedor v ON v.codvendedor = ventas.vendedor
    WHERE en_blanco(xgrupo)
       OR upper(rtrim(xgrupo)) IN (upper(v.codvendedor), upper(rtrim(v.perteneceal)))
    ORDER BY v.codvendedor;
END $$;

CREATE FUNCTION rpttaquillatotales(xfechad text, xfechah text, xvendedor text)
RETURNS TABLE (vendedor text, total_venta numeric)
LANGUAGE sql STABLE AS $$ SELECT * FROM rpttaquillatotalesgrupo(xfechad, xfechah, xvendedor) $$;

-- The amount played on each number. The types are '1' triples, '2' terminals, '3' special triples,
-- '4' special terminals and '5' digits; the monitors number the two special ones the other way.
CREATE FUNCTION rptlistas(xfecha text, xtipo text, xcod_lot text, sin_uso1 text, sin_uso2 text,
                          xvendedor text)
RETURNS TABLE (numero_normal text, especial text, jugada text, monto_digito numeric,
               monto_normal numeric, montoespecial numeric, desc_jugada text)
LANGUAGE sql STABLE AS $$
  SELECT * FROM sumas_acumuladas(xcod_lot, a_fecha(xfecha), translate(xtipo, '34', '43'), xvendedor)
$$;

-- A year's totals, in millions, for each month of `meses` ('1' to '9', 'A' to 'C'). The chart
-- offers only group heads, so a seller of the range brings his group. `opciones` selects nothing.
CREATE FUNCTION devuelvegraficar(anio text, vended text, vendeh text, meses text, opciones text)
RETURNS TABLE (mes text, ventas numeric, premios numeric, comision numeric, saldos numeric,
               gastos numeric, saldototal numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  enero date := fecha_o_nulo('01/01/' || btrim(anio));
  diciembre date := fecha_o_nulo('31/12/' || btrim(anio));
  millonesima CONSTANT numeric := 0.000001;
BEGIN
  RETURN QUERY
    WITH rango AS (
      SELECT upper(codvendedor) AS codigo FROM vendedor
      WHERE vendedor_entre(codvendedor, vended, vendeh)
    ), elegidos AS MATERIALIZED (
      SELECT codvendedor FROM vendedor
      WHERE upper(codvendedor) IN (TABLE rango) OR upper(rtrim(perteneceal)) IN (TABLE rango)
    ), dias (fecha, venta, premio, comisiones, neto, gasto) AS (
      SELECT r.fecha, sum(r.ventas), sum(r.premios), sum(r.comision), sum(r.neto), 0
      FROM resumen_diario r JOIN elegidos e ON e.codvendedor = r.vendedor
      WHERE r.fecha BETWEEN enero AND diciembre GROUP BY r.fecha
      UNION ALL
      SELECT g.fecha_gasto, 0, 0, 0, 0, sum(g.monto_gasto)
      FROM gastos g JOIN elegidos e ON e.codvendedor = g.vendedor
      WHERE g.fecha_gasto BETWEEN enero AND diciembre GROUP BY g.fecha_gasto
    )
    SELECT m.nombre, coalesce(sum(venta), 0) * millonesima, coalesce(sum(premio), 0) * millonesima,
           coalesce(sum(comisiones), 0) * millonesima, coalesce(sum(neto), 0) * millonesima,
           coalesce(sum(gasto), 0) * millonesima, coalesce(sum(neto - gasto), 0) * millonesima
    FROM string_to_table('Ene Feb Mar Abr May Jun Jul Ago Sep Oct Nov Dic', ' ')
         WITH ORDINALITY AS m (nombre, numero)
    LEFT JOIN dias ON extract(month FROM fecha) = m.numero
    WHERE enero IS NOT NULL AND (en_blanco(meses) OR strpos(lower(meses), to_hex(m.numero)) > 0)
    GROUP BY m.numero, m.nombre
    ORDER BY m.numero;
END $$;

-- What each seller sold of one number, and its prizes. The special play and its detail narrow
-- only the special lines.
CREATE FUNCTION reportepremionumero(xloteria text, xnumero text, xjugada text, xespecial text,
                                    xfecha text, xvendedor text)
RETURNS TABLE (codvendedor varchar, nombre_vend varchar, cod_lot varchar, numero varchar,
               monto_normal numeric, premio numeric, montoespecial numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  loteria text := loteria_de(xloteria);
  codigo text := vendedor_de(xvendedor);
  jugada_especial text := especial_de(xespecial);
BEGIN
  RETURN QUERY
    SELECT v.codvendedor, v.nombre_vend, d.cod_lot, d.numero,
           coalesce(sum(d.monto) FILTER (WHERE d.tipo_jugada = '1'), 0), sum(d.montopremio),
           coalesce(sum(d.monto) FILTER (WHERE d.tipo_jugada = '2'), 0)
    FROM tickdeta d JOIN vendedor v ON v.codvendedor = d.vendedor
    WHERE d.fechaticket = a_fecha(xfecha) AND d.cod_lot = loteria AND d.numero = rtrim(xnumero)
      AND NOT d.anulada AND (en_blanco(xvendedor) OR d.vendedor = codigo)
      AND (d.tipo_jugada = '1'
           OR ((en_blanco(xespecial) OR d.especial = jugada_especial)
               AND (en_blanco(xjugada) OR upper(d.jugada) = upper(rtrim(xjugada)))))
    GROUP BY v.codvendedor, d.cod_lot, d.numero
    ORDER BY v.codvendedor;
END $$;

-- The sales of the draws that have no result yet, by seller and lottery. Those draws are found
-- first, so that no line of the others is read.
CREATE FUNCTION rpt_lot_no_premiadas(fd text, fh text, v text)
RETURNS TABLE (codvendedor varchar, nombre_vend varchar, cod_lot varchar, desc_lot varchar,
               monto numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  codigo text := vendedor_de(v);
BEGIN
  RETURN QUERY
    WITH dias AS (
      SELECT DISTINCT fecha FROM resumen_diario WHERE fecha BETWEEN a_fecha(fd) AND a_fecha(fh)
    ), sorteos AS (
      SELECT fecha, l.cod_lot FROM dias, loterias l
      EXCEPT SELECT r.fechapremio, r.cod_lot FROM premiar r
             WHERE r.fechapremio BETWEEN a_fecha(fd) AND a_fecha(fh)
    )
    SELECT ven.codvendedor, ven.nombre_vend, l.cod_lot, l.desc_lot, sum(ventas.total)
    FROM sorteos s
    JOIN loterias l ON l.cod_lot = s.cod_lot,
    LATERAL (SELECT d.vendedor, sum(d.monto) AS total FROM tickdeta d
             WHERE d.fechaticket = s.fecha AND d.cod_lot = s.cod_lot AND NOT d.anulada
               AND (en_blanco(v) OR d.vendedor = codigo)
             GROUP BY d.vendedor) ventas
    JOIN vendedor ven ON ven.codvendedor = ventas.vendedor
    GROUP BY ven.codvendedor, l.cod_lot
    ORDER BY ven.codvendedor, l.cod_lot;
END $$;

-- The operator is matched in the log itself, which also names those since deleted.
CREATE FUNCTION dspbita(d text, h text, xoperador text) RETURNS SETOF bitacora
LANGUAGE sql STABLE AS $$
  SELECT * FROM bitacora
  WHERE fecha BETWEEN a_fecha(d) AND a_fecha(h)
    AND (en_blanco(xoperador) OR xoperador = '@@@@@' OR upper(operador) = upper(rtrim(xoperador)))
  ORDER BY id
$$;

CREATE FUNCTION revisar_actividades(xfecha text)
RETURNS TABLE (vendedor text, nombre_vend text, nroticketsv bigint, vendio integer)
LANGUAGE sql STABLE AS $$
  SELECT v.codvendedor, v.nombre_vend, coalesce(t.cuantos, 0), (t.cuantos IS NOT NULL)::integer
  FROM vendedor v
  LEFT JOIN (SELECT vendedor, count(*) AS cuantos FROM tickets
             WHERE fechaticket = a_fecha(xfecha) AND estadoticket <> 'ELI' GROUP BY vendedor) t
    ON t.vendedor = v.codvendedor
  ORDER BY v.codvendedor
$$;

-- The first and the last ticket of each seller who sold, and then those who did not. The page
-- counts the latter's rows, so each has one, with his first user.
CREATE FUNCTION revisar_actividad(xfecha text, OUT return_value integer, OUT aperturas refcursor,
                                  OUT ausentes refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  dia date := a_fecha(xfecha);
BEGIN
  return_value := 0;
  OPEN aperturas FOR
    SELECT m.marca, v.codvendedor, v.nombre_vend, t.usuario, t.fechaticket, t.nroticket,
           t.montoticket, t.estadoticket, t.premiado, t.montopremio, t.horaticket
    FROM vendedor v, (VALUES ('Apertura', 1), ('Cierre', -1)) AS m (marca, sentido),
         LATERAL (SELECT * FROM tickets
                  WHERE fechaticket = dia AND vendedor = v.codvendedor AND estadoticket <> 'ELI'
                  ORDER BY m.sentido * (horaticket - time '00:00'),
                           CASE WHEN m.sentido > 0 THEN nroticket END, nroticket DESC
                  LIMIT 1) t
    ORDER BY v.codvendedor, m.marca;
  OPEN ausentes FOR
    SELECT DISTINCT ON (a.vendedor) a.vendedor, a.nombre_vend, dia, u.usuario, u.nombre_usua
    FROM revisar_actividades(xfecha) a LEFT JOIN usuarios u ON u.codvendedor = a.vendedor
    WHERE a.vendio = 0
    ORDER BY a.vendedor, u.usuario;
END $$;
