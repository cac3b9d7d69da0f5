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
