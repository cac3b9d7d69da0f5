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
CREATE FUNCTION hora_o_nulo(texto text) RETURNS time LANGUAGE plpgsql IMMUTABLE AS $$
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

-- The server's clock, whatever time zone a session sets: every date and time the house decides
-- comes from here. Each keeps the zone in force when it is made, which scripts/db does on the
-- server's own settings. ahora() is the moment it is called, not the start of the transaction,
-- so that a check made as a row is stored sees that moment.
CREATE FUNCTION ahora() RETURNS timestamp
LANGUAGE sql VOLATILE SET TimeZone FROM CURRENT AS $$ SELECT clock_timestamp()::timestamp $$;

CREATE FUNCTION hoy() RETURNS date
LANGUAGE sql STABLE SET TimeZone FROM CURRENT AS $$ SELECT now()::date $$;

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
