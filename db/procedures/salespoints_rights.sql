-- What docs/sales-points.md lets a sales point do, and no more, for every login recorded in
-- logins_taquilla. db/sales_points_rights.sql records a login and calls this; scripts/db calls it
-- after every upgrade, which makes the procedures, and so their grants, again.
CREATE FUNCTION derechos_taquillas() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  rol text;
  funcion regprocedure;
BEGIN
  -- Any login may run a function that is not taken from PUBLIC, and every upgrade makes them all
  -- again: the house's are the program's login's alone, and a sales point's are granted below. The
  -- triggers of its writes run with their owner's rights, and so need none (sales.sql). An
  -- extension's functions are not ours to revoke: the password hashing's are kept in a schema that
  -- no other login may use (db/schema/017_hashing_schema.sql).
  FOR funcion IN SELECT p.oid::regprocedure FROM pg_proc p
                 WHERE p.pronamespace = 'public'::regnamespace
                   AND NOT EXISTS (SELECT FROM pg_depend d
                                   WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid
                                     AND d.deptype = 'e') LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', funcion);
  END LOOP;
  -- So is one that this login makes later, by hand.
  ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON ROUTINES FROM PUBLIC;
  FOR rol IN SELECT * FROM taquillas() LOOP
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), rol);
    EXECUTE format('ALTER DEFAULT PRIVILEGES REVOKE ALL ON TABLES FROM %I', rol);
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', rol);

    -- The contract's tables, by name, so that a table made later stays closed to it.
    EXECUTE format('GRANT SELECT ON loterias, jugadas, jugadeta, lotespec, dupletas, vendedor,
                                    ven_lot, vendespec, usuarios, seriales, bloqueos, mensajes,
                                    parametros_banca, premiar, premiarv, tickets, tickdeta TO %I',
                   rol);

    -- A sale gives only the contract's columns; the triggers fill the rest with their owner's
    -- rights. A voiding writes only its own columns, and the trigger refuses it on a paid ticket.
    EXECUTE format('GRANT INSERT (nroticket, vendedor, usuario, agencia, fechaticket, horaticket,
                                  estadoticket, montoticket, serial) ON tickets TO %I', rol);
    EXECUTE format('GRANT UPDATE (estadoticket, usuario_anulacion, hora_anulacion)
                    ON tickets TO %I', rol);
    EXECUTE format('GRANT INSERT (nroticket, vendedor, fechaticket, cod_lot, des_lot, tipo_jugada,
                                  num_normal, monto_normal, num_especial, montoespecial, especial,
                                  jugada, letras) ON tickdeta TO %I', rol);
    -- Its terminal, which the back office assigns to a seller.
    EXECUTE format('GRANT INSERT (serial, usuario) ON seriales TO %I', rol);
    -- Rights on columns, not on the table, wherever it writes: a right on the table would let it
    -- lock the whole table (LOCK TABLE), and the back office would wait for it.
    EXECUTE format('GRANT INSERT (%1$s), UPDATE (%1$s) ON premiarv TO %2$I',
                   columnas('premiarv'), rol);
    -- Not the key, which is the back office's to number: a message that took the next number
    -- would leave the back office's next one a duplicate.
    EXECUTE format('GRANT INSERT (codigo_vend, mensaje, vend_envia, modo, enviado) ON mensajes
                    TO %I', rol);
    PERFORM derechos_acumulado(cod_lot, rol) FROM loterias;

    EXECUTE format('GRANT EXECUTE ON FUNCTION pagaticketnew TO %I', rol);
  END LOOP;
  PERFORM limitar_taquillas();
END $$;

-- A lottery's accumulation rows may be added and updated: the back office only sums them.
CREATE FUNCTION derechos_acumulado(xcod_lot text, rol text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  tabla text := tabla_acumulado(xcod_lot);
BEGIN
  EXECUTE format('GRANT SELECT, INSERT (%1$s), UPDATE (%1$s) ON %2$I TO %3$I',
                 columnas(tabla), tabla, rol);
END $$;

-- Every column of a table, for a right on each of them.
CREATE FUNCTION columnas(tabla text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum) FROM pg_attribute
  WHERE attrelid = quote_ident(tabla)::regclass AND attnum > 0 AND NOT attisdropped
$$;

-- Whatever the sales points do, the back office must still connect, and must be able to end a
-- sales point's transaction that holds it up (despedir_taquillas() in locks.sql). Both are the
-- server's to give: the superuser's function of db/server_rights.sql, which scripts/db makes,
-- limits the logins' connections and makes the program's login a member of each.
CREATE FUNCTION limitar_taquillas() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF to_regprocedure('servidor.ceder_taquillas(name[])') IS NOT NULL THEN
    PERFORM servidor.ceder_taquillas(ARRAY(SELECT taquillas()));
  ELSIF EXISTS (SELECT taquillas()) THEN
    RAISE WARNING USING MESSAGE =
      'the sales points'' logins have no limit of connections, and the back office cannot end '
      || 'what they hold: run scripts/db upgrade with the superuser''s password '
      || '(docs/installing.md)';
  END IF;
END $$;

-- PostgreSQL lets any login change its own password and settings, and the sales points share
-- theirs: one could shut the others out, or make every new sale read-only. The superuser's
-- functions of db/server_rights.sql keep each login as its rights were given and put it back.
-- The back office runs this often (vldusrb33, processing), and it costs a read while nothing
-- changed. It never fails the work it runs in: a sales point that changes the login meanwhile is
-- put right the next time. Only the program's login may: another login of the back office, or
-- the superuser, logs in without it.
CREATE FUNCTION restituir_taquillas() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF to_regprocedure('servidor.restituir_taquillas()') IS NOT NULL
     AND session_user = (SELECT datdba::regrole::name FROM pg_database
                         WHERE datname = current_database()) THEN
    PERFORM servidor.restituir_taquillas();
  END IF;
-- "Tuple concurrently updated", or a database dropped meanwhile.
EXCEPTION WHEN lock_not_available OR internal_error OR invalid_catalog_name THEN
  NULL;
END $$;

-- Keeps the login as it now is: the superuser set its password or settings (docs/installing.md).
CREATE FUNCTION guardar_taquilla(rol text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF to_regprocedure('servidor.guardar_taquilla(name)') IS NOT NULL THEN
    PERFORM servidor.guardar_taquilla(rol);
  END IF;
END $$;

-- The logins whose password or settings are not as kept, or that nothing keeps, for the checks.
CREATE FUNCTION taquillas_cambiadas() RETURNS TABLE (rol text, guardada boolean)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF to_regprocedure('servidor.taquillas_cambiadas()') IS NOT NULL THEN
    RETURN QUERY SELECT c::text, true FROM servidor.taquillas_cambiadas() c;
  ELSE
    RETURN QUERY SELECT t, false FROM taquillas() t;
  END IF;
END $$;

-- The recorded logins that exist: a restored house may be on a server that lacks them.
CREATE FUNCTION taquillas() RETURNS SETOF text LANGUAGE sql STABLE AS $$
  SELECT l.rol FROM logins_taquilla l JOIN pg_roles r ON r.rolname = l.rol ORDER BY 1
$$;

-- Whether the connected login is a sales point's. The login that connected, not current_user:
-- a trigger or a procedure that runs with its owner's rights still asks about the caller.
CREATE FUNCTION es_taquilla() RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT FROM logins_taquilla WHERE rol = session_user)
$$;
