-- Login, operators, the shared lists and the desk tools.

CREATE FUNCTION retornafecha() RETURNS TABLE (fecha timestamp)
LANGUAGE sql VOLATILE AS $$ SELECT date_trunc('second', ahora()) $$;

-- The login sends the password trimmed, so that is the form to hash. The hashing's functions are
-- in a schema that no other login may use (db/schema/017_hashing_schema.sql).
CREATE FUNCTION cifrar_clave(clave text) RETURNS text
LANGUAGE sql AS $$ SELECT cifrado.crypt(btrim(clave), cifrado.gen_salt('bf', 10)) $$;

CREATE FUNCTION vldusrb33(xmodo text, xusuario text, xclave text,
                          OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := operador_de(xusuario);
  -- An unknown code costs a hash too, so the time taken does not tell which codes exist.
  guardada text := coalesce((SELECT claveope FROM operador WHERE operador = codigo),
                            cifrado.gen_salt('bf', 10));
BEGIN
  IF cifrado.crypt(xclave, guardada) IS DISTINCT FROM guardada THEN
    return_value := 1;
    RETURN;
  END IF;
  return_value := 0;
  PERFORM restituir_taquillas();  -- each workstation logs in, so a changed login is soon put back
  OPEN filas FOR
    SELECT nombreope, (SELECT name_banca FROM parametros_banca), permisooperador
    FROM operador WHERE operador = codigo;
END $$;

CREATE FUNCTION obternerip(server text, xdir_ipdevuelta text DEFAULT '0',
                           OUT return_value integer, OUT dir_ipdevuelta text)
LANGUAGE sql STABLE AS $$
  SELECT 0, coalesce((SELECT direccion FROM servidores WHERE upper(nombre) = upper(btrim(server))),
                     xdir_ipdevuelta)
$$;

-- Mode '0' lists every operator, '3' one. The password column only says that there is one.
CREATE FUNCTION dspopr(xmodo text, xoperador text DEFAULT '')
RETURNS TABLE (operador text, nombreope text, claveope text, permisooperador text)
LANGUAGE sql STABLE AS $$
  SELECT o.operador, o.nombreope, '********', o.permisooperador
  FROM operador o
  WHERE xmodo = '0' OR (xmodo = '3' AND o.operador = operador_de(xoperador))
  ORDER BY upper(o.operador)
$$;

-- Right 08 keeps the operators and their rights; it is held as the program tests it, by the code
-- occurring in the string.
CREATE FUNCTION guarda_operadores(permisos text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT strpos(coalesce(permisos, ''), '08') > 0 $$;

-- Mode '1' adds, '2' changes the name and, when one is given, the password, '3' deletes,
-- '4' changes the permissions. 2 refuses to delete the last operator, without whom nobody could
-- log in again; 3 refuses to delete, or to take right 08 from, the last operator who holds it,
-- without whom nobody could keep the operators.
CREATE FUNCTION actopr(xmodo text, xoperador text, xnombreope text, xclaveope text,
                       xpermisooperador text, xoperador2 text DEFAULT NULL,
                       OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := operador_de(xoperador);
  existe boolean;
  otros integer;
  guarda boolean;
  otros_guardan integer;
BEGIN
  return_value := 1;
  IF length(btrim(xclaveope)) > 10 AND xmodo IN ('1', '2') THEN
    RETURN;  -- it could never be typed into the login window
  END IF;

  IF xmodo IN ('3', '4') THEN
    -- Locking every row first makes two desks that each take one of the last two away take
    -- turns, and the second counts what the first left.
    SELECT coalesce(bool_or(operador = codigo), false), count(*) FILTER (WHERE operador <> codigo),
           coalesce(bool_or(operador = codigo AND guarda_operadores(permisooperador)), false),
           count(*) FILTER (WHERE operador <> codigo AND guarda_operadores(permisooperador))
    INTO existe, otros, guarda, otros_guardan
    FROM (SELECT operador, permisooperador FROM operador FOR UPDATE) todos;
    IF existe AND xmodo = '3' AND otros = 0 THEN
      return_value := 2;
      RETURN;
    ELSIF guarda AND otros_guardan = 0
          AND (xmodo = '3' OR NOT guarda_operadores(xpermisooperador)) THEN
      return_value := 3;
      RETURN;
    END IF;
  END IF;

  IF xmodo = '1' AND NOT en_blanco(xoperador) AND NOT en_blanco(xclaveope) THEN
    codigo := btrim(xoperador);
    INSERT INTO operador (operador, nombreope, claveope)
    VALUES (codigo, xnombreope, cifrar_clave(xclaveope)) ON CONFLICT DO NOTHING;
  ELSIF xmodo = '2' THEN
    UPDATE operador
    SET nombreope = xnombreope,
        claveope = CASE WHEN en_blanco(xclaveope) THEN claveope ELSE cifrar_clave(xclaveope) END
    WHERE operador = codigo;
  ELSIF xmodo = '3' THEN
    DELETE FROM operador WHERE operador = codigo;
  ELSIF xmodo = '4' THEN
    UPDATE operador SET permisooperador = xpermisooperador WHERE operador = codigo;
  END IF;

  IF FOUND THEN
    PERFORM registrar_uso(xoperador2, coalesce(accion_del_modo(xmodo), 'PERMISOS'),
                          'Operador ' || codigo);
    return_value := 0;
  END IF;
END $$;

CREATE FUNCTION xdsplot(xmodo text, xestado text) RETURNS SETOF loterias
LANGUAGE sql STABLE AS $$
  SELECT * FROM loterias WHERE upper(estado_act) = upper(xestado) ORDER BY cod_lot
$$;

CREATE FUNCTION dspjugadeta() RETURNS SETOF jugadeta
LANGUAGE sql STABLE AS $$ SELECT * FROM jugadeta ORDER BY especial, jugada $$;

CREATE FUNCTION dspven2(xmodo text)
RETURNS TABLE (codvendedor text, nombre_vend text, perteneceal text)
LANGUAGE sql STABLE AS $$
  SELECT v.codvendedor, v.nombre_vend, v.perteneceal FROM vendedor v ORDER BY v.codvendedor
$$;

CREATE FUNCTION listar_animales() RETURNS SETOF animales
LANGUAGE sql STABLE AS $$ SELECT * FROM animales ORDER BY animal $$;

-- Mode '4' lists the sellers that the operator in the third argument may address: all of them.
-- '6' gives a seller's consultation permissions and '7' replaces them.
CREATE FUNCTION dspven(xmodo text, xcodigo_vend text, xpermisovendedor text DEFAULT '',
                       OUT return_value integer, OUT filas refcursor)
LANGUAGE plpgsql AS $$
DECLARE
  codigo text := vendedor_de(xcodigo_vend);
BEGIN
  return_value := 0;
  IF xmodo = '4' THEN
    OPEN filas FOR SELECT codvendedor, nombre_vend FROM vendedor ORDER BY codvendedor;
  ELSIF xmodo = '6' THEN
    OPEN filas FOR SELECT permisovendedor FROM vendedor WHERE codvendedor = codigo;
  ELSIF xmodo = '7' THEN
    UPDATE vendedor SET permisovendedor = xpermisovendedor WHERE codvendedor = codigo;
    return_value := CASE WHEN FOUND THEN 0 ELSE 1 END;
  ELSE
    return_value := 1;
  END IF;
END $$;

-- The sales points write their messages themselves, and only as a seller: '*****' marks the back
-- office's, which every sales point shows as such. It runs with its owner's rights, as the
-- triggers of a sale do.
CREATE FUNCTION remitente_de_mensaje() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  vendedor text;
BEGIN
  IF es_taquilla() THEN
    vendedor := vendedor_de(NEW.vend_envia);
    IF vendedor IS NULL THEN
      RAISE EXCEPTION 'El remitente % no es un vendedor', coalesce(NEW.vend_envia, 'NULL')
        USING ERRCODE = 'check_violation';
    END IF;
    NEW.vend_envia := vendedor;
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER remitente BEFORE INSERT OR UPDATE OF vend_envia ON mensajes
FOR EACH ROW EXECUTE FUNCTION remitente_de_mensaje();

CREATE FUNCTION mensajessp1(xcodigo_vend text, xmensaje text, xvend_envia text, xmodo text,
                            OUT return_value integer)
LANGUAGE plpgsql AS $$
DECLARE
  destino text := CASE xcodigo_vend WHEN '@@@@@' THEN '@@@@@' ELSE vendedor_de(xcodigo_vend) END;
BEGIN
  IF destino IS NULL OR length(xmensaje) > 300 THEN
    return_value := 1;
    RETURN;
  END IF;
  INSERT INTO mensajes (codigo_vend, mensaje, vend_envia, modo)
  VALUES (destino, xmensaje, xvend_envia, xmodo);
  return_value := 0;
END $$;

-- Empties the blocks and, of every lottery's accumulation table, the rows that have a seller.
CREATE FUNCTION limpiar_ventas(OUT return_value integer) LANGUAGE plpgsql AS $$
DECLARE
  tabla text;
BEGIN
  DELETE FROM bloqueos;
  FOR tabla IN SELECT tabla_acumulado(cod_lot) FROM loterias ORDER BY cod_lot LOOP
    -- A sales point that holds one of them open is waited for only so long.
    PERFORM con_paciencia('acumulado', tabla);
  END LOOP;
  return_value := 0;
END $$;
