-- Run by scripts/db as the superuser, in a house's database, with the program's login as "login":
-- what the server does for the house's sales points' logins (derechos_taquillas()), which the
-- program's login, no superuser, could not do itself. It can be run again. With "privado" on, the
-- server is the house's own (scripts/db's private one), and the whole server is closed to them.
\set ON_ERROR_STOP on
BEGIN;
SET LOCAL client_min_messages = warning;
-- Made again unless it is a superuser's: a copy restored by the program's login is that login's.
SELECT EXISTS (SELECT FROM pg_namespace n JOIN pg_roles r ON r.oid = n.nspowner
               WHERE n.nspname = 'servidor' AND r.rolsuper) AS propio \gset
\if :propio
\else
DROP SCHEMA IF EXISTS servidor CASCADE;
CREATE SCHEMA servidor;
\endif
REVOKE ALL ON SCHEMA servidor FROM PUBLIC;
GRANT USAGE ON SCHEMA servidor TO :"login";

-- PostgreSQL lets a login end or cancel any session of its own login: every sales point shares
-- one, so any of them could end the others' sales. In this database only the program's login may,
-- which ends the sales points that hold it up (despedir_taquillas() in locks.sql).
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_terminate_backend(integer, bigint),
                           pg_catalog.pg_cancel_backend(integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pg_catalog.pg_terminate_backend(integer, bigint),
                          pg_catalog.pg_cancel_backend(integer) TO :"login";

-- A large object is the server's, not a table's: nothing of the house owns or cleans one that a
-- sales point made, and it would stay for good. In this database only the program's login may make
-- one, which a restored dump may hold. The server's lo_import is the superuser's already.
REVOKE EXECUTE ON FUNCTION pg_catalog.lo_creat(integer), pg_catalog.lo_create(oid),
                           pg_catalog.lo_from_bytea(oid, bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pg_catalog.lo_creat(integer), pg_catalog.lo_create(oid),
                          pg_catalog.lo_from_bytea(oid, bytea) TO :"login";

-- From another database a sales point could still end the others' sessions; every database lets
-- PUBLIC connect unless told otherwise, postgres and template1 included. On the house's own server
-- only the superuser, and the logins each house's database names, connect. A shared server's other
-- databases are its other users' affair: scripts/db check names those a sales point may reach.
\if :{?privado}
\if :privado
DO $$
DECLARE
  base name;
BEGIN
  FOR base IN SELECT datname FROM pg_database
              WHERE datallowconn AND has_database_privilege('public', oid, 'CONNECT') LOOP
    BEGIN
      EXECUTE format('REVOKE CONNECT ON DATABASE %I FROM PUBLIC', base);
    EXCEPTION WHEN internal_error OR invalid_catalog_name THEN  -- it is being dropped
      NULL;
    END;
  END LOOP;
END $$;
\endif
\endif

-- The house's login: the database's owner.
CREATE OR REPLACE FUNCTION servidor.casa() RETURNS name
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT datdba::regrole::name FROM pg_database WHERE datname = current_database()
$$;

-- Whether a role can be nothing but the house's sales points': one with no attribute beyond
-- logging in, member of no role, owner of nothing, with no right in another database, that only
-- this database lets connect by name. So what is done to it gives the house's login no more than
-- what that login granted. Large objects of this database that a sales point made before it was
-- refused them are no reason to take it for another's: they are listed (db/checks/).
CREATE OR REPLACE FUNCTION servidor.solo_taquilla(rol name) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT rol <> servidor.casa() AND EXISTS (
    SELECT FROM pg_roles r
    WHERE r.rolname = rol AND NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb
                                   OR r.rolreplication OR r.rolbypassrls)
      AND NOT EXISTS (SELECT FROM pg_auth_members m WHERE m.member = r.oid)
      AND NOT EXISTS (SELECT FROM pg_shdepend s
                      WHERE s.refclassid = 'pg_authid'::regclass AND s.refobjid = r.oid
                        AND (s.deptype = 'o' OR s.dbid NOT IN (0, (SELECT oid FROM pg_database
                                                 WHERE datname = current_database())))
                        AND NOT (s.classid = 'pg_largeobject'::regclass
                                 AND s.dbid = (SELECT oid FROM pg_database
                                               WHERE datname = current_database())))
      AND NOT EXISTS (SELECT FROM pg_database d, aclexplode(d.datacl) a
                      WHERE d.datname <> current_database() AND a.grantee = r.oid
                        AND a.privilege_type = 'CONNECT'))
$$;

-- What a login can change of itself, which PostgreSQL lets any login do: its password (as its
-- verifier) and its settings, everywhere and in each database (by the database's oid, 0 for all).
CREATE OR REPLACE FUNCTION servidor.estado_de_login(rol oid) RETURNS jsonb
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT jsonb_build_object(
    'clave', (SELECT rolpassword FROM pg_authid WHERE oid = rol),
    'ajustes', (SELECT coalesce(jsonb_object_agg(setdatabase::text, setconfig), '{}')
                FROM pg_db_role_setting WHERE setrole = rol))
$$;

-- Each sales points' login as it was when its rights were given: one sales point that changed
-- the shared login's password would shut the others out, and a setting (a read-only default,
-- say) would stop every new sale. It cannot be refused, so the house puts it back.
CREATE TABLE IF NOT EXISTS servidor.logins_guardados (
  rol    oid PRIMARY KEY,
  estado jsonb NOT NULL
);
REVOKE ALL ON servidor.logins_guardados FROM PUBLIC;

-- One setting as ALTER ROLE … SET takes it. A list of names (search_path, say) is stored as
-- quoted names, and is given as such; any other value is given as one text.
CREATE OR REPLACE FUNCTION servidor.asignacion(ajuste text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT format('%s = %s',
                (SELECT string_agg(quote_ident(parte), '.')
                 FROM unnest(string_to_array(nombre, '.')) parte),
                CASE WHEN lower(nombre) IN ('search_path', 'temp_tablespaces',
                                            'local_preload_libraries', 'session_preload_libraries')
                          AND valor ~ format('^%1$s(, %1$s)*$', '("([^"]|"")*"|[a-z_][a-z0-9_$]*)')
                     THEN valor ELSE quote_literal(valor) END)
  FROM (SELECT split_part(ajuste, '=', 1), substr(ajuste, strpos(ajuste, '=') + 1))
       AS a (nombre, valor)
$$;

-- Keeps a sales points' login as it now is: when its rights are given, or again after the
-- superuser changed its password or settings (docs/installing.md).
CREATE OR REPLACE FUNCTION servidor.guardar_taquilla(taquilla name) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF session_user <> servidor.casa() THEN
    RAISE EXCEPTION 'Solo % guarda las taquillas de %', servidor.casa(), current_database();
  END IF;
  IF NOT servidor.solo_taquilla(taquilla)
     OR NOT pg_has_role(servidor.casa(), taquilla, 'MEMBER') THEN
    RAISE EXCEPTION 'El rol % no es solo de las taquillas de %', taquilla, current_database();
  END IF;
  INSERT INTO servidor.logins_guardados
  SELECT oid, servidor.estado_de_login(oid) FROM pg_roles WHERE rolname = taquilla
  ON CONFLICT (rol) DO UPDATE SET estado = excluded.estado;
END $$;

-- Puts back each kept login that is no longer as kept, and gives the ones it put back. Their
-- sessions are ended first: each took its settings as it connected, and one that is changing the
-- login holds what this changes. Run where the back office runs often (vldusrb33, processing):
-- it only reads while nothing changed. It waits for a sales point no longer than the patience.
CREATE OR REPLACE FUNCTION servidor.restituir_taquillas() RETURNS SETOF name
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
SET lock_timeout = '2s' AS $$
DECLARE
  login record;
  ajuste record;
BEGIN
  IF session_user <> servidor.casa() THEN
    RAISE EXCEPTION 'Solo % restituye las taquillas de %', servidor.casa(), current_database();
  END IF;
  FOR login IN SELECT g.rol, r.rolname, g.estado FROM servidor.logins_guardados g
               JOIN pg_roles r ON r.oid = g.rol
               WHERE g.estado IS DISTINCT FROM servidor.estado_de_login(g.rol) LOOP
    PERFORM pg_terminate_backend(pid, 1000) FROM pg_stat_activity WHERE usesysid = login.rol;
    BEGIN
      EXECUTE format('ALTER ROLE %I PASSWORD %L', login.rolname, login.estado->>'clave');
    EXCEPTION WHEN OTHERS THEN  -- said again without the statement, which holds the verifier
      RAISE EXCEPTION USING ERRCODE = SQLSTATE, MESSAGE = SQLERRM;
    END;
    FOR ajuste IN SELECT coalesce(' IN DATABASE ' || quote_ident(d.datname), '') AS donde
                  FROM pg_db_role_setting s LEFT JOIN pg_database d ON d.oid = s.setdatabase
                  WHERE s.setrole = login.rol LOOP
      EXECUTE format('ALTER ROLE %I%s RESET ALL', login.rolname, ajuste.donde);
    END LOOP;
    FOR ajuste IN SELECT coalesce(' IN DATABASE ' || quote_ident(d.datname), '') AS donde, a.valor
                  FROM jsonb_each(login.estado->'ajustes') e
                  LEFT JOIN pg_database d ON d.oid = e.key::oid,
                  LATERAL jsonb_array_elements_text(e.value) a (valor)
                  WHERE e.key = '0' OR d.oid IS NOT NULL LOOP
      EXECUTE format('ALTER ROLE %I%s SET %s', login.rolname, ajuste.donde,
                     servidor.asignacion(ajuste.valor));
    END LOOP;
    RETURN NEXT login.rolname;
  END LOOP;
END $$;

-- The kept logins that are not as kept, for scripts/db check.
CREATE OR REPLACE FUNCTION servidor.taquillas_cambiadas() RETURNS SETOF name
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT r.rolname FROM servidor.logins_guardados g JOIN pg_roles r ON r.oid = g.rol
  WHERE g.estado IS DISTINCT FROM servidor.estado_de_login(g.rol)
$$;

-- The sales points' logins of every house on the server, as ceder_taquillas() leaves them: a role
-- with no attribute beyond logging in, member of no role, owner of no database, that one database
-- lets connect by a grant of its own, and whose owner is a member of it.
CREATE OR REPLACE FUNCTION servidor.taquillas_del_servidor() RETURNS SETOF oid
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT r.oid FROM pg_roles r
  WHERE r.rolcanlogin AND NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb
                               OR r.rolreplication OR r.rolbypassrls)
    AND NOT EXISTS (SELECT FROM pg_auth_members m WHERE m.member = r.oid)
    AND NOT EXISTS (SELECT FROM pg_database d WHERE d.datdba = r.oid)
    AND (SELECT count(*) FROM pg_database d, aclexplode(d.datacl) a
         WHERE a.grantee = r.oid AND a.privilege_type = 'CONNECT') = 1
    AND EXISTS (SELECT FROM pg_database d, aclexplode(d.datacl) a, pg_auth_members m
                WHERE a.grantee = r.oid AND a.privilege_type = 'CONNECT'
                  AND m.roleid = r.oid AND m.member = d.datdba)
$$;

-- Limits the connections of every house's sales points' logins on the server, so that every
-- house's back office always connects: together they get three quarters of the connections that
-- the server gives to whoever is no superuser, in equal shares; the last quarter is the back
-- offices'. Each house does it for all whenever it gives its own (ceder_taquillas()), and
-- scripts/db when it creates, upgrades or restores one: a second house, or a restored third, that
-- gave its own three quarters would leave no back office room. Run by one house at a time, since
-- two that changed one login at once would fail.
CREATE OR REPLACE FUNCTION servidor.repartir_conexiones(propias name[] DEFAULT '{}')
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  libres integer := current_setting('max_connections')::integer
                    - current_setting('superuser_reserved_connections')::integer;
  logins oid[];
  limite integer;
  taquilla name;
BEGIN
  IF session_user <> servidor.casa() THEN
    RAISE EXCEPTION 'Solo % reparte las conexiones de %', servidor.casa(), current_database();
  END IF;
  LOCK TABLE pg_authid IN SHARE ROW EXCLUSIVE MODE;
  logins := ARRAY(SELECT servidor.taquillas_del_servidor()
                  UNION SELECT oid FROM pg_roles WHERE rolname = ANY (propias));
  limite := greatest(1, libres * 3 / 4 / greatest(1, cardinality(logins)));
  FOR taquilla IN SELECT rolname FROM pg_roles
                  WHERE oid = ANY (logins) AND rolconnlimit <> limite LOOP
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', taquilla, limite);
  END LOOP;
END $$;

-- The most that one session of a sales points' login writes to temporary files (a sort or a hash
-- that does not fit in memory); past it the statement fails. Without it one query could fill the
-- disk that the house is on. Only the superuser may set or lift it, in a session too.
CREATE OR REPLACE FUNCTION servidor.limite_temporales() RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT '128MB' $$;

