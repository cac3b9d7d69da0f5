-- Small functions that every subject uses: reading arguments, resolving codes, the usage log.

CREATE FUNCTION sin_blancos(texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT coalesce(btrim(texto), '') $$;

CREATE FUNCTION en_blanco(texto text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT sin_blancos(texto) = '' $$;

-- The date of a 'dd/mm/yyyy' text; null for anything else.
CREATE FUNCTION fecha_o_nulo(texto text) RETURNS date LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  partes text[] := regexp_match(texto, '^\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\s*$');
BEGIN
  RETURN make_date(partes[3]::integer, partes[2]::integer, partes[1]::integer);
EXCEPTION WHEN datetime_field_overflow THEN
  RETURN NULL;
END $$;

-- The same, for callers that have no return value to refuse with.
CREATE FUNCTION a_fecha(texto text) RETURNS date LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  fecha date := fecha_o_nulo(texto);
BEGIN
  IF fecha IS NULL THEN
    RAISE invalid_datetime_format USING MESSAGE = format('Fecha no válida: %L', texto);
  END IF;
  RETURN fecha;
END $$;

-- The number of a text with '.' or ',' as its decimal point; null for anything else.
CREATE FUNCTION numero_o_nulo(texto text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN texto ~ '^\s*[-+]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)\s*$'
              THEN replace(texto, ',', '.')::numeric END
$$;

-- No term (limit, minimum, factor, prize, days, rate, tax) is negative, and a rate or a tax is a
-- percentage: whether `montos` and `tasas` keep to that. A null is no term, and passes.
CREATE FUNCTION terminos_validos(montos numeric[], tasas numeric[] DEFAULT '{}')
RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT NOT EXISTS (SELECT FROM unnest(montos || tasas) AS m (valor) WHERE valor < 0)
     AND NOT EXISTS (SELECT FROM unnest(tasas) AS t (valor) WHERE valor > 100)
$$;

-- The time of day of a closing time, read as the back office's time boxes read it: 17:30:00,
-- 17:30 or 05:30:00 p.m., blanks and dots aside; null for anything else, the empty text included.
-- It changes nothing, so that a query may run it in parallel workers: processing's reads take it
-- in through cierre_de(), which the planner inlines.
CREATE FUNCTION hora_o_nulo(texto text) RETURNS time
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  partes text[] := regexp_match(upper(translate(texto, ' .', '')),
                                '^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?(AM|PM)?$');
  horas integer := partes[1]::integer;
BEGIN
  IF partes IS NULL THEN
    RETURN NULL;
  ELSIF partes[4] IS NOT NULL THEN
    -- The 12-hour clock, which gives its seconds.
    IF partes[3] IS NULL OR horas NOT BETWEEN 1 AND 12 THEN
      RETURN NULL;
    END IF;
    horas := horas % 12 + CASE partes[4] WHEN 'PM' THEN 12 ELSE 0 END;
  END IF;
  IF horas > 23 OR partes[2]::integer > 59 OR coalesce(partes[3], '0')::integer > 59 THEN
    RETURN NULL;
  END IF;
  RETURN make_time(horas, partes[2]::integer, coalesce(partes[3], '0')::integer);
END $$;

-- Whether each closing time is empty, which sets no limit, or a real time of day.
CREATE FUNCTION horas_validas(horas text[]) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT NOT EXISTS (SELECT FROM unnest(horas) AS h (hora)
                     WHERE NOT en_blanco(hora) AND hora_o_nulo(hora) IS NULL)
$$;

-- The house's clock: every date and time the house decides is a moment of the server's read on it,
-- by en_el_reloj(), or for now by ahora() and hoy(). It is the server's clock whatever time zone a
-- session sets: it reads the moment in the zone in force when it is made, which scripts/db does on
-- the server's own settings, so a changed server zone takes effect at the next upgrade. The zone is
-- written into its text, and not set around each call, so that a query inlines it as a plain
-- expression (a SET clause made hoy() ten times dearer than current_date, on every row that
-- compares with it).
--
-- A test sets the clock of its own sessions (fijar_reloj()): only a session that names the key of
-- one in quimbara.reloj reads it, and asking whether it does is all that the others pay. A sales
-- point may name any key, but only the program's login keeps them (schema 023).
--
-- ahora() is the moment it is called, and hoy() the date as the statement that asks began: never
-- the start of the transaction, so that one held open past midnight, or past a draw's closing, is
-- judged by the moment of what it does. hoy() is stable, so that a query compares its rows with one
-- date, and it is inlined into them. A patience (locks.sql) counts the server's own time.

-- How far the test clock that the session names stood from the server's at that moment.
CREATE FUNCTION desvio_de_prueba(momento timestamptz) RETURNS interval
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce((SELECT desvio FROM relojes_de_prueba
                   WHERE clave = current_setting('quimbara.reloj') AND desde <= momento
                   ORDER BY desde DESC LIMIT 1),
                  interval '0')
$$;

-- The same, or none without asking for a session that names no clock. The moment is used once,
-- so that a volatile one (clock_timestamp()) still lets the planner inline this.
CREATE FUNCTION desvio_del_reloj(momento timestamptz) RETURNS interval
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN current_setting('quimbara.reloj', true) IS NULL THEN interval '0'
              ELSE desvio_de_prueba(momento) END
$$;

DO $do$
BEGIN
  EXECUTE format($f$
    CREATE FUNCTION en_el_reloj(momento timestamptz) RETURNS timestamp
    LANGUAGE sql STABLE PARALLEL SAFE AS $$
      SELECT (momento AT TIME ZONE %1$L) + desvio_del_reloj(momento)
    $$;
    -- en_el_reloj(clock_timestamp()), written out: en_el_reloj() uses its moment twice, and the
    -- planner inlines no function that uses a volatile argument twice (a commit's moment is one).
    CREATE FUNCTION ahora() RETURNS timestamp LANGUAGE sql VOLATILE AS $$
      SELECT (clock_timestamp() AT TIME ZONE %1$L) + desvio_del_reloj('infinity')
    $$;
    -- Sets a test's clock to read `momento` now, and to run on from it, and gives the key that a
    -- session names to read it: SET quimbara.reloj = 'key'. With a key, moves that clock, for
    -- every session that names it, from now on.
    CREATE FUNCTION fijar_reloj(momento timestamp, xclave text DEFAULT NULL) RETURNS text
    LANGUAGE sql AS $$
      INSERT INTO relojes_de_prueba (clave, desde, desvio)
      SELECT coalesce(xclave, gen_random_uuid()::text), ya, momento - (ya AT TIME ZONE %1$L)
      FROM (SELECT clock_timestamp()) AS c (ya)
      RETURNING clave
    $$;
  $f$, current_setting('TimeZone'));
END $do$;

CREATE FUNCTION hoy() RETURNS date
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT en_el_reloj(statement_timestamp())::date $$;

-- Fills, from the server's clock, each column that an insert leaves out (a sale's are filled by
-- preparar_ticket(), more cheaply than this can). The trigger's arguments
-- come in pairs: a column, and the to_char() pattern of its value. A column default could do
-- neither: it would take the session's zone, and may call no procedure (an upgrade drops them).
-- It runs with its owner's rights, as the triggers of a sale do.
CREATE FUNCTION poner_reloj() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  momento timestamp := ahora();
  fila jsonb := to_jsonb(NEW);
  faltan jsonb := '{}'::jsonb;
BEGIN
  FOR i IN 0 .. TG_NARGS - 1 BY 2 LOOP
    IF fila -> TG_ARGV[i] = 'null'::jsonb THEN
      faltan := faltan || jsonb_build_object(TG_ARGV[i], to_char(momento, TG_ARGV[i + 1]));
    END IF;
  END LOOP;
  IF faltan <> '{}'::jsonb THEN
    NEW := jsonb_populate_record(NEW, faltan);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER reloj BEFORE INSERT ON premiar FOR EACH ROW
EXECUTE FUNCTION poner_reloj('horapremio', 'HH24:MI:SS',
                             'grabado_el', 'YYYY-MM-DD HH24:MI:SS.US');
CREATE TRIGGER reloj BEFORE INSERT ON premiarv FOR EACH ROW
EXECUTE FUNCTION poner_reloj('horapremio', 'HH24:MI:SS');
CREATE TRIGGER reloj BEFORE INSERT ON mensajes FOR EACH ROW
EXECUTE FUNCTION poner_reloj('enviado', 'YYYY-MM-DD HH24:MI:SS');
CREATE TRIGGER reloj BEFORE INSERT ON bitacora FOR EACH ROW
EXECUTE FUNCTION poner_reloj('fecha', 'YYYY-MM-DD', 'hora', 'HH24:MI:SS');
CREATE TRIGGER reloj BEFORE INSERT ON movimientos FOR EACH ROW
EXECUTE FUNCTION poner_reloj('fecha_mov', 'YYYY-MM-DD', 'hora_mov', 'HH24:MI:SS');
CREATE TRIGGER reloj BEFORE INSERT ON gastos FOR EACH ROW
EXECUTE FUNCTION poner_reloj('fecha_gasto', 'YYYY-MM-DD');

-- Each of these returns the code as its master table spells it, or null when there is none.
-- Resolve once into a variable, then compare plainly.
CREATE FUNCTION operador_de(codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT operador FROM operador WHERE upper(operador) = upper(btrim(codigo))
$$;

CREATE FUNCTION vendedor_de(codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT codvendedor FROM vendedor WHERE upper(codvendedor) = upper(rtrim(codigo))
$$;

CREATE FUNCTION loteria_de(codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT cod_lot FROM loterias WHERE upper(cod_lot) = upper(rtrim(codigo))
$$;

CREATE FUNCTION especial_de(codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT especial FROM jugadas WHERE upper(especial) = upper(rtrim(codigo))
$$;

CREATE FUNCTION detalle_de(xespecial text, codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT jugada FROM jugadeta WHERE especial = xespecial AND upper(jugada) = upper(rtrim(codigo))
$$;

CREATE FUNCTION cuenta_de(codigo text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT codigo_cuenta FROM cuentas WHERE upper(codigo_cuenta) = upper(rtrim(codigo))
$$;

-- The codes of a list that joins them without a separator, each `ancho` characters wide.
CREATE FUNCTION partir_codigos(lista text, ancho integer) RETURNS SETOF text
LANGUAGE sql IMMUTABLE AS $$
  SELECT rtrim(substr(lista, inicio, ancho)) FROM generate_series(1, length(lista), ancho) inicio
$$;

-- Adds a row to the usage log when the caller named an operator. Never pass it a password.
CREATE FUNCTION registrar_uso(xoperador text, xaccion text, xdescripcion text) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO bitacora (operador, accion, descripcion)
  SELECT coalesce(operador_de(xoperador), btrim(xoperador)), xaccion, coalesce(xdescripcion, '')
  WHERE NOT en_blanco(xoperador)
$$;

-- The usage log's word for the modes '1', '2' and '3' that most saving procedures share.
CREATE FUNCTION accion_del_modo(xmodo text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE xmodo WHEN '1' THEN 'AGREGAR' WHEN '2' THEN 'MODIFICAR' WHEN '3' THEN 'ELIMINAR' END
$$;
