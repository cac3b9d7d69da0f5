-- Whoever works on a thing (recording a date's results, adding movements...) waits for whoever
-- else does, until he commits. On a row of cerrojos, which only the program's login can lock: an
-- advisory lock is open to every login, and a sales point that held one would stop the back
-- office. Shared turns (a sale's) run together and wait only for a turn of one's own. A turn taken
-- `paciente`ly waits for sales points the patience at most (con_paciencia()); without it the caller
-- goes on alone, which only whoever holds the turn too long can cause.
CREATE FUNCTION esperar_turno(xrecurso text, xclave text, compartido boolean DEFAULT false,
                              paciente boolean DEFAULT false)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  tomadas integer;
BEGIN
  LOOP
    IF compartido THEN
      -- Every sale takes it, and waits only for the back office: a plain statement, which keeps
      -- its plan, where the wait's would be made again at each sale.
      PERFORM FROM cerrojos WHERE recurso = xrecurso AND clave = xclave FOR SHARE;
      EXIT WHEN FOUND;
    ELSE
      tomadas := con_paciencia('turno', xrecurso, xclave, paciente);
      EXIT WHEN tomadas IS NULL OR tomadas > 0;
    END IF;
    -- Waits for whoever is making the same row, and then finds it.
    INSERT INTO cerrojos VALUES (xrecurso, xclave) ON CONFLICT DO NOTHING;
  END LOOP;
END $$;

-- The key of a date's turn: its day of the year. Schema 011 keeps the rows of results, so that no
-- sale makes one, which would hold every other sale of the date until it commits. A sale and the
-- results of a date a year away may take turns as well, which costs nothing.
CREATE FUNCTION clave_de_fecha(fecha date) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(doy FROM fecha)::text $$;

-- How long the back office waits in all, in one write (one transaction), for what sales points
-- hold, and a sale for what another sales point holds, each time, before the sales point that holds
-- it loses its transaction (docs/sales-points.md names it). A constant, not a setting: a sales
-- point could shorten a setting in its own session, and end the others' sales sooner.
CREATE FUNCTION paciencia() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$ SELECT interval '2 seconds' $$;

-- What a sale being stored may take. Once a write of the back office has spent its patience, a
-- sales point's transaction that holds it up is ended unless it began less than this ago: then it
-- is waited for so long more, in all, and ended if it still holds the write up.
CREATE FUNCTION respiro() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$ SELECT interval '0.5 seconds' $$;

-- The longest that one try of a wait waits for one lock. The server times out each lock that a
-- statement waits for on its own: sales points that take a row in turns, each before the last
-- lets go, would keep one long wait going through many short ones. So a wait tries for this long
-- at most, and counts each try against its patience, until the patience is spent.
CREATE FUNCTION paso() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$ SELECT interval '50 milliseconds' $$;

CREATE FUNCTION en_milisegundos(espera interval) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT greatest(ceil(extract(epoch FROM espera) * 1000), 1)::bigint || 'ms'
$$;

-- A row that a sales point is about to create (its ticket, its seller's first summary of a date)
-- cannot be seen, nor its creator found through it, until it commits; so the creator holds the
-- row's key, as an advisory lock of its transaction, which names it in pg_locks. Whoever else is
-- about to create the same row waits for that key, the patience at most (con_paciencia()).
-- Another key may share a number, which only makes two sales wait for one another.
CREATE FUNCTION llave_de(clave text) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT hashtextextended(clave, 0) $$;

-- The keys of a ticket and of a seller's summary of a date, whatever the session's date style.
CREATE FUNCTION clave_de_ticket(vendedor text, nroticket text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT 'tickets ' || vendedor || ' ' || nroticket $$;
CREATE FUNCTION clave_de_resumen(vendedor text, fecha date) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT 'resumen_diario ' || vendedor || ' ' || (fecha - date '2000-01-01')
$$;

-- A sales point's sale holds the keys of its ticket and of its seller's summary of the date, and a
-- void the summary's: a summary row that it made or changed names no holder once written when it
-- was written within a savepoint (con_paciencia()), whose transaction no lock names after it ends.
-- Only a sales point's: processing writes many sellers' summaries, each made by a sale long ago.
CREATE FUNCTION tomar_claves_de_venta(vendedor text, nroticket text, fecha date) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  venta text := clave_de_ticket(vendedor, nroticket);  -- none for a void
  resumen text := clave_de_resumen(vendedor, fecha);  -- none for a sale's ticket (sales.sql)
BEGIN
  -- Each tried first, without the patience's dearer machinery, since it is seldom held.
  IF venta IS NOT NULL AND NOT pg_try_advisory_xact_lock(llave_de(venta)) THEN
    PERFORM con_paciencia('clave', venta);
  END IF;
  IF resumen IS NOT NULL AND NOT pg_try_advisory_xact_lock(llave_de(resumen)) THEN
    PERFORM con_paciencia('clave', resumen);
  END IF;
END $$;

-- The sessions whose transactions lock or write rows whose xmax are these, in a mode that stops
-- a lock of the rows (all of them but a key share, unless `tambien_llave`): an xmax names one
-- transaction, or a multixact of several, each with its mode. It cannot be told which, so both
-- are read; a session that holds no lock on the table at all holds none of its rows either.
CREATE FUNCTION sesiones_de_filas(xmaxes xid[], tabla regclass, tambien_llave boolean)
RETURNS integer[] LANGUAGE sql STABLE AS $$
  SELECT array_agg(DISTINCT l.pid)
  FROM (SELECT DISTINCT x FROM unnest(xmaxes) x) f
  CROSS JOIN LATERAL (SELECT f.x UNION ALL SELECT m.xid FROM miembros_de(f.x) m
                      WHERE tambien_llave OR m.mode <> 'keysh') t (xid)
  JOIN pg_locks l ON l.locktype = 'transactionid' AND l.transactionid = t.xid
                 AND l.mode = 'ExclusiveLock' AND l.granted
  WHERE EXISTS (SELECT FROM pg_locks r WHERE r.pid = l.pid AND r.locktype = 'relation'
                                         AND r.relation = tabla AND r.granted)
$$;

-- The transactions of a multixact and their modes; none when the number is no multixact's.
CREATE FUNCTION miembros_de(multixact xid) RETURNS TABLE (xid xid, mode text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY SELECT * FROM pg_get_multixact_members(multixact);
EXCEPTION WHEN OTHERS THEN  -- older than the oldest kept, or not yet made
  RETURN;
END $$;

-- The sessions that hold what a wait of con_paciencia() waits for, itself: rows by the locks of
-- their transactions, a row about to be created by its key, a table by its own locks. A row that a
-- savepoint locked, once released, names a transaction that no lock names any longer: when no
-- holder is found so, every sales point that writes or locks rows of the table holds it up.
CREATE FUNCTION retenedoras_de(espera text, valor jsonb, otro jsonb)
RETURNS integer[] LANGUAGE plpgsql AS $$
DECLARE
  nombre text := valor #>> '{}';  -- of an accumulation table, or a key
  tabla regclass := tabla_de_espera(espera, valor);
  xmaxes xid[];
  halladas integer[];
BEGIN
  CASE espera
  WHEN 'tickets' THEN
    SELECT array_agg(t.xmax) INTO xmaxes
    FROM tickets t
    JOIN ROWS FROM (jsonb_array_elements_text(valor), jsonb_array_elements_text(otro))
         AS k (vendedor, nroticket) ON t.vendedor = k.vendedor AND t.nroticket = k.nroticket
    WHERE t.xmax::text <> '0';
    halladas := sesiones_de_filas(xmaxes, tabla, false);
  WHEN 'resumen' THEN
    SELECT array_agg(r.xmax) INTO xmaxes
    FROM resumen_diario r JOIN jsonb_populate_recordset(NULL::resumen_diario, valor) c
      ON r.vendedor = c.vendedor AND r.fecha = c.fecha
    WHERE r.xmax::text <> '0';
    halladas := sesiones_de_filas(xmaxes, tabla, false)
                || sesiones_de_claves(ARRAY(
                     SELECT clave_de_resumen(vendedor, fecha)
                     FROM jsonb_populate_recordset(NULL::resumen_diario, valor)));
  WHEN 'acumulado' THEN  -- a delete waits for a lock of any mode
    EXECUTE format('SELECT array_agg(xmax) FROM %I WHERE codvendedor <> %L AND xmax::text <> %L',
                   nombre, '', '0') INTO xmaxes;
    halladas := sesiones_de_filas(xmaxes, tabla, true);
  WHEN 'sin acumulado' THEN  -- a drop waits for every lock on the table
    RETURN sesiones_de_tabla(tabla, lectores => true);
  WHEN 'clave' THEN
    RETURN sesiones_de_claves(ARRAY[nombre]);
  WHEN 'loteria' THEN
    RETURN retenedoras_de_borrado('loterias', 'cod_lot', nombre);
  WHEN 'vendedor' THEN
    RETURN retenedoras_de_borrado('vendedor', 'codvendedor', nombre);
  WHEN 'jugada', 'jugada en uso' THEN
    RETURN retenedoras_de_borrado('jugadas', 'especial', nombre);
  END CASE;
  RETURN coalesce(halladas, sesiones_de_tabla(tabla, lectores => false));
END $$;

-- The table whose rows (or itself) a wait of con_paciencia() waits for; none for a key.
CREATE FUNCTION tabla_de_espera(espera text, valor jsonb) RETURNS regclass
LANGUAGE sql STABLE AS $$
  SELECT CASE espera WHEN 'tickets' THEN 'tickets'::regclass
                     WHEN 'resumen' THEN 'resumen_diario'::regclass
                     WHEN 'loteria' THEN 'loterias'::regclass
                     WHEN 'vendedor' THEN 'vendedor'::regclass
                     WHEN 'jugada' THEN 'jugadas'::regclass
                     WHEN 'jugada en uso' THEN 'jugadas'::regclass
                     WHEN 'clave' THEN NULL
                     ELSE to_regclass(quote_ident(valor #>> '{}')) END  -- an accumulation table
$$;

-- The prepared transactions (PREPARE TRANSACTION) of the sales points' logins in this database
-- that hold up a wait of con_paciencia(): those that lock its table (a row of the table takes a
-- lock of it too) or its key. A bystander that prepared a transaction with other rows of the table
-- is taken too: a sales point has no business preparing one. Such a transaction outlives its
-- session and no session's end lets it go; only ROLLBACK PREPARED does, which no transaction can
-- run, so the program runs it once the write is refused with their names (db::Connection).
CREATE FUNCTION preparadas_de(espera text, valor jsonb) RETURNS text[]
LANGUAGE sql STABLE AS $$
  SELECT array_agg(DISTINCT p.gid ORDER BY p.gid)
  FROM pg_prepared_xacts p
  -- Its locks are of no session, and share the transaction's own lock's virtual transaction.
  JOIN pg_locks x ON x.locktype = 'transactionid' AND x.transactionid = p.transaction
                 AND x.pid IS NULL
  JOIN pg_locks l ON l.virtualtransaction = x.virtualtransaction AND l.pid IS NULL AND l.granted
  LEFT JOIN LATERAL (SELECT llave_de(valor #>> '{}') AS llave) k ON espera = 'clave'
  WHERE p.database = current_database() AND p.owner IN (SELECT taquillas())
    AND CASE WHEN espera = 'clave'
             THEN l.locktype = 'advisory' AND l.objsubid = 1
                  AND l.classid = ((k.llave >> 32) & 4294967295)::oid
                  AND l.objid = (k.llave & 4294967295)::oid
             ELSE l.locktype = 'relation' AND l.relation = tabla_de_espera(espera, valor) END
$$;

-- The sessions that hold up a delete of the row of `tabla` whose `columna` is `clave`: those that
-- lock the row (a sale's foreign key, left open, holds it so) or a row of a table whose foreign key
-- names it, which the delete takes along or checks. None found so, every sales point that writes
-- or locks rows of the table holds it up, as for any other row (retenedoras_de()).
CREATE FUNCTION retenedoras_de_borrado(tabla regclass, columna text, clave text)
RETURNS integer[] LANGUAGE plpgsql AS $$
DECLARE
  referida record;
  xmaxes xid[];
  halladas integer[];
BEGIN
  FOR referida IN
    SELECT tabla AS tabla, columna AS columna
    UNION ALL
    SELECT c.conrelid::regclass, a.attname::text
    FROM pg_constraint c
    JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
    WHERE c.contype = 'f' AND c.confrelid = tabla AND cardinality(c.conkey) = 1
  LOOP
    EXECUTE format('SELECT array_agg(xmax) FROM %s WHERE %I = $1 AND xmax::text <> %L',
                   referida.tabla, referida.columna, '0')
      INTO xmaxes USING clave;
    halladas := halladas || sesiones_de_filas(xmaxes, referida.tabla, true);
  END LOOP;
  RETURN coalesce(halladas, sesiones_de_tabla(tabla, lectores => false));
END $$;

-- The sessions that hold a lock on the table: with `lectores`, one that only reads it too.
CREATE FUNCTION sesiones_de_tabla(tabla regclass, lectores boolean) RETURNS integer[]
LANGUAGE sql STABLE AS $$
  SELECT array_agg(l.pid) FROM pg_locks l
  WHERE l.locktype = 'relation' AND l.relation = tabla AND l.granted
    AND (lectores OR l.mode <> 'AccessShareLock')
    AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())
$$;

CREATE FUNCTION sesiones_de_claves(claves text[]) RETURNS integer[] LANGUAGE sql STABLE AS $$
  SELECT array_agg(l.pid) FROM unnest(claves) c, LATERAL (SELECT llave_de(c) AS llave) k
  JOIN pg_locks l ON l.locktype = 'advisory' AND l.granted AND l.objsubid = 1
                 AND l.classid = ((k.llave >> 32) & 4294967295)::oid
                 AND l.objid = (k.llave & 4294967295)::oid
                 AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())
$$;

-- Ends the sessions of the sales points that hold up a wait of con_paciencia() (retenedoras_de(),
-- or one who holds up, through the locks they wait for, one who does), and are not waiting for
-- the back office themselves; a bystander that holds other rows of the same table keeps its
-- transaction. A sales point that waits for the back office is spared, and goes on once whoever it
-- waits for is gone; one that waits only for other sales points is not, or a chain of them would
-- hold the back office for as long as its last link liked. A link may hold its lock outside any
-- transaction (an advisory lock of its session): then it is judged by how long its session has
-- been idle. One whose transaction is younger than the respite (for a sale that waits, the
-- patience) is spared too, `joven` being that age: it is likely a sale being stored.
-- Whether any sales point that may be ended was among them, ended or spared: then trying again
-- may free the way, or find who took it next; when none was, what is waited for is the back
-- office's, and a plain wait is right.
--
-- Ending another login's session needs its rights: scripts/db makes the program's login a member
-- of the sales points' logins (db/server_rights.sql). Without them none is ended, and a wait on a
-- sales point is a plain wait again.
CREATE FUNCTION despedir_taquillas(espera text, valor jsonb, otro jsonb, joven interval)
RETURNS boolean LANGUAGE plpgsql AS $$
DECLARE
  quedan boolean := false;
  taquilla record;
BEGIN
  -- The server shows a transaction the sessions as they were when it first looked: a sales point
  -- that connected since would hold the write up unseen.
  PERFORM pg_stat_clear_snapshot();
  FOR taquilla IN
    WITH RECURSIVE retenedoras (pid) AS (
      SELECT unnest(retenedoras_de(espera, valor, otro))
      UNION
      SELECT bloqueo FROM retenedoras r, unnest(pg_blocking_pids(r.pid)) bloqueo
    )
    SELECT a.pid, coalesce(a.xact_start, a.state_change) < clock_timestamp() - joven
                  AND NOT EXISTS (SELECT FROM unnest(pg_blocking_pids(a.pid)) b (pid)
                                  JOIN pg_stat_activity o ON o.pid = b.pid
                                  WHERE o.usename NOT IN (SELECT taquillas()))
                  AS despedible
    FROM retenedoras r JOIN pg_stat_activity a ON a.pid = r.pid
    WHERE a.usename IN (SELECT taquillas()) AND a.pid <> pg_backend_pid()
      AND pg_has_role(a.usesysid, 'USAGE')
  LOOP
    quedan := true;
    -- Waits a moment for the session to end, so that its locks are gone when this returns.
    IF taquilla.despedible THEN
      PERFORM pg_terminate_backend(taquilla.pid, 1000);
    END IF;
  END LOOP;
  RETURN quedan;
END $$;

-- Runs one of the writes that may wait for a lock that a sales point holds, named by `espera`, and
-- gives how many rows it took. `paciente`, it waits for them the patience at most, counted over the
-- whole wait, in tries of a step each (paso()), so that no sales points that hold it in turns,
-- each for less than the patience, keep it waiting longer: the back office's clock is what the
-- transaction has waited so far (quimbara.paciencia_gastada), a sale's starts anew each wait, since
-- a sales point could set what its own session has spent. Once the patience is spent, a turn is
-- given up (null); for any other write the sales points that hold it up lose their transactions
-- (despedir_taquillas()), sparing a sale still being stored the respite (for a sale that waits, the
-- patience) at most, in all, and the write tries again; a transaction that a sales point prepared
-- refuses the write, for the program to roll it back (rechazar_por_preparadas()). Once no sales
-- point holds it up, or when not `paciente`, it waits as the caller's own lock_timeout says:
-- another session of the back office is waited for. The writes are named here, not given as text,
-- so that no caller runs what it was handed.
CREATE FUNCTION con_paciencia(espera text, valor anyelement, otro anyelement DEFAULT NULL,
                              paciente boolean DEFAULT true)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  sentencia text := CASE espera
    -- A turn of one's own (esperar_turno()), by what (valor) and key (otro).
    WHEN 'turno' THEN 'SELECT FROM cerrojos WHERE recurso = $1 AND clave = $2 FOR UPDATE'
    -- Tickets about to be written, by seller (valor) and number (otro), in key order (sales.sql).
    WHEN 'tickets' THEN $q$
      SELECT FROM tickets t JOIN unnest($1, $2) AS k (vendedor, nroticket)
        ON t.vendedor = k.vendedor AND t.nroticket = k.nroticket
      ORDER BY t.vendedor, t.nroticket FOR NO KEY UPDATE OF t$q$
    -- Differences to add to the daily summary (resumen_diario[]), in key order. A sale left open
    -- holds its seller's row of the date, which processing, a void and his other sales need.
    -- sumar_al_resumen() adds the same figures at once to a row that nobody holds: a figure
    -- added here is added there too.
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
    -- The key of a row about to be created or changed (tomar_claves_de_venta()).
    WHEN 'clave' THEN 'SELECT pg_advisory_xact_lock(llave_de($1))'
    -- The deletes of a lottery, a seller and a special play, by code: a sale left open holds the
    -- row through its foreign keys, and a sales point the rows of premiarv that go with them.
    WHEN 'loteria' THEN 'DELETE FROM loterias WHERE cod_lot = $1'
    WHEN 'vendedor' THEN 'DELETE FROM vendedor WHERE codvendedor = $1'
    WHEN 'jugada' THEN 'DELETE FROM jugadas WHERE especial = $1'
    -- A special play, so that no sale left open carries a detail of it that is being deleted.
    WHEN 'jugada en uso' THEN 'SELECT FROM jugadas WHERE especial = $1 FOR UPDATE'
  END;
  anterior text := current_setting('lock_timeout');
  taquilla boolean := paciente AND es_taquilla();
  gastada interval := interval '0';
  joven interval;  -- the age of a transaction that is spared, once, as a sale being stored
  desde timestamptz;
  filas integer;
BEGIN
  LOOP
    IF NOT paciente THEN
      EXECUTE sentencia USING valor, otro;
      GET DIAGNOSTICS filas = ROW_COUNT;
      RETURN filas;
    END IF;
    IF NOT taquilla THEN
      gastada := paciencia_gastada();
    END IF;
    desde := clock_timestamp();
    BEGIN
      PERFORM set_config('lock_timeout',
                         en_milisegundos(CASE WHEN gastada < paciencia()
                                              THEN least(paso(), paciencia() - gastada)
                                              ELSE paso() END),
                         true);
      EXECUTE sentencia USING valor, otro;
      GET DIAGNOSTICS filas = ROW_COUNT;
      PERFORM set_config('lock_timeout', anterior, true);
      RETURN filas;
    -- A sales point that waits for what this write took before it waited makes a deadlock,
    -- which the server may find in this session: undoing the try lets the sales point go on, and
    -- the write tries again, as after any other time-out. Undoing it put the time-out back.
    EXCEPTION WHEN lock_not_available OR deadlock_detected THEN
      gastada := gastada + (clock_timestamp() - desde);
      IF NOT taquilla THEN
        PERFORM set_config('quimbara.paciencia_gastada', gastada::text, true);
      END IF;
      IF gastada >= paciencia() THEN
        IF espera = 'turno' THEN
          RETURN NULL;
        END IF;
        joven := CASE WHEN taquilla THEN paciencia() ELSE respiro() END;
        paciente := despedir_taquillas(espera, to_jsonb(valor), to_jsonb(otro),
                                       CASE WHEN gastada < paciencia() + joven THEN joven
                                            ELSE interval '0' END);
        IF NOT paciente AND NOT taquilla THEN
          PERFORM rechazar_por_preparadas(preparadas_de(espera, to_jsonb(valor)));
        END IF;
      END IF;
    END;
  END LOOP;
END $$;

-- Refuses the write, when prepared transactions hold it up, with their names (a JSON array) as the
-- hint, which the program reads to roll them back and run the write once more (db::Connection):
-- 'QB001', which the server never uses.
CREATE FUNCTION rechazar_por_preparadas(preparadas text[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF preparadas IS NOT NULL THEN
    RAISE EXCEPTION 'Transacciones preparadas de las taquillas retienen la operación: %',
                    array_to_string(preparadas, ', ')
      USING ERRCODE = 'QB001', HINT = to_jsonb(preparadas)::text;
  END IF;
END $$;

-- What the back office's write (this transaction) has waited for sales points so far.
CREATE FUNCTION paciencia_gastada() RETURNS interval LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('quimbara.paciencia_gastada', true), ''), '0')::interval
$$;
