-- Special plays, their details, and dupletas.

CREATE FUNCTION list_jug() RETURNS SETOF jugadas
LANGUAGE sql STABLE AS $$ SELECT * FROM jugadas ORDER BY especial $$;

-- Mode '0' lists every special play; they have no state to filter by.
CREATE FUNCTION dspjug(xmodo text, xestado text DEFAULT '') RETURNS SETOF jugadas
LANGUAGE sql STABLE AS $$ SELECT * FROM list_jug() WHERE xmodo = '0' $$;

-- Mode '1' adds, '2' renames, and '3' deletes a play with its details, parameters and blocks,
-- unless ticket lines or results carry it.
CREATE FUNCTION actjug(xmodo text, xespecial text, xdesc_espec text, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := especial_de(xespecial);
BEGIN
  IF xmodo = '1' THEN
    INSERT INTO jugadas VALUES (btrim(xespecial), xdesc_espec);
  ELSIF xmodo = '2' THEN
    UPDATE jugadas SET desc_espec = xdesc_espec WHERE especial = codigo;
  -- Ticket lines have a foreign key; results and blocks, which may name no play, have none.
  ELSIF xmodo = '3' AND NOT EXISTS (
      SELECT FROM (SELECT especial FROM premiar UNION SELECT especial FROM premiarv) resultados
      WHERE especial_de(especial) = codigo) THEN
    DELETE FROM bloqueos WHERE especial_de(especial) = codigo;
    -- A sales point that holds it up waits the patience, and then loses its transaction.
    PERFORM WHERE con_paciencia('jugada', codigo) > 0;
  END IF;
  return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
EXCEPTION WHEN integrity_constraint_violation OR data_exception THEN
  return_value := 1;
END $$;

CREATE FUNCTION list_jugadeta()
RETURNS TABLE (especial text, jugada text, desc_jugada text, descri_especial text)
LANGUAGE sql STABLE AS $$
  SELECT d.especial, d.jugada, d.desc_jugada, j.desc_espec
  FROM jugadeta d JOIN jugadas j USING (especial)
  ORDER BY d.especial, d.jugada
$$;

-- Mode '1' adds and '2' renames. 0 is done; the refusals change nothing and are 1 for an unknown
-- play, 2 for a blank code, 3 for a code that the play already has and 4 for a detail that is not
-- there to rename (or a mode that is neither). The window checks the first two before it calls.
CREATE FUNCTION actdetjug(xmodo text, xjugada text, xespecial text, xdesc_jugada text,
                          OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := especial_de(xespecial);
  detalle text := btrim(coalesce(xjugada, ''));
BEGIN
  IF codigo IS NULL THEN
    return_value := 1;
  ELSIF detalle = '' THEN
    return_value := 2;
  ELSIF xmodo = '1' THEN
    INSERT INTO jugadeta VALUES (codigo, detalle, rtrim(xdesc_jugada)) ON CONFLICT DO NOTHING;
    return_value := CASE WHEN FOUND THEN 0 ELSE 3 END;
  ELSE
    UPDATE jugadeta SET desc_jugada = rtrim(xdesc_jugada)
    WHERE especial = codigo AND jugada = detalle_de(codigo, detalle) AND xmodo = '2';
    return_value := CASE WHEN FOUND THEN 0 ELSE 4 END;
  END IF;
END $$;

-- 0 deleted, 1 no such detail, 2 refused: ticket lines or results carry it, voided ones too, and
-- their texts and the result window name it from here.
CREATE FUNCTION elim_detjug(xespecial text, xjugada text, OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := especial_de(xespecial);
  detalle text := detalle_de(codigo, xjugada);
BEGIN
  -- A sale left open that carries the detail holds its play, and waits the patience at most: then
  -- it is stored, and refuses the delete, or it is not.
  PERFORM con_paciencia('jugada en uso', codigo);
  IF EXISTS (SELECT FROM tickdeta
             WHERE especial = codigo AND upper(rtrim(jugada)) = upper(detalle))
     OR EXISTS (SELECT FROM (SELECT especial, jugada FROM premiar
                             UNION ALL SELECT especial, jugada FROM premiarv) resultados
                WHERE upper(rtrim(especial)) = upper(codigo)
                  AND upper(rtrim(jugada)) = upper(detalle)) THEN
    return_value := 2;
    RETURN;
  END IF;
  DELETE FROM jugadeta WHERE especial = codigo AND jugada = detalle;
  return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
END $$;

-- Mode '0' lists every dupleta, whatever the code.
CREATE FUNCTION dspdupletas(xmodo text, xcod_dup text DEFAULT '',
                            OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
BEGIN
  return_value := CASE xmodo WHEN '0' THEN 0 ELSE 1 END;
  OPEN filas FOR
    SELECT d.*, primera.desc_lot AS desc_lot1, segunda.desc_lot AS desc_lot2
    FROM dupletas d
    JOIN loterias primera ON primera.cod_lot = d.cod_lot1
    JOIN loterias segunda ON segunda.cod_lot = d.cod_lot2
    WHERE xmodo = '0'
    ORDER BY d.cod_dup;
END $$;

-- Mode '1' adds and '2' modifies. A negative amount, a commission above 100 and a closing time that
-- is neither empty nor a time of day are refused, and the schema refuses a blank or duplicate code
-- and an unknown lottery.
CREATE FUNCTION act_dupleta(
  xcod_dup text, xcod_lot1 text, xcod_lot2 text, xdesc_dup text,
  xfactor numeric, xlimite numeric, xcomision numeric, xminimo numeric, xpremio numeric,
  xdia_1 text, xdia_2 text, xdia_3 text, xdia_4 text, xdia_5 text, xdia_6 text, xdia_7 text,
  xhora_1 text, xhora_2 text, xhora_3 text, xhora_4 text, xhora_5 text, xhora_6 text, xhora_7 text,
  xestado text, xcerrada text, ximpuesto text, xmodo text, xoperador text DEFAULT NULL,
  OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := btrim(xcod_dup);
BEGIN
  return_value := 1;
  IF NOT (terminos_validos(ARRAY[xfactor, xlimite, xminimo, xpremio], ARRAY[xcomision])
          AND horas_validas(ARRAY[xhora_1, xhora_2, xhora_3, xhora_4, xhora_5, xhora_6, xhora_7]))
  THEN
    RETURN;
  END IF;
  IF xmodo = '1' THEN
    INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2)
    VALUES (codigo, loteria_de(xcod_lot1), loteria_de(xcod_lot2));
  END IF;

  UPDATE dupletas
  SET (cod_lot1, cod_lot2, desc_dup) = (loteria_de(xcod_lot1), loteria_de(xcod_lot2), xdesc_dup),
      (factor, limite, comision, minimo, premio) = (xfactor, xlimite, xcomision, xminimo, xpremio),
      (dia_1, dia_2, dia_3, dia_4, dia_5, dia_6, dia_7)
        = (xdia_1, xdia_2, xdia_3, xdia_4, xdia_5, xdia_6, xdia_7),
      (hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7)
        = (xhora_1, xhora_2, xhora_3, xhora_4, xhora_5, xhora_6, xhora_7),
      (estado, cerrada, impuesto) = (xestado, xcerrada, ximpuesto)
  WHERE upper(cod_dup) = upper(codigo) AND xmodo IN ('1', '2');

  IF FOUND THEN
    PERFORM registrar_uso(xoperador, accion_del_modo(xmodo), 'Dupleta ' || codigo);
    return_value := 0;
  END IF;
EXCEPTION WHEN integrity_constraint_violation OR data_exception THEN
  return_value := 1;
END $$;

-- The code alone decides.
CREATE FUNCTION elim_dupleta(xcod_dup text, xcod_lot1 text, xcod_lot2 text, xdesc_dup text,
                             xoperador text DEFAULT NULL, OUT return_value integer)
LANGUAGE plpgsql AS $$
BEGIN
  return_value := 1;
  DELETE FROM dupletas WHERE upper(cod_dup) = upper(btrim(xcod_dup));
  IF FOUND THEN
    PERFORM registrar_uso(xoperador, 'ELIMINAR', 'Dupleta ' || btrim(xcod_dup));
    return_value := 0;
  END IF;
END $$;
