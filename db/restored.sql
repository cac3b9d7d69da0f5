-- Run by scripts/db restore in the transaction that restores a dump, after it. The dumped server's
-- transaction ids (schemas 008 and 015) mean nothing here, or another transaction of this server:
-- a restored house must judge every line and void as the house it was dumped from would have. So
-- each id is replaced by what it meant, as the dump carries it (schema 020), and none is left:
--   - a ticket's sale: no transaction of this server adds lines to a restored ticket;
--   - a sales point's line or void not yet judged: when it committed, as the dumped server told
--     just before the dump. A line that the last processing of its draw judged in time by its
--     snapshot (schema 024) keeps that verdict with itself. A line whose time the dump lacks (the
--     server no longer knew it, or the dump was made before dumps carried it) wins nothing, as on
--     a server that keeps no commit times, and such a void stands;
--   - whether the last processing of its draw saw a line (vista_al_procesar()): that processing
--     saw nothing of this server, so its snapshot becomes one in which this transaction has not
--     committed, and a line that it did not see gets this transaction's id: its prize stays unknown
--     until its draw is processed again, as it would have been there.
-- This must run on the procedures of the release that made the dump, so it uses none of them.
SET search_path = public;  -- the dump sets none

-- The dumped house's sales points' logins are not this house's: restored beside the original, the
-- same login would be taken for both, and each upgrade would fail on it. The house gives its own
-- again (docs/installing.md).
DO $$
BEGIN
  IF to_regclass('logins_taquilla') IS NOT NULL THEN
    DELETE FROM logins_taquilla;
  END IF;
END $$;
DO $$
DECLARE
  restauracion xid8 := pg_current_xact_id();
BEGIN
  IF NOT EXISTS (SELECT FROM pg_attribute WHERE attrelid = 'tickets'::regclass
                                            AND attname = 'venta' AND NOT attisdropped) THEN
    RETURN;  -- dumped before any id was kept
  END IF;
  UPDATE tickets SET venta = NULL WHERE venta IS NOT NULL;
  IF NOT EXISTS (SELECT FROM pg_attribute WHERE attrelid = 'tickdeta'::regclass
                                            AND attname = 'venta' AND NOT attisdropped) THEN
    RETURN;
  END IF;
  IF to_regclass('confirmaciones') IS NULL THEN  -- dumped before dumps carried commit times
    CREATE TEMPORARY TABLE confirmaciones (transaccion xid8, confirmada_el timestamp)
    ON COMMIT DROP;
  END IF;
  IF to_regclass('primeros_resultados') IS NULL THEN  -- dumped before lines were judged so
    CREATE TEMPORARY TABLE primeros_resultados (cod_lot varchar, fechapremio date,
                                                juzgadas pg_snapshot)
    ON COMMIT DROP;
  END IF;

  UPDATE tickets t
  SET anulacion = NULL,
      anulacion_confirmada_el = CASE WHEN t.estadoticket = 'ELI' AND t.anulacion_tardia IS NULL
                                     THEN coalesce(t.anulacion_confirmada_el,
                                                   (SELECT c.confirmada_el FROM confirmaciones c
                                                    WHERE c.transaccion = t.anulacion))
                                     ELSE t.anulacion_confirmada_el END
  WHERE t.anulacion IS NOT NULL;

  ALTER TABLE tickdeta DISABLE TRIGGER USER;  -- no amount changes: the summary stays as it is
  UPDATE tickdeta d
  SET venta = CASE WHEN NOT l.vista THEN restauracion END,
      confirmada_el = CASE WHEN d.de_taquilla AND d.tardia IS NULL
                           THEN coalesce(d.confirmada_el, l.confirmada)
                           ELSE d.confirmada_el END,
      tardia = CASE WHEN d.de_taquilla AND d.tardia IS NULL AND l.juzgada THEN false
                    ELSE d.tardia END
  FROM (SELECT x.vendedor, x.nroticket, x.linea, c.confirmada_el AS confirmada,
               coalesce(pg_visible_in_snapshot(x.venta, r.visto), true)
                 OR coalesce(x.venta = r.visto_por, false) AS vista,
               coalesce(pg_visible_in_snapshot(x.venta, p.juzgadas), false) AS juzgada
        FROM tickdeta x
        LEFT JOIN premiar r ON r.fechapremio = x.fechaticket AND r.cod_lot = x.cod_lot
        LEFT JOIN primeros_resultados p
          ON p.fechapremio = x.fechaticket AND p.cod_lot = x.cod_lot
        LEFT JOIN confirmaciones c ON c.transaccion = x.venta
        WHERE x.venta IS NOT NULL) l
  WHERE (d.vendedor, d.nroticket, d.linea) = (l.vendedor, l.nroticket, l.linea);
  ALTER TABLE tickdeta ENABLE TRIGGER USER;

  UPDATE premiar
  SET visto = format('%s:%s:', restauracion, restauracion)::pg_snapshot, visto_por = NULL
  WHERE visto IS NOT NULL OR visto_por IS NOT NULL;
  UPDATE primeros_resultados SET juzgadas = NULL WHERE juzgadas IS NOT NULL;
  IF EXISTS (SELECT FROM pg_attribute WHERE attrelid = 'premiar'::regclass
                                        AND attname = 'juzgadas' AND NOT attisdropped) THEN
    EXECUTE 'UPDATE premiar SET juzgadas = NULL WHERE juzgadas IS NOT NULL';
  END IF;
  DELETE FROM confirmaciones;
END $$;
