-- Draw results and the prizes that follow from them (docs/money-rules.md).

-- Whoever records or processes the results of a date does so alone, so that no draw is marked
-- processed under a result that changed meanwhile. It comes before every lock of sales.sql. Then
-- it waits for the sales of the date being stored, but only so long: a sale that a sales point
-- leaves open must not stop the back office, and its lines, stored before this result, stand.
CREATE FUNCTION reservar_sorteos(fecha date) RETURNS void LANGUAGE sql AS $$
  SELECT esperar_turno('sorteos', clave_de_fecha(fecha));
  SELECT esperar_turno('ventas', clave_de_fecha(fecha), paciente => true);
$$;

-- A sale's turn: sales of a date run together, and take turns with its results. A sales point's
-- sale reaches it through its triggers, which run with their owner's rights; it cannot call it.
CREATE FUNCTION compartir_sorteos(fecha date) RETURNS void LANGUAGE sql AS $$
  SELECT esperar_turno('ventas', clave_de_fecha(fecha), compartido => true)
$$;

-- The animals that a draw offers: the details of its special play or, without any, the usual ones.
CREATE FUNCTION listar_animales_especiales(xespecial text)
RETURNS TABLE (animal text, desc_animal text)
LANGUAGE sql STABLE AS $$
  WITH propios AS (SELECT jugada, desc_jugada FROM jugadeta WHERE especial = especial_de(xespecial))
  SELECT * FROM propios
  UNION ALL
  SELECT * FROM animales WHERE NOT EXISTS (SELECT FROM propios)
  ORDER BY 1
$$;

-- The draws of a date: the lotteries sold on its weekday, and any other that has a result. Filter
-- '1' gives all, '2' those with a result, '3' those without, and '4' those without that have
-- closed, the longest waiting first.
CREATE FUNCTION premiappalweb(xfecha text, xfiltro text)
RETURNS TABLE (cod_lot text, desc_lot text, pri_triple text, seg_triple text, ter_triple text,
               pri_terminal text, seg_terminal text, ter_terminal text, triple_especial text,
               jugada text, especial text, prem_digito text, premio_para text, premio_parb text,
               terminal_especial text, procesado text, premio_simple text, tipode_pago text,
               jueganormal text, juegaespecial text, juegapar text, lim_numa numeric,
               lim_numb numeric, desc_animal text, hora_cierre text, especial_loteria text)
LANGUAGE sql STABLE AS $$
  SELECT l.cod_lot, l.desc_lot, sin_blancos(r.pri_triple), sin_blancos(r.seg_triple),
         sin_blancos(r.ter_triple), sin_blancos(r.pri_terminal), sin_blancos(r.seg_terminal),
         sin_blancos(r.ter_terminal), sin_blancos(r.triple_especial), sin_blancos(r.jugada),
         sin_blancos(r.especial), sin_blancos(r.prem_digito), sin_blancos(r.premio_para),
         sin_blancos(r.premio_parb), sin_blancos(r.terminal_especial), sin_blancos(r.procesado),
         sin_blancos(r.premio_simple), l.tipode_pago, l.jueganormal, l.juegaespecial, l.juegapar,
         coalesce(l.lim_numa, 0), coalesce(l.lim_numb, 0),
         sin_blancos((SELECT a.desc_animal FROM listar_animales_especiales(e.codigo) a
                      WHERE a.animal = r.premio_simple)),
         d.cierre, sin_blancos(e.codigo)
  FROM (SELECT fecha, extract(isodow FROM fecha)::integer FROM a_fecha(xfecha) fecha)
       AS f (fecha, dia)
  CROSS JOIN loterias l
  LEFT JOIN premiar r ON r.fechapremio = f.fecha AND r.cod_lot = l.cod_lot,
  LATERAL (SELECT juega_el(l, f.fecha),
                  (ARRAY[hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7])[f.dia],
                  cierre_del_sorteo(l, f.fecha), r.cod_lot IS NOT NULL)
          AS d (se_vende, cierre, cierra, premiado),
  LATERAL (SELECT min(le.especial) FROM lotespec le WHERE le.cod_lot = l.cod_lot) AS e (codigo)
  WHERE (d.se_vende OR d.premiado)
    AND CASE xfiltro
          WHEN '1' THEN true
          WHEN '2' THEN d.premiado
          WHEN '3' THEN NOT d.premiado
          -- Closed as a sale's line is closed: a day before today, or past the closing time
          -- that cierre_de() reads ('9:00' is before '10:00'). An empty one sets no limit, so
          -- its draw waits from the day's start.
          WHEN '4' THEN NOT d.premiado AND (f.fecha < hoy() OR d.cierra <= ahora())
        END
  ORDER BY CASE xfiltro WHEN '4' THEN d.cierra END NULLS FIRST, l.cod_lot