-- Limits each login's connections (repartir_conexiones()) and temporary files, and makes the
-- house's login a member of each, so that it can end a sales point's transaction that holds it up.
-- A login not kept yet is kept as it is, and one kept before keeps its limit of temporary files
-- too; one no longer given is forgotten.
--
-- It reads only the catalogs, and takes only a role that can be nothing but the house's sales
-- points' (solo_taquilla()).
CREATE OR REPLACE FUNCTION servidor.ceder_taquillas(roles name[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  casa name := servidor.casa();
  taquilla name;
BEGIN
  IF session_user <> casa THEN
    RAISE EXCEPTION 'Solo % cede las taquillas de %', casa, current_database();
  END IF;
  LOCK TABLE pg_authid IN SHARE ROW EXCLUSIVE MODE;  -- before any role is changed
  FOREACH taquilla IN ARRAY roles LOOP
    IF NOT servidor.solo_taquilla(taquilla) THEN
      RAISE EXCEPTION 'El rol % no es solo de las taquillas de %', taquilla, current_database();
    END IF;
    EXECUTE format('ALTER ROLE %I SET temp_file_limit = %L', taquilla,
                   servidor.limite_temporales());
    EXECUTE format('GRANT %I TO %I', taquilla, casa);
  END LOOP;
  DELETE FROM servidor.logins_guardados
  WHERE rol NOT IN (SELECT oid FROM pg_roles WHERE rolname = ANY (roles));
  INSERT INTO servidor.logins_guardados
  SELECT oid, servidor.estado_de_login(oid) FROM pg_roles WHERE rolname = ANY (roles)
  ON CONFLICT DO NOTHING;
  -- The limit in the kept settings as ALTER ROLE put it in the login's: in place of the one
  -- before, else last.
  UPDATE servidor.logins_guardados g
  SET estado = jsonb_set(g.estado, '{ajustes,0}', CASE
        WHEN g.estado->'ajustes'->'0' @? '$[*] ? (@ like_regex "^temp_file_limit=" flag "i")'
        THEN (SELECT jsonb_agg(CASE WHEN a ILIKE 'temp_file_limit=%' THEN l.ajuste ELSE a END
                               ORDER BY n)
              FROM jsonb_array_elements_text(g.estado->'ajustes'->'0') WITH ORDINALITY AS x (a, n))
        ELSE coalesce(g.estado->'ajustes'->'0', '[]') || to_jsonb(l.ajuste) END)
  FROM (SELECT s.setrole, a AS ajuste FROM pg_db_role_setting s, unnest(s.setconfig) a
        WHERE s.setdatabase = 0 AND a ILIKE 'temp_file_limit=%') AS l
  WHERE l.setrole = g.rol AND g.rol IN (SELECT oid FROM pg_roles WHERE rolname = ANY (roles));
  PERFORM servidor.repartir_conexiones(roles);
END $$;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA servidor FROM PUBLIC;
GRANT EXECUTE ON FUNCTION servidor.ceder_taquillas, servidor.guardar_taquilla,
                          servidor.restituir_taquillas, servidor.taquillas_cambiadas,
                          servidor.repartir_conexiones TO :"login";
COMMIT;
