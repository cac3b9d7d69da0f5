-- Whoever works on a thing (recording a date's results, adding movements...) waits for whoever
-- else does, until he commits. On a row of cerrojos, which only the program's login can lock: an
-- advisory lock is open to every login, and a sales point that held one would stop the back
-- office. Shared turns (a sale's) run together and wait only for a turn of one's own.
CREATE FUNCTION esperar_turno(xrecurso text, xclave text, compartido boolean DEFAULT false)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  LOOP
    IF compartido THEN
      PERFORM FROM cerrojos WHERE recurso = xrecurso AND clave = xclave FOR SHARE;
    ELSE
      PERFORM FROM cerrojos WHERE recurso = xrecurso AND clave = xclave FOR UPDATE;
    END IF;
    EXIT WHEN FOUND;
    -- Waits for whoever is making the same row, and then finds it.
    INSERT INTO cerrojos VALUES (xrecurso, xclave) ON CONFLICT DO NOTHING;
  END LOOP;
END $$;

-- The same turn, waited for so long at most: whether it was had. Without it the caller goes on
-- alone, which only whoever holds the turn too long can cause.
CREATE FUNCTION turno_con_paciencia(xrecurso text, xclave text, paciencia interval)
RETURNS boolean LANGUAGE plpgsql AS $$
DECLARE
  espera text := current_setting('lock_timeout');
BEGIN
  PERFORM set_config('lock_timeout', (extract(epoch FROM paciencia) * 1000)::bigint || 'ms', true);
  PERFORM esperar_turno(xrecurso, xclave);
  PERFORM set_config('lock_timeout', espera, true);
  RETURN true;
EXCEPTION WHEN lock_not_available THEN
  RETURN false;  -- undoing the block put the time-out back
END $$;

-- The key of a date's turn: its day of the year. Schema 011 keeps the rows of results, so that no
-- sale makes one, which would hold every other sale of the date until it commits. A sale and the
-- results of a date a year away may take turns as well, which costs nothing.
CREATE FUNCTION clave_de_fecha(fecha date) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(doy FROM fecha)::text $$;

-- How long the back office, or a sale, waits for a lock that a sales point holds before that sales
-- point loses its transaction (docs/sales-points.md names it). A constant, not a setting: a sales
-- point could shorten a setting in its own session, and end the others' sales sooner.
CREATE FUNCTION paciencia() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$ SELECT interval '2 seconds' $$;

-- Ends the sessions of the sales points that hold up a wait for a row of `tabla`, have held it
-- longer than the patience and are not waiting for the back office themselves. Who holds up such
-- a wait holds a lock on the table itself (any lock on a row, or a write, takes one until the
-- transaction ends), or holds up, through the locks they wait for, one who does. A sales point
-- that waits for the back office is spared, and goes on once whoever it waits for is gone; one
-- that waits only for other sales points is not, or a chain of them would hold the back office
-- for as long as its last link liked. A link may hold its lock outside any transaction (an
-- advisory lock of its session): then it is judged by how long its session has been idle.
-- With `lectores`, one that only reads the table holds it up as well: the table is being dropped.
-- Whether any sales point is still among them: then waiting the patience again may free the way;
-- when none is, what is waited for is the back office's, and a plain wait is right.
--
-- Ending another login's session needs its rights: scripts/db makes the program's login a member
-- of the sales points' logins (db/server_rights.sql). Without them none is ended, and a wait on a
-- sales point is a plain wait again.
CREATE FUNCTION despedir_taquillas(tabla regclass, lectores boolean DEFAULT false) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  quedan boolean := false;
  taquilla record;
BEGIN
  FOR taquilla IN
    WITH RECURSIVE retenedoras (pid) AS (
      SELECT l.pid FROM pg_locks l
      WHERE l.locktype = 'relation' AND l.relation = tabla AND l.granted
        AND (lectores OR l.mode <> 'AccessShareLock')
        AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())
      UNION
      SELECT bloqueo FROM retenedoras r, unnest(pg_blocking_pids(r.pid)) bloqueo
    )
    SELECT a.pid, coalesce(a.xact_start, a.state_change) < clock_timestamp() - paciencia()
                  AND NOT EXISTS (SELECT FROM unnest(pg_blocking_pids(a.pid)) b (pid)
                                  JOIN pg_stat_activity o ON o.pid = b.pid
                                  WHERE o.usename NOT IN (SELECT taquillas()))
                  AND pg_has_role(a.usesysid, 'USAGE') AS despedible
    FROM retenedoras r JOIN pg_stat_activity a ON a.pid = r.pid
    WHERE a.usename IN (SELECT taquillas()) AND a.pid <> pg_backend_pid()
  LOOP
    -- Waits a moment for the session to end, so that its locks are gone when this returns.
    IF taquilla.despedible IS NOT TRUE OR NOT pg_terminate_backend(taquilla.pid, 1000) THEN
      quedan := true;
    END IF;
  END LOOP;
  RETURN quedan;
END $$;

-- Runs one of the writes that may wait for a lock that a sales point holds, named by `espera`:
-- each wait lasts the patience at most, then the sales points that outlasted it lose their
-- transactions and the write runs again (despedir_taquillas()). Once no sales point holds a lock,
-- it waits as the caller's own lock_timeout says: another session of the back office is waited
-- for. The writes are named here, not given as text, so that no caller runs what it was handed.
CREATE FUNCTION con_paciencia(espera text, valor anyelement, otro anyelement DEFAULT NULL)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  sentencia text := CASE espera
    -- Tickets about to be written, by seller (valor) and number (otro), in key order (sales.sql).
    WHEN 'tickets' THEN $q$
      SELECT FROM tickets t JOIN unnest($1, $2) AS k (vendedor, nroticket)
        ON t.vendedor = k.vendedor AND t.nroticket = k.nroticket
      ORDER BY t.vendedor, t.nroticket FOR NO KEY UPDATE OF t$q$
    -- Differences to add to the daily summary (resumen_diario[]), in key order. A sale left open
    -- holds its seller's row of the date, which processing, a void and his other sales need.
    WHEN 'resumen' THEN $q$
      INSERT INTO resumen_diario AS r (vendedor, fecha, lineas, ventas, comision, premios, vendido,
                                       tope)
      SELECT vendedor, fecha, sum(lineas), sum(ventas), sum(comision), sum(premios), sum(vendido),
             sum(tope)
      FROM unnest($1) GROUP BY vendedor, fecha ORDER BY vendedor, fecha
      ON CONFLICT (vendedor, fecha) DO UPDATE
      SET lineas = r.lineas + excluded.lineas, ventas = r.ventas + excluded.ventas,
          comision = r.comision + excluded.comision, premios = r.premios + excluded.premios,
          vendido = r.vendido + excluded.vendido, tope = r.tope + excluded.tope$q$
    -- The rows that have a seller, of the accumulation table so named: a sales point may update
    -- a row and hold it.
    WHEN 'acumulado' THEN format('DELETE FROM %I WHERE codvendedor <> %L', valor, '')
    -- The accumulation table so named, which goes with its lottery: a sales point that only
    -- reads it holds it up too.
    WHEN 'sin acumulado' THEN format('DROP TABLE IF EXISTS %I', valor)
  END;
  tabla regclass := CASE espera WHEN 'tickets' THEN 'tickets'::regclass
                                WHEN 'resumen' THEN 'resumen_diario'::regclass
                                ELSE to_regclass(quote_ident(valor::text)) END;  -- an acumu...'s
  anterior text := current_setting('lock_timeout');
  paciente boolean := true;
BEGIN
  LOOP
    BEGIN
      IF paciente THEN
        PERFORM set_config('lock_timeout',
                           (extract(epoch FROM paciencia()) * 1000)::bigint || 'ms', true);
      END IF;
      EXECUTE sentencia USING valor, otro;
      PERFORM set_config('lock_timeout', anterior, true);
      RETURN;
    -- A sales point that waits for what this write took before it waited makes a deadlock,
    -- which the server finds in the session that waited first: this one. Undoing the block lets
    -- the sales point go on, and the write waits for it again, the patience at most.
    EXCEPTION WHEN lock_not_available OR deadlock_detected THEN
      -- Undoing the block put the caller's time-out back.
      IF NOT paciente THEN
        RAISE;
      END IF;
      paciente := despedir_taquillas(tabla, lectores => espera = 'sin acumulado');
    END;
  END LOOP;
END $$;
