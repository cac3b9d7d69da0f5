-- What a sales point writes means what it shows (docs/sales-points.md): no text of its carries a
-- character that a window would not show as it reads. Its tickets, their lines and the
-- accumulation rows are checked by their own triggers (sales.sql); the other tables it writes, here.

-- Whether a text holds no character that would make it show other than it reads, where the back
-- office shows it (as visibleText() in src/platform/text.h hides them):
--   * a control (C0, DEL, C1), or a line or paragraph separator (U+2028, U+2029), which break a
--     line;
--   * a format character (Unicode's category Cf: the soft hyphen, the zero-width characters, the
--     bidirectional formatting characters, which would turn the rest of a line around, the
--     interlinear annotations, the tags, and the rest of them);
--   * any other character that Unicode shows as nothing (the fillers, the variation selectors,
--     and the code points it keeps for more of them, U+2065, U+FFF0 to U+FFF8, U+E0000 to
--     U+E0FFF);
--   * a private-use character, which each font draws as it likes, or a noncharacter.
-- A character that this release of Unicode has not assigned passes: a later one may give it a
-- meaning. With `saltos`, a line break (CR, LF) is allowed, for a text that is meant to have
-- lines. A null is no text, and passes.
CREATE FUNCTION texto_limpio(texto text, saltos boolean DEFAULT false) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN saltos THEN translate(texto, E'\r\n', '') ELSE texto END
         !~ ('[\x01-\x1f\x7f-\x9f\u2028\u2029'
             '\u00ad\u0600-\u0605\u061c\u06dd\u070f\u0890\u0891\u08e2\u180e\u200b-\u200f'
             '\u202a-\u202e\u2060-\u206f\ufeff\ufff0-\ufffb\U000110bd\U000110cd'
             '\U00013430-\U0001343f\U0001bca0-\U0001bca3\U0001d173-\U0001d17a'
             '\U000e0000-\U000e0fff'
             '\u034f\u115f\u1160\u17b4\u17b5\u180b-\u180d\u180f\u3164\ufe00-\ufe0f\uffa0'
             '\ue000-\uf8ff\U000f0000-\U0010ffff'
             '\ufdd0-\ufdef\ufffe\uffff\U0001fffe\U0001ffff\U0002fffe\U0002ffff\U0003fffe'
             '\U0003ffff\U0004fffe\U0004ffff\U0005fffe\U0005ffff\U0006fffe\U0006ffff'
             '\U0007fffe\U0007ffff\U0008fffe\U0008ffff\U0009fffe\U0009ffff\U000afffe'
             '\U000affff\U000bfffe\U000bffff\U000cfffe\U000cffff\U000dfffe\U000dffff'
             '\U000efffe\U000effff]')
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
