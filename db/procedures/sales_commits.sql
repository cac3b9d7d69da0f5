-- A sales point's sale and void count as they commit, not as they are stored
-- (docs/money-rules.md). A sales point can hold its transaction open across the draw, which is
-- public before anyone records it, and commit once it knows the numbers: the checks made as each
-- row is stored cannot see that. So its line wins, and its void takes the sale out of the books,
-- only when its transaction committed before the draw closed and before the draw's result was
-- first recorded: a draw that has had a result stays closed, through withdrawals and corrections
-- (primeros_resultados).
--
-- The server tells when a transaction committed only while it keeps commit times
-- (track_commit_timestamp, which scripts/db names when it is off) and only until the
-- transaction's id is frozen. So each verdict is kept once it is reached, and stands: processing a
-- date again months later gives the same. Processing judges every sales point's line of its draws
-- that it sees, whatever its number (procesepremios2()). A line whose commit time is lost and that
-- has no verdict wins nothing, and the checks list it; a void without one stands, as the checks of
-- the void fenced it.

-- How long after its draw's closing time a sale may still commit and count: one stored as the draw
-- closes commits moments later, before anyone knows the numbers. docs/sales-points.md names it.
CREATE FUNCTION gracia_de_cierre() RETURNS interval
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT interval '10 seconds' $$;

-- The moment transaction x committed, as the server keeps it; null when the server cannot tell: it
-- keeps no commit times, or kept none then, or x is so old that its id was frozen, or x never
-- committed. The status is asked by the full id first: the commit time is kept under the short
-- one, which a later transaction takes again once x is frozen. An id past the newest is nobody's
-- yet. Volatile, as what it asks is, so that a query inlines it.
CREATE FUNCTION momento_de_confirmacion(x xid8) RETURNS timestamptz
LANGUAGE sql VOLATILE PARALLEL SAFE AS $$
  SELECT CASE WHEN current_setting('track_commit_timestamp')::boolean
                   AND x < pg_snapshot_xmax(pg_current_snapshot()) THEN
           CASE WHEN pg_xact_status(x) = 'committed' THEN pg_xact_commit_timestamp(xid(x)) END
         END
$$;

-- When transaction x committed, by the house's clock. The moment is read in a query of its own
-- and en_el_reloj() is given it as a column: en_el_reloj() uses its moment twice, so given the
-- call itself it was not inlined, and ran as a query of its own, planned anew for each commit
-- time read, which made processing a day half as dear again. A query that reads many reads each
-- moment so too (premios_por_corregir()).
CREATE FUNCTION confirmacion(x xid8) RETURNS timestamp LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT en_el_reloj(c.momento) FROM (SELECT momento_de_confirmacion(x)) AS c (momento)
$$;

-- The moment a draw closes: its date at its lottery's closing time of that weekday; null when that
-- day sets none.
CREATE FUNCTION cierre_del_sorteo(l loterias, fecha date) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT fecha + cierre_de(l, fecha) $$;

-- Whether a write that committed at that moment did so in time for a draw: before it closed, within
-- the grace, and before its result was first recorded. One with no closing time is fenced by its
-- result alone. Null when the moment is not known.
CREATE FUNCTION a_tiempo(confirmada timestamp, cierre timestamp, resultado timestamp)
RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN confirmada IS NOT NULL THEN
           (cierre IS NULL OR confirmada < cierre + gracia_de_cierre())
           AND (resultado IS NULL OR confirmada < resultado)
         END
$$;

-- Whether a sales point's line with no verdict kept counts in its draw, committed at that moment:
-- in time, and never when the server cannot tell when it committed.
CREATE FUNCTION cuenta_por_confirmacion(confirmada timestamp, cierre timestamp,
                                        resultado timestamp)
RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(a_tiempo(confirmada, cierre, resultado), false)
$$;

-- Whether a sales point's line, committed by transaction `venta`, was judged in time by a
-- processing of its draw r: it was in the snapshot in which the draw's lines were last judged,
-- and no verdict was kept with it, as one is with a late line (schema 024).
CREATE FUNCTION juzgada_a_tiempo(venta xid8, r premiar) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(pg_visible_in_snapshot(venta, r.juzgadas), false)
$$;

-- When a sales point's line committed: as its verdict kept it, else as the server tells now. Null
-- for a line of the back office, whose lines are not fenced, and when the server cannot tell.
CREATE FUNCTION confirmacion_de_linea(d tickdeta) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN d.de_taquilla THEN coalesce(d.confirmada_el, confirmacion(d.venta)) END
$$;

-- Whether line d counts for a prize, in the draw of that lottery and result: by its kept verdict,
-- else by when it committed; without either it does not. A late line is still a sale, with its
-- commission.
CREATE FUNCTION linea_cuenta(d tickdeta, l loterias, r premiar) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN d.tardia IS NOT NULL THEN NOT d.tardia
              WHEN NOT d.de_taquilla OR juzgada_a_tiempo(d.venta, r) THEN true
              ELSE cuenta_por_confirmacion(confirmacion_de_linea(d),
                                           cierre_del_sorteo(l, d.fechaticket), r.grabado_el) END
$$;