$$;

-- Records or replaces the result of a draw; one without a single number withdraws it. The special
-- play and its detail are no numbers: the result window always has some pair of them selected.
CREATE FUNCTION grabapremios(xmodo text, xfecha text, pri_triple text, seg_triple text,
                             ter_triple text, pri_terminal text, seg_terminal text,
                             ter_terminal text, prem_digito text, triple_especial text,
                             terminal_especial text, xespecial text, xjugada text,
                             premio_para text, premio_parb text, premio_simple text, xloteria text,
                             xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  fecha date := fecha_o_nulo(xfecha);
  loteria text := loteria_de(xloteria);
  jugada_especial text := coalesce(especial_de(xespecial), sin_blancos(xespecial));
  detalle text := coalesce(detalle_de(jugada_especial, xjugada), sin_blancos(xjugada));
  numeros text := btrim(regexp_replace(
    concat_ws(' ', pri_triple, seg_triple, ter_triple, pri_terminal, seg_terminal, ter_terminal,
              prem_digito, triple_especial, terminal_especial, premio_para, premio_parb,
              premio_simple), ' +', ' ', 'g'));
  sorteo text := format('Sorteo %s del %s', loteria, to_char(fecha, 'DD/MM/YYYY'));
BEGIN
  IF xmodo IS DISTINCT FROM '0' OR fecha IS NULL OR loteria IS NULL THEN
    return_value := 1;
    RETURN;
  END IF;

  PERFORM reservar_sorteos(fecha);
  -- A correction, or a withdrawal and a new result, replaces the row; the new one keeps what the
  -- draw's first result closed (cerrar_sorteo()).
  DELETE FROM premiar WHERE fechapremio = fecha AND cod_lot = loteria;
  IF numeros = '' THEN
    PERFORM registrar_uso(xoperador, 'ELIMINAR', sorteo);
  ELSE
    INSERT INTO premiar (cod_lot, fechapremio, operador, especial, jugada, pri_triple, seg_triple,
                         ter_triple, pri_terminal, seg_terminal, ter_terminal, prem_digito,
                         triple_especial, terminal_especial, premio_para, premio_parb,
                         premio_simple)
    VALUES (loteria, fecha, coalesce(operador_de(xoperador), xoperador), jugada_especial, detalle,
            sin_blancos(pri_triple), sin_blancos(seg_triple), sin_blancos(ter_triple),
            sin_blancos(pri_terminal), sin_blancos(seg_terminal), sin_blancos(ter_terminal),
            sin_blancos(prem_digito), sin_blancos(triple_especial), sin_blancos(terminal_especial),
            sin_blancos(premio_para), sin_blancos(premio_parb), sin_blancos(premio_simple));
    PERFORM registrar_uso(xoperador, 'PREMIAR', sorteo || ': ' || numeros);
  END IF;
  return_value := 0;
EXCEPTION WHEN string_data_right_truncation THEN
  return_value := 1;
END $$;

-- A draw's first result closes it for good (schema 024): every result that follows it, after a
-- correction or a withdrawal, keeps the moment that the first was recorded, and the snapshot in
-- which processing last judged the draw's lines. It runs after the clock's trigger (reloj), which
-- fills the moment of a first one: the triggers of a row run in the order of their names.
CREATE FUNCTION cerrar_sorteo() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  INSERT INTO primeros_resultados (cod_lot, fechapremio, grabado_el)
  VALUES (NEW.cod_lot, NEW.fechapremio, NEW.grabado_el)
  ON CONFLICT (fechapremio, cod_lot) DO NOTHING;
  SELECT p.grabado_el, p.juzgadas INTO NEW.grabado_el, NEW.juzgadas
  FROM primeros_resultados p WHERE p.fechapremio = NEW.fechapremio AND p.cod_lot = NEW.cod_lot;
  RETURN NEW;
END $$;

CREATE TRIGGER sorteo_cerrado BEFORE INSERT ON premiar FOR EACH ROW
EXECUTE FUNCTION cerrar_sorteo();

-- Whether a ticket's prize may not be what its results give, or is not all known yet: a line of it
-- belongs to a draw whose result was recorded or replaced since it was last processed, or carries
-- the prize of a result since withdrawn, or counts and its draw has no result yet (open, or of a
-- later date), or counts and committed after its draw's processing looked (a sale that the
-- processing's patience did not wait for, or one the back office stored later). A ticket is paid
-- once, so it waits for the last of its draws: paid on the first, its other lines' prizes could
-- never be.
CREATE FUNCTION premio_por_procesar(xvendedor text, xnroticket text) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (
    SELECT FROM tickdeta d
    JOIN loterias l ON l.cod_lot = d.cod_lot
    LEFT JOIN premiar r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot
    WHERE d.vendedor = xvendedor AND d.nroticket = xnroticket
      AND (r.procesado = 'N' OR (r.cod_lot IS NULL AND d.montopremio <> 0)
           OR ((r.cod_lot IS NULL OR NOT vista_al_procesar(d.venta, r))
               AND linea_cuenta(d, l, r))))
$$;

-- Every line with the prize it carries and the one it is due, which is none when it committed too
-- late to count (sales_commits.sql). For a sales point's line of a draw with a result and with no
-- verdict kept yet, `tardia` is the verdict to keep and `confirmada` when it committed; both are
-- null for every other line. The planner inlines this, so a caller's conditions reach the indexes,
-- and the verdict is reached only for the lines that they keep.
CREATE FUNCTION premios_debidos()
RETURNS TABLE (vendedor varchar, nroticket varchar, linea bigint, fechaticket date,
               cod_lot varchar, numero varchar, anulada boolean, montopremio numeric,
               premiadonum varchar, tardia boolean, confirmada timestamp, debido numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT d.vendedor, d.nroticket, d.linea, d.fechaticket, d.cod_lot, d.numero, d.anulada,
         d.montopremio, d.premiadonum, CASE WHEN j.por_juzgar THEN NOT c.cuenta END,
         CASE WHEN j.por_juzgar THEN confirmacion_de_linea(d) END,
         CASE WHEN c.cuenta THEN premio_de_linea(d, r, l, vl, le, ve) ELSE 0 END
  FROM tickdeta d
  JOIN loterias l ON l.cod_lot = d.cod_lot
  LEFT JOIN premiar r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot
  LEFT JOIN ven_lot vl ON vl.codvendedor = d.vendedor AND vl.cod_lot = d.cod_lot
  LEFT JOIN lotespec le ON le.cod_lot = d.cod_lot AND le.especial = d.especial
  LEFT JOIN vendespec ve
    ON ve.codvendedor = d.vendedor AND ve.cod_lot = d.cod_lot AND ve.especial = d.especial,
  LATERAL (SELECT linea_cuenta(d, l, r)) AS c (cuenta),
  LATERAL (SELECT d.de_taquilla AND d.tardia IS NULL AND r.cod_lot IS NOT NULL
                  AND NOT juzgada_a_tiempo(d.venta, r)) AS j (por_juzgar)
$$;

CREATE FUNCTION marca_de_premio(premio numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN premio > 0 THEN 'S' ELSE 'N' END $$;

-- What processing has to write: each wrong line of the chosen lotteries with the prize it is due
-- (as the books can hold it, premio_asentable()); without a line, each ticket whose own prize is
-- not the sum of its lines; and, without a line nor a prize, each sales point's void of the date
-- not yet judged. A line or a void being judged comes with its verdict (`xtardia`: whether it
-- committed too late to count, null for the rest) and with when it committed.
--
-- A ticket books the sum of its lines, so their prizes are booked together: when the prizes due
-- to a ticket's lines, in every lottery, could not be stored together, none of its lines books a
-- prize, and db/checks/ lists them. So are a seller's prizes of the date, which his summary books
-- (the lines that count, as their tickets book them): when they could not be stored together,
-- none of his lines of the date books a prize. A result of one lottery can so change what a line
-- of another books: the lines of the date's draws already processed are brought to it as well,
-- and so is every line of a ticket, or of a seller, whose lines would otherwise carry more than
-- can be stored together (one keeps the prize of a result since corrected).
--
-- One pass over the day's lines, in which the rule sees only those that carry a prize or a drawn
-- number of the date, in any lottery: a line that is due no prize is on no drawn number. Only those
-- can win today; every other sales point's line of the chosen draws is judged by when it committed
-- too, and written only when it came too late.
--
-- enable_nestloop = off makes that pass a plan of hash and merge joins: the day's lines are read
-- once, and loterias, premiar, ven_lot, lotespec and vendespec once each, into a hash or a sort.
-- Processing may come right after the day's sales, before the statistics know the day: the planner
-- then expects a handful of lines and joins them in nested loops, which repeat their inner side
-- for every one of a million lines and take hours. The joins are those of premios_debidos(),
-- which other callers share, and no shape of this query keeps the planner from choosing a nested
-- loop for them, so the switch stays. Once the statistics know the day, the planner makes the
-- same plan without it.
CREATE FUNCTION premios_por_corregir(fecha date, elegidas text[])
RETURNS TABLE (xvendedor varchar, xnroticket varchar, xlinea bigint, xdebido numeric,
               xtardia boolean, xconfirmada timestamp)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_custom_plan SET enable_nestloop = off AS $$
DECLARE
  sorteados text[] := ARRAY(SELECT r.cod_lot || unnest(numeros_sorteados(r)) FROM premiar r
                            WHERE r.fechapremio = fecha);
  procesadas text[] := ARRAY(SELECT r.cod_lot FROM premiar r
                             WHERE r.fechapremio = fecha AND r.procesado = 'S');
BEGIN
  RETURN QUERY
  WITH lineas AS MATERIALIZED (
    SELECT * FROM premios_debidos()
    WHERE fechaticket = fecha
      AND (montopremio <> 0 OR premiadonum <> 'N' OR cod_lot || numero = ANY (sorteados))),
  -- Every other sales point's line of the chosen draws that this processing sees is judged too,
  -- whatever its number, so that a correction of the result finds it judged once the server has
  -- forgotten when it committed (sales_commits.sql). The lines in time keep their verdict in the
  -- draw's snapshot (premiar.juzgadas, which procesepremios2() keeps), and none of them is written:
  -- writing a day's million lines once more cost processing many times over. Those that came too
  -- late, and those that no snapshot can tell (a line restored from a dump), keep it with
  -- themselves. Each draw's closing time is read once, and each sale's commit time once for all
  -- its lines: for each line, they cost processing more than all the rest.
  sorteos AS MATERIALIZED (
    SELECT r, cierre_del_sorteo(l, r.fechapremio) AS cierre
    FROM premiar r JOIN loterias l ON l.cod_lot = r.cod_lot
    WHERE r.fechapremio = fecha AND r.cod_lot = ANY (elegidas)),
  -- A sale's lines of a draw share all that their verdict reads, and are judged together: judged
  -- line by line, the day's million lines cost processing more than all the rest. A line restored
  -- from a dump comes with no id, or with its commit time.
  ventas AS MATERIALIZED (
    SELECT venta, cod_lot, confirmada_el FROM tickdeta
    WHERE fechaticket = fecha AND cod_lot = ANY (elegidas) AND de_taquilla AND tardia IS NULL
    GROUP BY venta, cod_lot, confirmada_el),
  -- The commit times as confirmacion() reads them, in this query: called for each of a day's
  -- 200,000 sales, it would start a query for each.
  confirmadas AS (
    SELECT venta, en_el_reloj(momento) AS confirmada
    FROM (SELECT venta, momento_de_confirmacion(venta) FROM ventas
          WHERE venta IS NOT NULL GROUP BY venta) AS v (venta, momento)),
  tardias AS MATERIALIZED (
    SELECT g.venta, g.cod_lot, g.confirmada_el, v.tardia, v.confirmada
    FROM ventas g
    JOIN sorteos s ON (s.r).cod_lot = g.cod_lot
    LEFT JOIN confirmadas c ON c.venta = g.venta,
    LATERAL (SELECT coalesce(g.confirmada_el, c.confirmada)) AS k (confirmada),
    LATERAL (SELECT NOT cuenta_por_confirmacion(k.confirmada, s.cierre, (s.r).grabado_el),
                    k.confirmada) AS v (tardia, confirmada)
    WHERE NOT juzgada_a_tiempo(g.venta, s.r) AND (v.tardia OR g.venta IS NULL))
  SELECT vendedor, nroticket, linea, asentable, tardia, confirmada
  FROM (SELECT *, sum(del_ticket) FILTER (WHERE NOT anulada) OVER vendedor AS debido_vendedor,
               sum(greatest(del_ticket, montopremio)) FILTER (WHERE NOT anulada) OVER vendedor
                 AS tope_vendedor
        FROM (SELECT *, CASE WHEN cabe_en_monto(sum(premio_asentable(debido)) OVER ticket)
                             THEN premio_asentable(debido) ELSE 0 END AS del_ticket,
                     sum(greatest(premio_asentable(debido), montopremio)) OVER ticket AS tope_ticket
              FROM lineas WINDOW ticket AS (PARTITION BY vendedor, nroticket)) t
        WINDOW vendedor AS (PARTITION BY vendedor)) l,
       LATERAL (SELECT CASE WHEN cabe_en_monto(debido_vendedor) THEN del_ticket ELSE 0 END)
         AS a (asentable)
  WHERE (cod_lot = ANY (elegidas || procesadas) OR NOT cabe_en_monto(tope_ticket)
         OR NOT cabe_en_monto(tope_vendedor))
    AND (asentable <> montopremio OR premiadonum <> marca_de_premio(montopremio)
         OR tardia IS NOT NULL)
  UNION ALL
  SELECT d.vendedor, d.nroticket, d.linea, d.montopremio, g.tardia, g.confirmada
  FROM tickdeta d
  -- Keys that are never null, so that the lines are found by a hash (none when none is late).
  JOIN tardias g
    ON g.cod_lot = d.cod_lot AND coalesce(g.venta, '0') = coalesce(d.venta, '0')
   AND coalesce(g.confirmada_el, '-infinity') = coalesce(d.confirmada_el, '-infinity')
  WHERE d.fechaticket = fecha AND d.de_taquilla AND d.tardia IS NULL
    AND NOT EXISTS (SELECT FROM lineas x
                    WHERE (x.vendedor, x.nroticket, x.linea) = (d.vendedor, d.nroticket, d.linea))
  UNION ALL
  SELECT vendedor, nroticket, NULL, NULL, NULL, NULL
  FROM (SELECT vendedor, nroticket, montopremio, premiado FROM tickets
        WHERE fechaticket = fecha AND (montopremio <> 0 OR premiado <> 'N')) t
  FULL JOIN (SELECT vendedor, nroticket, sum(montopremio) AS suma FROM lineas
             WHERE montopremio <> 0 GROUP BY 1, 2) d USING (vendedor, nroticket)
  WHERE (t.montopremio, t.premiado)
        IS DISTINCT FROM (premio_asentable(d.suma), marca_de_premio(premio_asentable(d.suma)))
  UNION ALL
  SELECT t.vendedor, t.nroticket, NULL, NULL, anulacion_tardia(t, c.confirmada), c.confirmada
  FROM tickets t, LATERAL (SELECT confirmacion_de_anulacion(t)) AS c (confirmada)
  WHERE t.fechaticket = fecha AND anulacion_por_juzgar(t);
END $$;

-- Computes the prizes of a date, for the lotteries of a list of 3-character codes or, without
-- one, for all. Returns 55 when they have no line on that date.
CREATE FUNCTION procesepremios2(xfecha text, xcod_lotp text DEFAULT NULL,
                                xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql SET plan_cache_mode = force_custom_plan AS $$
DECLARE
  fecha date := fecha_o_nulo(xfecha);
  elegidas text[] := ARRAY(
    SELECT cod_lot FROM loterias
    WHERE en_blanco(xcod_lotp)
       OR cod_lot IN (SELECT loteria_de(codigo) FROM partir_codigos(xcod_lotp, 3) codigo));
  -- What premios_por_corregir() gives, one array for each column.
  vendedores varchar[];
  numeros varchar[];
  lineas bigint[];
  debidos numeric[];
  tardias boolean[];
  confirmadas timestamp[];
  -- The snapshot in which the lines were read: a line committed after it was not seen.
  instantanea pg_snapshot;
  -- The tickets whose void came too late, which count again.
  devueltos_vendedor varchar[];
  devueltos_numero varchar[];
  -- The tickets locked, which are all that is written.
  bloqueados_vendedor varchar[];
  bloqueados_numero varchar[];
BEGIN
  IF fecha IS NULL THEN
    return_value := 1;
    RETURN;
  END IF;
  PERFORM reservar_sorteos(fecha);
  IF NOT EXISTS (SELECT FROM tickdeta WHERE fechaticket = fecha AND cod_lot = ANY (elegidas)) THEN
    return_value := 55;
    RETURN;
  END IF;

  -- Every ticket that is written is locked here, in key order, before any line or summary.
  SELECT pg_current_snapshot(), array_agg(xvendedor), array_agg(xnroticket), array_agg(xlinea),
         array_agg(xdebido), array_agg(xtardia), array_agg(xconfirmada)
  INTO instantanea, vendedores, numeros, lineas, debidos, tardias, confirmadas
  FROM (SELECT p.* FROM premios_por_corregir(fecha, elegidas) p
        ORDER BY xvendedor, xnroticket) ordenados;
  -- A void brought back may take its seller's prizes of the date past what can be stored
  -- together: then every ticket of his that carries a prize is written, and is locked with them.
  bloqueados_vendedor := vendedores;
  bloqueados_numero := numeros;
  IF true = ANY (SELECT p.tarde FROM unnest(lineas, tardias) AS p (linea, tarde)
                 WHERE p.linea IS NULL) THEN
    SELECT array_agg(v), array_agg(n) INTO bloqueados_vendedor, bloqueados_numero
    FROM (SELECT * FROM unnest(vendedores, numeros)
          UNION
          SELECT t.vendedor, t.nroticket FROM tickets t
          WHERE t.fechaticket = fecha AND t.montopremio <> 0
            AND t.vendedor IN (SELECT p.v FROM unnest(vendedores, lineas, tardias) AS p (v, l, tarde)
                               WHERE p.l IS NULL AND p.tarde)) AS k (v, n);
  END IF;
  PERFORM con_paciencia('tickets', bloqueados_vendedor, bloqueados_numero);  -- in key order

  -- A sales point's void that committed too late never took the sale out of the books: the ticket
  -- counts again, its summary follows (seguir_ticket()), and its lines are judged and get their
  -- prizes with the rest, in every lottery, since they counted for none: by the same pass, which
  -- books its prizes with the others of the ticket and of the seller's date. That pass is made
  -- again, only then, which a day seldom needs and only once, and written only for the tickets
  -- locked above; a line that it finds committed since the snapshot is left to the next
  -- processing (premio_por_procesar()).
  WITH juzgadas AS (
    UPDATE tickets t
    SET anulacion_tardia = v.tardia, anulacion_confirmada_el = v.confirmada,
        estadoticket = CASE WHEN v.tardia THEN 'ACT' ELSE t.estadoticket END
    FROM unnest(vendedores, numeros, lineas, tardias, confirmadas)
         AS v (vendedor, nroticket, linea, tardia, confirmada)
    WHERE v.linea IS NULL AND v.tardia IS NOT NULL
      AND (t.vendedor, t.nroticket) = (v.vendedor, v.nroticket) AND t.estadoticket = 'ELI'
    RETURNING t.vendedor, t.nroticket, v.tardia)
  SELECT array_agg(vendedor), array_agg(nroticket) INTO devueltos_vendedor, devueltos_numero
  FROM juzgadas WHERE tardia;
  IF devueltos_vendedor IS NOT NULL THEN
    SELECT array_agg(xvendedor), array_agg(xnroticket), array_agg(xlinea), array_agg(xdebido),
           array_agg(xtardia), array_agg(xconfirmada)
    INTO vendedores, numeros, lineas, debidos, tardias, confirmadas
    FROM (SELECT p.* FROM premios_por_corregir(fecha, elegidas) p
          WHERE (p.xvendedor, p.xnroticket)
                IN (SELECT * FROM unnest(bloqueados_vendedor, bloqueados_numero))
          ORDER BY xvendedor, xnroticket) ordenados;
  END IF;

  -- A ticket may have been voided while its lock was awaited. A verdict, once kept, stands.
  UPDATE tickdeta d
  SET (montopremio, premiadonum, tardia, confirmada_el) = (
    SELECT premio, marca_de_premio(premio), coalesce(d.tardia, p.tardia),
           CASE WHEN d.tardia IS NULL THEN p.confirmada ELSE d.confirmada_el END
    FROM (SELECT CASE WHEN d.anulada THEN 0 ELSE p.debido END) AS vigente (premio))
  FROM unnest(vendedores, numeros, lineas, debidos, tardias, confirmadas)
       AS p (vendedor, nroticket, linea, debido, tardia, confirmada)
  WHERE (d.vendedor, d.nroticket, d.linea) = (p.vendedor, p.nroticket, p.linea);

  -- A sales point pays without saying how much: it was the prize that is now being replaced.
  UPDATE tickets t
  SET montopremio = s.suma, premiado = marca_de_premio(s.suma),
      monto_pagado = coalesce(t.monto_pagado, CASE t.pagado WHEN 'S' THEN t.montopremio END)
  FROM unnest(vendedores, numeros) AS k (vendedor, nroticket),
       LATERAL (SELECT premio_asentable(coalesce(sum(d.montopremio), 0)) FROM tickdeta d
                WHERE d.vendedor = k.vendedor AND d.nroticket = k.nroticket) AS s (suma)
  WHERE t.vendedor = k.vendedor AND t.nroticket = k.nroticket
    AND (t.montopremio, t.premiado) <> (s.suma, marca_de_premio(s.suma));

  WITH procesados AS (
    UPDATE premiar
    SET procesado = 'S', visto = instantanea, visto_por = pg_current_xact_id(),
        juzgadas = instantanea
    WHERE fechapremio = fecha AND cod_lot = ANY (elegidas)
    RETURNING cod_lot)
  UPDATE primeros_resultados SET juzgadas = instantanea
  WHERE fechapremio = fecha AND cod_lot IN (SELECT cod_lot FROM procesados);
  PERFORM registrar_uso(xoperador, 'PROCESAR',
                        format('Premios del %s: %s', to_char(fecha, 'DD/MM/YYYY'),
                               CASE WHEN en_blanco(xcod_lotp) THEN 'todas las loterias'
                                    ELSE array_to_string(elegidas, ' ') END));
  -- So that the sales points can sell the next draws. Last, as close to the commit as can be: a
  -- sales point that connects before the commit still takes the changed settings.
  PERFORM restituir_taquillas();
  return_value := 0;
END $$;
