-- Run by scripts/db as the superuser, in a house's database, with the program's login as "login":
-- what the server does for the house's sales points' logins (derechos_taquillas()), which the
-- program's login, no superuser, could not do itself. It can be run again.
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

-- Limits each login's connections, so that the back office always connects, and makes the house's
-- login a member of each, so that it can end a sales point's transaction that holds it up. The
-- logins together get three quarters of the connections that the server gives to whoever is no
-- superuser, in equal shares; the last quarter is the back office's.
--
-- It reads only the catalogs, and takes only a role that can be nothing but the house's sales
-- points': one with no attribute beyond logging in, member of no role, owner of nothing, with no
-- right in another database, that only this database lets connect. So it gives its caller no more
-- than what that caller granted.
CREATE OR REPLACE FUNCTION servidor.ceder_taquillas(roles name[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  casa name := (SELECT datdba::regrole::name FROM pg_database WHERE datname = current_database());
  libres integer := current_setting('max_connections')::integer
                    - current_setting('superuser_reserved_connections')::integer;
  limite integer := greatest(1, libres * 3 / 4 / greatest(1, cardinality(roles)));
  rol name;
BEGIN
  IF session_user <> casa THEN
    RAISE EXCEPTION 'Solo % cede las taquillas de %', casa, current_database();
  END IF;
  FOREACH rol IN ARRAY roles LOOP
    IF rol = casa OR NOT EXISTS (
         SELECT FROM pg_roles r
         WHERE r.rolname = rol AND NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb
                                        OR r.rolreplication OR r.rolbypassrls)
           AND NOT EXISTS (SELECT FROM pg_auth_members m WHERE m.member = r.oid)
           AND NOT EXISTS (SELECT FROM pg_shdepend s
                           WHERE s.refclassid = 'pg_authid'::regclass AND s.refobjid = r.oid
                             AND (s.deptype = 'o' OR s.dbid NOT IN (0, (SELECT oid FROM pg_database
                                                      WHERE datname = current_database()))))
           AND NOT EXISTS (SELECT FROM pg_database d, aclexplode(d.datacl) a
                           WHERE d.datname <> current_database() AND a.grantee = r.oid
                             AND a.privilege_type = 'CONNECT')) THEN
      RAISE EXCEPTION 'El rol % no es solo de las taquillas de %', rol, current_database();
    END IF;
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', rol, limite);
    EXECUTE format('GRANT %I TO %I', rol, casa);
  END LOOP;
END $$;
REVOKE ALL ON FUNCTION servidor.ceder_taquillas FROM PUBLIC;
GRANT EXECUTE ON FUNCTION servidor.ceder_taquillas TO :"login";
COMMIT;