-- Whether a sales point's void of ticket t, committed at that moment, came too late to count: once
-- the first of the ticket's draws had closed, within the grace, or had a result.
CREATE FUNCTION anulacion_tardia(t tickets, confirmada timestamp) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT confirmada IS NOT NULL AND EXISTS (
    SELECT FROM tickdeta d
    JOIN loterias l ON l.cod_lot = d.cod_lot
    LEFT JOIN primeros_resultados r ON r.fechapremio = d.fechaticket AND r.cod_lot = d.cod_lot
    WHERE d.vendedor = t.vendedor AND d.nroticket = t.nroticket
      AND NOT a_tiempo(confirmada, cierre_del_sorteo(l, d.fechaticket), r.grabado_el))
$$;

-- Whether ticket t stands voided by a sales point's void that processing has not yet judged: one
-- stored by this server's transaction `anulacion`, or one restored from a dump with when it
-- committed (db/restored.sql).
CREATE FUNCTION anulacion_por_juzgar(t tickets) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT t.estadoticket = 'ELI' AND t.anulacion_tardia IS NULL
     AND (t.anulacion IS NOT NULL OR t.anulacion_confirmada_el IS NOT NULL)
$$;

-- When a sales point's void of ticket t committed: as kept, else as the server tells now.
CREATE FUNCTION confirmacion_de_anulacion(t tickets) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(t.anulacion_confirmada_el, confirmacion(t.anulacion))
$$;

-- Whether ticket t stands voided by a sales point's void that came too late and that processing has
-- not yet judged. It took the sale out of the books as it was stored; processing puts it back.
CREATE FUNCTION anulacion_por_deshacer(t tickets) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT anulacion_por_juzgar(t) AND anulacion_tardia(t, confirmacion_de_anulacion(t))
$$;

-- Whether ticket t's lines hold their seller's bounds of the date (sales_bounds.sql): it counts,
-- or it stands voided by a sales point's void that processing may yet bring back, having come too
-- late. A void that counts frees them: one of the back office, one that processing judged in time,
-- and one that committed in time by the server's word, or with no commit time that the server
-- keeps, as processing will judge it (anulacion_por_deshacer()). One of this very transaction has
-- not committed yet, and holds them until it has: else the room it frees could be sold in the
-- transaction that then commits it too late.
CREATE FUNCTION retiene_topes(t tickets) RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT t.estadoticket <> 'ELI'
      OR anulacion_por_juzgar(t)
         AND (t.anulacion = pg_current_xact_id() OR anulacion_por_deshacer(t))
$$;

-- Whether line d, committed by transaction `venta`, was seen by the last processing of its draw r:
-- in its snapshot, or by its own transaction. A line with no id was stored before ids were kept,
-- or restored from a dump as seen; a draw with no snapshot was processed before they were kept.
CREATE FUNCTION vista_al_procesar(venta xid8, r premiar) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(pg_visible_in_snapshot(venta, r.visto), true)
      OR coalesce(venta = r.visto_por, false)
$$;

-- The transactions of the sales points' writes still awaiting their verdict, with when each
-- committed, as the server tells now: what a dump must carry, since no other server can tell
-- (schema 020). One that the server can no longer tell counts as stored, here and in a restored
-- copy. With `desde`, only those of that id or later, which the indexes find at once: the sales
-- and voids of transactions that had not ended when a snapshot with that xmin was taken.
CREATE FUNCTION confirmaciones_por_juzgar(desde xid8 DEFAULT NULL)
RETURNS TABLE (xtransaccion xid8, xconfirmada timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF desde IS NULL THEN
    RETURN QUERY
    SELECT x, confirmacion(x)
    FROM (SELECT venta FROM tickdeta
          WHERE de_taquilla AND tardia IS NULL AND confirmada_el IS NULL AND venta IS NOT NULL
          UNION
          SELECT anulacion FROM tickets
          WHERE anulacion IS NOT NULL AND anulacion_tardia IS NULL
            AND anulacion_confirmada_el IS NULL) AS w (x)
    WHERE confirmacion(x) IS NOT NULL;
  ELSE
    RETURN QUERY
    SELECT x, confirmacion(x)
    FROM (SELECT venta FROM tickets WHERE de_taquilla AND venta >= desde
          UNION
          SELECT anulacion FROM tickets WHERE anulacion >= desde) AS w (x)
    WHERE confirmacion(x) IS NOT NULL;
  END IF;
END $$;

-- Records them for a dump: all of them in place of what the last dump recorded, or with `desde`
-- those from that id on that are not yet recorded. Gives the `desde` that finds every write that
-- commits from now on. scripts/db dump records them all, takes its snapshot, and dumps in it when
-- confirmaciones_completas() finds none missing; else it records those that committed meanwhile,
-- which takes moments, and tries again.
CREATE FUNCTION anotar_confirmaciones(desde xid8 DEFAULT NULL) RETURNS xid8
LANGUAGE plpgsql AS $$
DECLARE
  -- Taken before the writes are read: every transaction below it has ended by then.
  siguiente xid8 := pg_snapshot_xmin(pg_current_snapshot());
BEGIN
  IF desde IS NULL THEN
    DELETE FROM confirmaciones;
  END IF;
  INSERT INTO confirmaciones SELECT * FROM confirmaciones_por_juzgar(desde)
  ON CONFLICT (transaccion) DO NOTHING;
  RETURN siguiente;
END $$;

-- Whether every one of them from `desde` on, as far as the server tells, is recorded.
CREATE FUNCTION confirmaciones_completas(desde xid8) RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT NOT EXISTS (SELECT FROM confirmaciones_por_juzgar(desde) p
                     WHERE NOT EXISTS (SELECT FROM confirmaciones c
                                       WHERE c.transaccion = p.xtransaccion))
$$;
