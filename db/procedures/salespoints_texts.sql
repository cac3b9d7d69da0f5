-- What a sales point writes means what it shows (docs/sales-points.md): no text of its carries a
-- character that a window would not show as it reads. Its tickets, their lines and the
-- accumulation rows are checked by their own triggers (sales.sql); the other tables it writes, here.

-- Whether a text holds no control character (C0, DEL or C1), no line or paragraph separator
-- (U+2028, U+2029, which break a line as LF does) and no bidirectional formatting character, which
-- would turn the rest of a line around where it is shown. With `saltos`, a line break (CR, LF) is
-- allowed, for a text that is meant to have lines. A null is no text, and passes.
CREATE FUNCTION texto_limpio(texto text, saltos boolean DEFAULT false) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN saltos THEN translate(texto, E'\r\n', '') ELSE texto END
         !~ '[\x01-\x1f\x7f-\x9f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069]'
$$;

-- Why a row that a sales point writes to `tabla` is refused for its texts; null when it is not.
-- `fila` holds the columns it writes, and `con_saltos` those that may have lines.
CREATE FUNCTION rechazo_de_texto(tabla text, fila jsonb, con_saltos text[] DEFAULT '{}')
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT format('%s.%s lleva un carácter de control o de formato', tabla, min(key))
  FROM jsonb_each_text(fila)
  WHERE NOT texto_limpio(value, key = ANY (con_saltos))
  HAVING count(*) > 0
$$;

-- The columns of a row that a write gives or changes: all of an inserted row, and of an updated
-- one those whose value it changes, so that what was stored before is not refused again.
CREATE FUNCTION lo_escrito(nueva jsonb, vieja jsonb) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(jsonb_object_agg(key, value), '{}')
  FROM jsonb_each(nueva)
  WHERE vieja IS NULL OR vieja -> key IS DISTINCT FROM value
$$;

-- The trigger of a table that a sales point writes and nothing else checks. Its arguments are the
-- columns that may have lines. It runs with its owner's rights, as the triggers of a sale do.
CREATE FUNCTION revisar_textos() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  falta text;
BEGIN
  IF es_taquilla() THEN
    falta := rechazo_de_texto(TG_TABLE_NAME, lo_escrito(to_jsonb(NEW), to_jsonb(OLD)),
                              TG_ARGV::text[]);
    IF falta IS NOT NULL THEN
      RAISE EXCEPTION '%', falta USING ERRCODE = 'check_violation';
    END IF;
  END IF;
  RETURN NEW;
END $$;

-- A message may have lines: the back office's own are typed in a box of several.
CREATE TRIGGER textos BEFORE INSERT OR UPDATE ON mensajes
FOR EACH ROW EXECUTE FUNCTION revisar_textos('mensaje');
CREATE TRIGGER textos BEFORE INSERT OR UPDATE ON seriales
FOR EACH ROW EXECUTE FUNCTION revisar_textos();
CREATE TRIGGER textos BEFORE INSERT OR UPDATE ON premiarv
FOR EACH ROW EXECUTE FUNCTION revisar_textos();
