-- Opens the transaction in which scripts/db applies the new files of db/schema/ and reloads
-- db/procedures/. Every function goes first, with its triggers, so that none outlives its file.
SET LOCAL client_min_messages = warning;
SET LOCAL check_function_bodies = off;  -- the files refer to each other in any order
SELECT pg_advisory_xact_lock(hashtext('upgrade'));

CREATE TABLE IF NOT EXISTS cambios_aplicados (
  archivo  text PRIMARY KEY,
  suma     text NOT NULL,
  aplicado timestamp(0) NOT NULL DEFAULT localtimestamp
);

SELECT format('DROP FUNCTION IF EXISTS %s CASCADE', p.oid::regprocedure)
FROM pg_proc p
WHERE p.pronamespace = 'public'::regnamespace
  AND NOT EXISTS (SELECT FROM pg_depend d
                  WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e')
\gexec
